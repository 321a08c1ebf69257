#include "editor/corvane_host.h"

#include "editor/corvane.h"

QString CorvaneHost::recordCaption() const
{
    return Corvane::recordCaptionOf(corvane_.Slider);
}

void CorvaneHost::setMainWindowEnabled(bool enabled)
{
    corvane_.Enabled = enabled;
}

void CorvaneHost::focusSlider()
{
    platform_.focusSlider();
}

QString CorvaneHost::cellText(int cell) const
{
    return corvane_.grid.cell(cell).text;
}

void CorvaneHost::setCellText(int cell, const QString& text)
{
    // Changes the grid's text only; the document's bytes are not written here.
    corvane_.grid.cell(cell).text = text;
}

void CorvaneHost::showHelpOf(const QString& heading)
{
    corvane_.grid.showHelpOf(heading);
}

void CorvaneHost::Read_From_File()
{
    corvane_.Read_From_File();
    // The editor showed its rows' help; the marked field's own comes back with its new reading.
    corvane_.showMarkedField();
}
