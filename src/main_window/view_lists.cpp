/*
 * Fills one shared list with the lines of the chosen view and keeps the chosen row and its tooltip
 * in step with it.
 */
#include "main_window/corvane.h"

void Corvane::showViewList(ViewList list)
{
    const bool slow = list == ViewList::Items || list == ViewList::Trigers;
    if (slow)
        platform_.setHourglass(true);
    List = viewListLines(list);
    // The old row number means nothing in the new lines.
    ListIndex = -1;
    if (slow)
        platform_.setHourglass(false);
}

void Corvane::List_Click(int index)
{
    ListIndex = (index >= 0 && index < List.size()) ? index : -1;
}

void Corvane::List_GotFocus()
{
    List_ToolTip = ListIndex >= 0 ? List[ListIndex] : QString();
}

void Corvane::List_MouseMove()
{
    List_GotFocus();
    clearHint();
}
