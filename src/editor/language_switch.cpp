// View > Language: the texts of the window made again in another language. Every text that
// the window shows is made from its state (the document, the record, the marked field, the
// View list); each is traced back to what it was made from while the old language is still
// in use, and made again from that in the new one. Texts that come from the files (paths,
// names, the .edt message) stay as they are.

#include "editor/corvane.h"

#include "language/language.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "semantics/record_text.h"

#include <optional>

namespace {

constexpr ViewList AllLists[] = {ViewList::ActionCodes, ViewList::InputCodes, ViewList::Items, ViewList::NpcNames,
                                 ViewList::QuestsGive,  ViewList::QuestsTake, ViewList::Trigers};

QString ignoredSpeechText()
{
    return language::translate("Corvane", "Игнорируетя");
}

QString sliderHint()
{
    return language::translate("Corvane", "Choose record (50 lines X 32 bytes)");
}

// What a reading label shows: a field's reading of the shown record, or the text of a
// record that is not complete.
struct ReadingOrigin {
    bool noRecord = false;
    int field = -1;
};

std::optional<ReadingOrigin> readingOrigin(const QString& text, const Cells& cells, int marked)
{
    if (text.isEmpty())
        return std::nullopt;
    if (text == noRecordText())
        return ReadingOrigin{true, -1};
    if (marked >= 0 && fieldReading(marked, cells) == text)
        return ReadingOrigin{false, marked};
    for (int f = 0; f < FieldCount; ++f)
        if (fieldReading(f, cells) == text)
            return ReadingOrigin{false, f};
    return std::nullopt;
}

QString readingOf(const ReadingOrigin& origin, const Cells& cells)
{
    return origin.noRecord ? noRecordText() : fieldReading(origin.field, cells);
}

int helpOrigin(const QString& help)
{
    if (help.isEmpty())
        return -1;
    for (int f = 0; f < FieldCount; ++f)
        if (Position::fieldHelpText(Fields[static_cast<size_t>(f)].headingText()) == help)
            return f;
    return -1;
}

} // namespace

bool Corvane::setLanguage(const QString& code)
{
    const Cells cells = cellTexts();
    const int marked = grid.markedField();

    // ---- what each text was made from, in the language still in use
    const bool cellHint = !L_Info_Line.isEmpty() && L_Info_Line == CellHint();
    const bool sliderHinted = !L_Info_Line.isEmpty() && L_Info_Line == sliderHint();
    const std::optional<ReadingOrigin> reading = readingOrigin(grid.L_Info_User, cells, marked);
    const std::optional<ReadingOrigin> readingTip = readingOrigin(grid.L_Info_User_ToolTip, cells, marked);
    const int help = helpOrigin(grid.Help);
    const bool ignoredSpeech = speech.message == -1 && speech.L_Edt == ignoredSpeechText();
    const bool namePaneTip = !SBar_3_ToolTip.isEmpty() && SBar_3_ToolTip == SBar_3;

    std::optional<ViewList> shownList;
    if (!listBox.List.isEmpty()) {
        for (const ViewList list : AllLists) {
            if (viewListLines(list) == listBox.List) {
                shownList = list;
                break;
            }
        }
    }
    const bool listTip = listBox.ListIndex >= 0 && listBox.ListIndex < listBox.List.size()
                         && listBox.List_ToolTip == listBox.List[listBox.ListIndex];

    if (!language::useLanguage(code))
        return false;

    // ---- the same texts, made again
    L_NLine = recordCaptionOf(Slider);
    if (cellHint)
        L_Info_Line = CellHint();
    else if (sliderHinted)
        L_Info_Line = sliderHint();
    if (reading)
        grid.L_Info_User = readingOf(*reading, cells);
    if (readingTip)
        grid.L_Info_User_ToolTip = readingOf(*readingTip, cells);
    if (help >= 0)
        grid.Help = Position::fieldHelpText(Fields[static_cast<size_t>(help)].headingText());
    namePanes();
    if (namePaneTip)
        SBar_3_ToolTip = SBar_3;
    if (ignoredSpeech)
        speech.L_Edt = ignoredSpeechText();
    if (shownList) {
        listBox.List = viewListLines(*shownList);
        if (listTip)
            listBox.List_ToolTip = listBox.List[listBox.ListIndex];
    }
    return true;
}
