/*
 * Fills the list box, tracks its selected line and keeps a tooltip showing that line, remembering
 * which list and line the tip came from so it can be made again.
 */
#include "editor/corvane.h"

void Corvane::showViewList(ViewList list)
{
    const bool slow = list == ViewList::Items || list == ViewList::Trigers;
    if (slow)
        platform_.setHourglass(true);
    shownList_ = list;
    listBox.List = viewListLines(list);
    listBox.ListIndex = -1;
    ++listBox.Fills;
    if (slow)
        platform_.setHourglass(false);
}

void Corvane::List_Click(int index)
{
    listBox.ListIndex = (index >= 0 && index < listBox.List.size()) ? index : -1;
}

void Corvane::List_GotFocus()
{
    if (listBox.ListIndex >= 0 && shownList_)
        listTip_ = std::pair(*shownList_, listBox.ListIndex);
    else
        listTip_.reset();
    listBox.List_ToolTip = listBox.ListIndex >= 0 ? listBox.List[listBox.ListIndex] : QString();
}

// The tip may come from a list no longer shown; its lines are then built anew, leaving the box
// untouched.
void Corvane::renderListTip()
{
    if (!listTip_)
        return;
    const auto& [list, line] = *listTip_;
    const QStringList lines = list == shownList_ ? listBox.List : viewListLines(list);
    if (line < lines.size())
        listBox.List_ToolTip = lines[line];
}

void Corvane::List_MouseMove()
{
    List_GotFocus();
    clearHint();
}
