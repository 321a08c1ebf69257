#pragma once

#include "platform/platform.h"

#include <QPointer>

class QWidget;

// The desktop side of Platform: QFileDialog, QMessageBox, QApplication::beep, the override
// cursor, and the keyboard focus given to the main window's slider.
class QtPlatform final : public Platform {
public:
    explicit QtPlatform(QWidget* parent = nullptr) : parent_(parent) {}
    // The dialogs' and message boxes' parent.
    void setParent(QWidget* parent) { parent_ = parent; }
    // The widget that focusSlider gives the focus to.
    void setSlider(QWidget* slider) { slider_ = slider; }

    FileDialogResult openFileDialog(const FileDialogRequest& request) override;
    FileDialogResult saveFileDialog(const FileDialogRequest& request) override;
    QString folderDialog(const QString& title, const QString& folder) override;
    MessageAnswer message(MessageIcon icon, const QString& title, const QString& text,
                          MessageButtons buttons) override;
    int chooseItem(const QString& title, const QString& label, const QStringList& items) override;
    void beep() override;
    void focusSlider() override;
    void setHourglass(bool on) override;
    bool runWithProgress(const QString& title, const QString& label,
                         const std::function<void(const std::function<bool(int percent)>& report)>& work) override;

    // The Qt name filter of an entry: "description (patterns)", with "*.*" meaning every file.
    // The dialogs show only the description.
    static QString qtNameFilter(const FilterEntry& entry);
    // Whether the file dialogs are the system's own (Windows') rather than Qt's.
    static bool usesNativeFileDialogs();

private:
    FileDialogResult runDialog(const FileDialogRequest& request, bool save);

    QPointer<QWidget> parent_;
    QPointer<QWidget> slider_;
};
