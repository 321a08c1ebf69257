/*
 * Sets up the main window's starting state, makes its hint, reading and error texts, and decides
 * whether the window may close. Hints and readings are stored as a source next to the text made
 * from it, so the same text can be made again later, for example in another language. Mouse
 * handlers replace the hint first and then fill a tooltip where one is due. Closing goes through
 * the save step, with PendingAction carrying the request in and the answer out.
 */
#include "editor/corvane.h"

#include <QFileInfo>

#include "document/error_text.h"
#include "language/language.h"
#include "semantics/readings.h"
#include "semantics/record_text.h"

using namespace Qt::StringLiterals;

// Both arguments are kept as references and must outlive this object.
Corvane::Corvane(Platform& platform, WindowRequests& windows) : platform_(platform), windows_(windows)
{
    Form_Load();
}

QString Corvane::CellHint()
{
    return language::translate("Corvane", "Click-select / Dbl. Click-edit");
}

QString Corvane::ErrorTitle()
{
    return language::translate("Corvane", "ERROR");
}

QString Corvane::recordCaptionOf(int p)
{
    return language::translate("Corvane", "Record #%1").arg(p);
}

QString Corvane::sizePaneText()
{
    return language::translate("Corvane", "1600 bytes");
}

void Corvane::Form_Load()
{
    // Placement, colours and the Next/Back captions belong to the widget; the logic
    // starts with no document and the slider at 0.
    Slider = 0;
    L_NLine = recordCaptionOf(0);
    grid.L_NByte = u"Byte 0"_s;
}

void Corvane::showError(MessageIcon icon, Position::ErrorCode code)
{
    platform_.message(icon, ErrorTitle(), Position::errorText(code));
}

QString Corvane::wrongSizeText(const QString& fileName, qint64 size, const QString& reason)
{
    // A reason takes the place of the size. Otherwise the count picks one of the three plural
    // forms split by "|". The two-argument arg() fills %1 and %2 in one pass, so a "%2" inside a
    // file name is left alone.
    const QString details =
        !reason.isEmpty()
            ? fileName + u": "_s + Position::reasonText(reason)
            : language::translateCount("Corvane", QT_TRANSLATE_N_NOOP("Corvane", "%1: %n байт, а у файла NPC их %2|"
                                                                             "%1: %n байта, а у файла NPC их %2|"
                                                                             "%1: %n байт, а у файла NPC их %2"),
                                       size)
                  .arg(fileName, QString::number(npc::FileSize));
    return Position::errorText(Position::ErrorCode::WrongSize) + u"\r\n"_s + details;
}

void Corvane::showWrongSize(const QString& path, const NpcReadResult& read)
{
    // A size of -1 means the read found no size, so the disk is asked; QFileInfo gives 0 for a
    // file that does not exist.
    const qint64 size = read.size >= 0 ? read.size : QFileInfo(path).size();
    platform_.message(MessageIcon::Exclamation, ErrorTitle(), wrongSizeText(QFileInfo(path).fileName(), size, read.errorString));
}

bool Corvane::Form_Unload()
{
    // While the byte editor or About is open the main window takes no input, its close box
    // included: closing now would drop the editor's work unseen.
    if (!Enabled)
        return true;
    // Before "::" only types and namespaces are looked up, so PendingAction::Exit names the enum
    // although the member has the same name. FileSave reads this value and overwrites it with its
    // answer; only Error cancels the closing.
    PendingAction = PendingAction::Exit;
    FileSave();
    return PendingAction == PendingAction::Error;
}

void Corvane::nExit_Click()
{
    // Only requests the closing; unsaved changes are dealt with in Form_Unload.
    windows_.closeMainWindow();
}

void Corvane::ComExit_Click()
{
    windows_.closeMainWindow();
}

void Corvane::showHint(Hint hint)
{
    hint_ = hint;
    switch (hint) {
    case Hint::None: L_Info_Line.clear(); return;
    case Hint::Cell: L_Info_Line = CellHint(); return;
    case Hint::Slider: L_Info_Line = language::translate("Corvane", "Choose record (50 lines X 32 bytes)"); return;
    }
}

QString Corvane::readingText(const ReadingSource& source)
{
    switch (source.kind) {
    case ReadingSource::Kind::None: break;
    case ReadingSource::Kind::NoRecord: return noRecordText();
    case ReadingSource::Kind::Field: return fieldReading(source.field, source.cells);
    }
    return {};
}

void Corvane::showReading(const ReadingSource& source)
{
    // Kept for L_Info_User_MouseMove too, which makes the tooltip from it.
    reading_ = source;
    grid.L_Info_User = readingText(source);
}

void Corvane::clearHint()
{
    showHint(Hint::None);
}

void Corvane::SBar_3_MouseMove()
{
    clearHint();
    const QString pane = namePane();
    // A pane text of 27 characters or more gets a tooltip with the full text.
    if (pane.size() >= 27) {
        nameTip_ = true;
        SBar_3_ToolTip = pane;
    }
}

void Corvane::L_Info_User_MouseMove()
{
    clearHint();
    if (!readingText(reading_).isEmpty()) {
        // The tooltip has its own copy of the source, since the label may move on to another field
        // while the tooltip keeps this one.
        readingTip_ = reading_;
        grid.L_Info_User_ToolTip = readingText(readingTip_);
    }
}

void Corvane::Slider_MouseMove()
{
    if (hasDocument())
        showHint(Hint::Slider);
}

void Corvane::nEdit_Click()
{
    if (Move_L())
        Dbl_Click_All_L();
}

void Corvane::nAbout_Click()
{
    windows_.showAbout();
}
