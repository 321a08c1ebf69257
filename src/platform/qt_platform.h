#pragma once

#include "platform/platform.h"

#include <functional>

class QWidget;

// The desktop side of Platform: QFileDialog, QMessageBox, QApplication::beep and the
// override cursor. Focus, closing and the secondary windows are delegated to the window.
class QtPlatform final : public Platform {
public:
    struct WindowHooks {
        std::function<void()> focusSlider;
        std::function<void()> closeMainWindow;
        std::function<void()> showByteEditor;
        std::function<void()> showAbout;
    };

    explicit QtPlatform(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void setHooks(WindowHooks hooks) { hooks_ = std::move(hooks); }

    FileDialogResult openFileDialog(const FileDialogRequest& request) override;
    FileDialogResult saveFileDialog(const FileDialogRequest& request) override;
    MessageAnswer message(MessageIcon icon, const QString& title, const QString& text,
                          MessageButtons buttons) override;
    void beep() override;
    void focusSlider() override;
    void setHourglass(bool on) override;
    void closeMainWindow() override;
    void showByteEditor() override;
    void showAbout() override;

    // The Qt name filter of an entry: "description (patterns)", with "*.*" meaning every file.
    static QString qtNameFilter(const FilterEntry& entry);

private:
    FileDialogResult runDialog(const FileDialogRequest& request, bool save);

    QWidget* parent_ = nullptr;
    WindowHooks hooks_;
};
