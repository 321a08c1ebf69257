// The speech text viewer: a game .edt file and the message that byte 14 names.

#include "main_window/corvane.h"

#include "document/error_text.h"
#include "speech/edt.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The order of the entries matters: Check_Click turns the number of the chosen entry, counted from
// 1, into the message size and SpeechKind.
const QString EdtFilter =
    u"Диалоги НПЦ (<3num>.edt)|*.edt|Диалоги гражданских|*edt|(<Civ+2num>.edt or <Sector>.edt)|*.edt|Комменнтарии НПЦ (<D_+3num>.edt)|*.edt"_s;

} // namespace

// Acts only on a change, so the nested call from Check_Click that takes the tick back runs the
// handler once more, with the box off, and ends there.
void Corvane::setCheck(bool ticked)
{
    if (Check_Value == ticked)
        return;
    Check_Value = ticked;
    Check_Click();
}

// SpeechKind 0 is the mark for "no speech file" that Read_EDT and both step buttons test first.
void Corvane::switchSpeechOff()
{
    SpeechKind = 0;
    Com1_Enabled = false;
    Com2_Enabled = false;
    L_Message = u"0"_s;
    L_Edt.clear();
}

void Corvane::Check_Click()
{
    if (!Check_Value) {
        switchSpeechOff();
        return;
    }

    QString preset;
    const QFileInfo document(SBar_2);
    if (!SBar_2.isEmpty() && document.isFile())
        preset = document.fileName();
    // The speech file is proposed under the document's own name: "123.npc" gives "123.edt". A name
    // that is nothing but the extension is left alone.
    if (preset.size() > 4 && preset.right(4).toUpper() == u".NPC"_s)
        preset = preset.left(preset.size() - 4) + u".edt"_s;

    FileDialogRequest request;
    request.title = u"CORVANE - OPEN \"EDT\" FILE..."_s;
    request.filter = EdtFilter;
    request.selectedEntry = SpeechKind != 0 ? SpeechKind : 1;
    request.fileName = preset;
    request.fileMustExist = true;
    request.hideReadOnly = true;
    const FileDialogResult chosen = platform_.openFileDialog(request);
    const qint64 length = chosen.accepted ? QFileInfo(chosen.path).size() : -1;
    // Taking the tick back also clears the viewer, because setCheck runs Check_Click again with
    // the box off.
    if (!chosen.accepted || !QFileInfo(chosen.path).isFile()) {
        setCheck(false);
        return;
    }
    SpeechPath = chosen.path;
    Com1_Enabled = true;
    Com2_Enabled = true;

    const int e = chosen.entry;
    // A file shorter than one message only earns a warning and is still opened: 300 bytes under
    // entry 2 are fewer than 320, so the note names 320.
    int shortOf = 0;
    if ((e == 1 || e == 4) && length < 480)
        shortOf = 480;
    else if ((e == 2 || e == 3) && length < 320)
        shortOf = 320;
    if (shortOf != 0) {
        const QString s = QString::number(shortOf);
        platform_.message(MessageIcon::Exclamation, u"NOTE!"_s,
                          u"File "_s + SpeechPath + u" < "_s + s + u"bytes\r\nOne message have size "_s + s
                              + u" bytes"_s);
    }
    // Entries 2 and 3 share kind 3. The kind has to be set before Read_EDT, which does nothing
    // while it is 0.
    SpeechKind = (e == 2 || e == 3) ? 3 : (e == 4 ? 4 : 1);
    Read_EDT();
}

void Corvane::Read_EDT()
{
    if (SpeechKind == 0)
        return;
    // A speech file that has gone is not created: nothing is read.
    if (!QFileInfo::exists(SpeechPath))
        return;
    const EdtMessage read = readEdtMessage(SpeechPath, L_Message.toInt(), SpeechKind);
    switch (read.status) {
    case EdtStatus::Ok:
        L_Edt = read.text;
        return;
    case EdtStatus::NotInFile:
        return;
    case EdtStatus::ReadError:
        platform_.message(MessageIcon::Critical, ErrorTitle, Position::errorText(Position::ErrorCode::ReadFailed) + u"\r\n"_s + SpeechPath);
        L_Edt.clear();
        L_Message = u"0"_s;
        setCheck(false);
        return;
    }
}

// Returns true once the user has been told and the viewer is off, so the callers just stop.
bool Corvane::speechFileVanished()
{
    if (QFileInfo(SpeechPath).isFile())
        return false;
    platform_.message(MessageIcon::Critical, u"ERROR"_s,
                      u"Файл "_s + SpeechPath + u" не найден!\r\n Возможно он был перемещен или удален"_s);
    setCheck(false);
    // Needed besides setCheck, which does nothing when the box is already unticked.
    switchSpeechOff();
    return true;
}

void Corvane::Com2_Click()
{
    if (SpeechKind == 0 || speechFileVanished())
        return;
    const qint64 size = speechMessageSize(SpeechKind);
    const qint64 length = QFileInfo(SpeechPath).size();
    const qint64 n = L_Message.toLongLong();
    // Messages count from 0, and the next one must lie wholly inside the file. With 480-byte
    // messages and 1000 bytes, message 1 ends at 960 and is shown; message 2 would end at 1440, so
    // it beeps.
    if ((n + 1) * size + size > length) {
        platform_.beep();
        return;
    }
    L_Message = QString::number(n + 1);
    Read_EDT();
}

void Corvane::Com1_Click()
{
    if (SpeechKind == 0 || speechFileVanished())
        return;
    const qint64 n = L_Message.toLongLong();
    if (n - 1 < 0) {
        platform_.beep();
        return;
    }
    L_Message = QString::number(n - 1);
    Read_EDT();
}
