// View > Language: the texts of the window made again in another language. The state keeps
// what each text is made from (the document, the record and its cells, the marked field, the
// hint, the View list, the message number); a language change makes them again from that.

#include "editor/corvane.h"

#include "language/language.h"

bool Corvane::setLanguage(const QString& code)
{
    if (!language::useLanguage(code))
        return false;
    renderTexts();
    return true;
}

void Corvane::renderTexts()
{
    L_NLine = recordCaptionOf(Slider);
    showHint(hint_);
    showReading(reading_);
    grid.L_Info_User_ToolTip = readingText(readingTip_);
    grid.renderHelp();
    if (hasDocument())
        namePanes();
    if (nameTip_)
        SBar_3_ToolTip = namePane();
    speech.renderText();
    if (shownList_)
        listBox.List = viewListLines(*shownList_);
    renderListTip();
}
