// The speech text viewer: a game .edt file and the message that byte 14 names.

#include "editor/corvane.h"

#include "document/error_text.h"
#include "language/language.h"
#include "speech/edt.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The four entries of the speech file dialog, their descriptions in the language in use.
QString edtFilter()
{
    // Description and pattern alternate. The order matters: Check_Click reads the chosen entry's
    // number, 1 to 4, as the kind of file.
    return language::translate("Corvane", "Диалоги НПЦ (<3num>.edt)") + u"|*.edt|"_s
           + language::translate("Corvane", "Диалоги гражданских") + u"|*edt|"_s
           + language::translate("Corvane", "(<Civ+2num>.edt or <Sector>.edt)") + u"|*.edt|"_s
           + language::translate("Corvane", "Комменнтарии НПЦ (<D_+3num>.edt)") + u"|*.edt"_s;
}

} // namespace

// The flag records that the text is a translated notice, so that renderText can make it again;
// showText clears it.
void SpeechViewer::showIgnored()
{
    Ignored = true;
    L_Edt = language::translate("Corvane", "Игнорируетя");
}

void SpeechViewer::renderText()
{
    if (Ignored)
        showIgnored();
}

// The guard lets Check_Click untick the box through here: the nested call sees false, switches the
// viewer off and returns.
void Corvane::setCheck(bool ticked)
{
    if (speech.Check_Value == ticked)
        return;
    speech.Check_Value = ticked;
    Check_Click();
}

// Leaves the box itself alone; setCheck(false) gets here through Check_Click.
void Corvane::switchSpeechOff()
{
    speech.SpeechKind = 0;
    speech.Com1_Enabled = false;
    speech.Com2_Enabled = false;
    speech.message = 0;
    speech.showText({});
}

void Corvane::Check_Click()
{
    if (!speech.Check_Value) {
        switchSpeechOff();
        return;
    }

    QString preset;
    if (Document.fileState() == OpenDocument::FileState::Exists)
        preset = Document.fileName();
    // Suggests the speech file of the same name: "012.NPC" becomes "012.edt". A name of four
    // characters or fewer is left as it is.
    if (preset.size() > 4 && preset.right(4).toUpper() == u".NPC"_s)
        preset = preset.left(preset.size() - 4) + u".edt"_s;

    FileDialogRequest request;
    request.title = language::translate("Corvane", "CORVANE - OPEN \"EDT\" FILE...");
    request.filter = edtFilter();
    request.selectedEntry = speech.SpeechKind != 0 ? speech.SpeechKind : 1;
    request.fileName = preset;
    request.folder = Document.folder();
    request.fileMustExist = true;
    request.hideReadOnly = true;
    const FileDialogResult chosen = platform_.openFileDialog(request);
    const qint64 length = chosen.accepted ? QFileInfo(chosen.path).size() : -1;
    // Cancelling or choosing something that is not a file unticks the box, which switches the
    // viewer off.
    if (!chosen.accepted || !QFileInfo(chosen.path).isFile()) {
        setCheck(false);
        return;
    }
    speech.SpeechPath = chosen.path;
    speech.Com1_Enabled = true;
    speech.Com2_Enabled = true;

    const int e = chosen.entry;
    // Entries 1 and 4 need at least 480 bytes for one message, entries 2 and 3 need 320. A shorter
    // file only brings a warning and is still opened.
    int shortOf = 0;
    if ((e == 1 || e == 4) && length < 480)
        shortOf = 480;
    else if ((e == 2 || e == 3) && length < 320)
        shortOf = 320;
    if (shortOf != 0) {
        const QString s = QString::number(shortOf);
        platform_.message(MessageIcon::Exclamation, language::translate("Corvane", "NOTE!"),
                          language::translate("Corvane", "File %1 < %2bytes\r\nOne message have size %2 bytes")
                              .arg(QDir::toNativeSeparators(speech.SpeechPath), s));
    }
    // Entries 2 and 3 share kind 3, so the kind is not simply the entry's number.
    speech.SpeechKind = (e == 2 || e == 3) ? 3 : (e == 4 ? 4 : 1);
    Read_EDT();
}

// Shows the message at the current number; callers set the number first. A number outside the file
// clears the text but leaves the viewer on.
void Corvane::Read_EDT()
{
    if (speech.SpeechKind == 0)
        return;
    // A speech file that has gone is not created: nothing is read. The pane shows nothing
    // then, as for a message beyond the end of the file, never an earlier message's text
    // under the new number.
    if (!QFileInfo::exists(speech.SpeechPath)) {
        speech.showText({});
        return;
    }
    const EdtMessage read = readEdtMessage(speech.SpeechPath, speech.message, speech.SpeechKind);
    switch (read.status) {
    case EdtStatus::Ok:
        speech.showText(read.text);
        return;
    case EdtStatus::NotInFile:
        speech.showText({});
        return;
    case EdtStatus::ReadError:
        // A failed read is reported and then switches the viewer off, unlike a missing file or
        // message, which only empties the pane.
        platform_.message(MessageIcon::Critical, ErrorTitle(),
                          Position::errorText(Position::ErrorCode::ReadFailed) + u"\r\n"_s
                              + QDir::toNativeSeparators(speech.SpeechPath));
        speech.showText({});
        speech.message = 0;
        setCheck(false);
        return;
    }
}

// Returns true once it has told the user and switched the viewer off, so the stepping buttons must
// stop there.
bool Corvane::speechFileVanished()
{
    if (QFileInfo(speech.SpeechPath).isFile())
        return false;
    platform_.message(MessageIcon::Critical, ErrorTitle(),
                      language::translate("Corvane", "Файл %1 не найден!\r\n Возможно он был перемещен или удален")
                          .arg(QDir::toNativeSeparators(speech.SpeechPath)));
    setCheck(false);
    // setCheck does nothing when the box is already unticked; this call makes the switching off
    // certain in that case too.
    switchSpeechOff();
    return true;
}

void Corvane::Com2_Click()
{
    if (speech.SpeechKind == 0 || speechFileVanished())
        return;
    const qint64 size = speechMessageSize(speech.SpeechKind);
    const qint64 length = QFileInfo(speech.SpeechPath).size();
    const qint64 n = speech.message;
    // The whole next message must fit. With messages of 480 bytes and n = 0, a file of 960 bytes
    // allows the step and one of 959 beeps. From -1 the step leads to message 0.
    if ((n + 1) * size + size > length) {
        platform_.beep();
        return;
    }
    speech.message = static_cast<int>(n + 1);
    Read_EDT();
}

void Corvane::Com1_Click()
{
    if (speech.SpeechKind == 0 || speechFileVanished())
        return;
    const qint64 n = speech.message;
    // Both 0 and -1 beep here, so stepping back never goes below message 0.
    if (n - 1 < 0) {
        platform_.beep();
        return;
    }
    speech.message = static_cast<int>(n - 1);
    Read_EDT();
}
