// The byte editor and the About window, opened from the main window.

#include "about/about_window.h"
#include "main_window/corvane_window.h"
#include "record_grid/edit_dialog.h"

#include <QWindow>

namespace {

// The secondary windows' host is the main window's logic; the window itself is brought in
// line whenever it changes hands, so that the slider can take the focus.
template <typename Host> class WindowHost final : public Host {
public:
    explicit WindowHost(CorvaneWindow& window) : Host(window.logic(), window.platform()), window_(window) {}

    void setMainWindowEnabled(bool enabled) override
    {
        Host::setMainWindowEnabled(enabled);
        window_.render();
    }
    void focusSlider() override
    {
        window_.activateWindow();
        Host::focusSlider();
    }

private:
    CorvaneWindow& window_;
};

// Shows `window` as a window of its own that stays with `owner` (it has no parent, so that
// disabling the owner leaves it alone) and dies with it.
void showBeside(CorvaneWindow& owner, QWidget* window)
{
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(owner.windowHandle());
    QObject::connect(&owner, &QObject::destroyed, window, [window] { delete window; });
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void CorvaneWindow::openByteEditor()
{
    auto* dialog = new EditDialog(std::make_unique<WindowHost<CorvaneEditHost>>(*this));
    connect(dialog, &EditDialog::edited, this, [this] { render(); });
    showBeside(*this, dialog);
}

void CorvaneWindow::openAbout()
{
    showBeside(*this, new AboutWindow(std::make_unique<WindowHost<CorvaneAboutHost>>(*this)));
}
