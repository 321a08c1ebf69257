/*
 * Fills the list box with the chosen list and copies the selected line into its tooltip whenever
 * the box gets focus or the mouse moves over it.
 */
#include "editor/corvane.h"

void Corvane::showViewList(ViewList list)
{
    const bool slow = list == ViewList::Items || list == ViewList::Trigers;
    if (slow)
        platform_.setHourglass(true);
    listBox.List = viewListLines(list);
    listBox.ListIndex = -1;
    ++listBox.Fills;
    if (slow)
        platform_.setHourglass(false);
}

void Corvane::List_Click(int index)
{
    // An index outside the list clears the selection.
    listBox.ListIndex = (index >= 0 && index < listBox.List.size()) ? index : -1;
}

void Corvane::List_GotFocus()
{
    listBox.List_ToolTip = listBox.ListIndex >= 0 ? listBox.List[listBox.ListIndex] : QString();
}

void Corvane::List_MouseMove()
{
    List_GotFocus();
    clearHint();
}
