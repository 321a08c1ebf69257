#pragma once

#include <QString>

// The window moves of the logic, apart from what the user sees of the desktop (Platform):
// the main widget carries them out, the tests record them.

// What the main window's logic asks of the main widget.
class WindowRequests {
public:
    virtual ~WindowRequests() = default;

    // Closes the main window; closing runs the window's unload step, which may refuse.
    virtual void closeMainWindow() = 0;
    // Shows the byte editor on the shown record (the main window is already disabled).
    virtual void showByteEditor() = 0;
    // Shows the About window.
    virtual void showAbout() = 0;
};

// What a secondary window (the byte editor, About) needs of the main window: it is shown
// while the main window is disabled, and gives it back with the focus on the slider.
class SecondaryWindowHost {
public:
    virtual ~SecondaryWindowHost() = default;

    virtual QString recordCaption() const = 0; // L_NLine
    virtual void setMainWindowEnabled(bool enabled) = 0;
    virtual void focusSlider() = 0;
};
