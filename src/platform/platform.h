#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Everything the window logic says to the user goes through this interface: file dialogs,
// message boxes, the beep, the keyboard focus and the mouse pointer. The window moves are
// WindowRequests (windows.h). The editor implements it with Qt widgets; tests script it.

struct FileDialogRequest {
    QString title;
    // Filter entries as "description|pattern|description|pattern..." (entries count from 1).
    QString filter;
    int selectedEntry = 1;
    QString fileName;          // initial file name (may be a full path)
    QString folder;            // the folder the dialog starts in; empty: the desktop's choice
    bool fileMustExist = false;
    bool confirmReplace = false;
    bool hideReadOnly = true;  // there is no read-only box to show on this desktop
};

struct FileDialogResult {
    bool accepted = false; // false: the user cancelled
    QString path;          // full path of the chosen file
    QString fileName;      // the chosen file's name without its folder
    int entry = 0;         // the filter entry selected when the dialog closed (from 1)
};

enum class MessageIcon { Critical, Exclamation, Question, Information };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

class Platform {
public:
    virtual ~Platform() = default;

    virtual FileDialogResult openFileDialog(const FileDialogRequest& request) = 0;
    virtual FileDialogResult saveFileDialog(const FileDialogRequest& request) = 0;
    // A folder chosen in a folder dialog that starts in `folder` (none: the working folder):
    // its full path, or empty when the user cancelled.
    virtual QString folderDialog(const QString& title, const QString& folder) = 0;
    virtual MessageAnswer message(MessageIcon icon, const QString& title, const QString& text,
                                  MessageButtons buttons = MessageButtons::Ok) = 0;
    // One of `items` chosen from a list under `label`: its index, or -1 when the user cancelled.
    virtual int chooseItem(const QString& title, const QString& label, const QStringList& items) = 0;
    virtual void beep() = 0;
    virtual void focusSlider() = 0;
    virtual void setHourglass(bool on) = 0;
    // Runs `work` away from the window's thread while a progress box (`title`, `label`, a bar
    // and Cancel) shows how far it has come; the windows are drawn meanwhile and take no
    // input. `work` tells its progress (0..100) through the function it is given, which
    // answers false once the user has chosen Cancel: the work should then stop soon. False
    // when the user cancelled. `work` must not touch the windows.
    virtual bool runWithProgress(const QString& title, const QString& label,
                                 const std::function<void(const std::function<bool(int percent)>& report)>& work) = 0;
};

// The entries of a "description|pattern|..." filter, as (description, pattern) pairs.
struct FilterEntry {
    QString description;
    QString pattern;
};
QList<FilterEntry> filterEntries(const QString& filter);
