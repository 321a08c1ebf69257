// The byte editor and the About window, opened from the main window.

#include "main_window/corvane_window.h"

void CorvaneWindow::openByteEditor()
{
    // The byte editor comes with its own window; until it is shown, give the window back.
    corvane_.Enabled = true;
    render();
}

void CorvaneWindow::openAbout() {}
