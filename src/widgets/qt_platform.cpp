/*
 * Runs modal file, choice and message boxes over one parent widget and turns the user's answers
 * into plain results. Opening and saving share one routine that sets the dialog up, runs it and
 * reads the choice back. Long work goes to a second thread while a nested event loop here keeps
 * the progress box alive, and the two sides talk only through atomic values. The parent and the
 * slider are guarded pointers, which become null when their widget is destroyed.
 */
#include "widgets/qt_platform.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

QString QtPlatform::qtNameFilter(const FilterEntry& entry)
{
    // Qt separates patterns with spaces, and as a wildcard "*.*" would match only names that have
    // a dot. So "*.csv;*.txt" described as "Tables" becomes "Tables (*.csv *.txt)", and "*.*"
    // becomes "*".
    QString pattern = entry.pattern;
    pattern.replace(u"*.*"_s, u"*"_s);
    pattern.replace(u';', u' ');
    return entry.description + u" ("_s + pattern + u')';
}

FileDialogResult QtPlatform::runDialog(const FileDialogRequest& request, bool save)
{
    QFileDialog dialog(parent_, request.title);
    // Windows' own dialog on Windows, Qt's elsewhere (the desktop's may show the patterns);
    // both show each entry as its description alone ("*.npc", "Buka:АВ") while they filter by
    // the pattern that follows in brackets.
    dialog.setOption(QFileDialog::DontUseNativeDialog, !usesNativeFileDialogs());
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QList<FilterEntry> entries = filterEntries(request.filter);
    QStringList nameFilters;
    for (const FilterEntry& e : entries)
        nameFilters << qtNameFilter(e);
    dialog.setNameFilters(nameFilters);
    // Entries count from 1, so entry 2 selects nameFilters[1]. A number outside the list leaves
    // the dialog's own choice.
    if (request.selectedEntry >= 1 && request.selectedEntry <= nameFilters.size())
        dialog.selectNameFilter(nameFilters[request.selectedEntry - 1]);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without a suffix gets the one of the first entry that names one
        // (".npc", ".csv").
        for (const FilterEntry& e : entries) {
            // "*.npc;*.bak" gives "npc": the text after the first "*." up to the semicolon. "*.*"
            // gives "*", which is no suffix, so the search goes on to the next entry.
            const qsizetype dot = e.pattern.indexOf(u"*."_s);
            const QString suffix = dot < 0 ? QString() : e.pattern.mid(dot + 2).section(u';', 0, 0).trimmed();
            if (!suffix.isEmpty() && suffix != u"*"_s && !suffix.contains(u'*')) {
                dialog.setDefaultSuffix(suffix);
                break;
            }
        }
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmReplace);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    // The dialog starts where it is asked to, not in the last folder any dialog visited.
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    // This comes after the folder above, so an absolute file name overrides the requested folder,
    // while a bare name stays in it. The directory is set before the name is selected, so that the
    // name is looked for in the right place.
    if (!request.fileName.isEmpty()) {
        const QFileInfo initial(request.fileName);
        if (initial.isAbsolute())
            dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }

    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.accepted = true;
    result.path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    result.fileName = QFileInfo(result.path).fileName();
    // Qt gives the entry back as shown (the description alone) or whole, by version.
    const QString chosenFilter = dialog.selectedNameFilter();
    // The position is reported from 1, and the loop ends at the first match. Where Qt returns the
    // description alone, two entries that share it both report the earlier one.
    for (qsizetype i = 0; i < entries.size() && result.entry == 0; ++i) {
        if (chosenFilter == nameFilters[i] || chosenFilter == entries[i].description.simplified())
            result.entry = static_cast<int>(i) + 1;
    }
    return result;
}

FileDialogResult QtPlatform::openFileDialog(const FileDialogRequest& request)
{
    return runDialog(request, false);
}

FileDialogResult QtPlatform::saveFileDialog(const FileDialogRequest& request)
{
    return runDialog(request, true);
}

bool QtPlatform::usesNativeFileDialogs()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

QString QtPlatform::folderDialog(const QString& title, const QString& folder)
{
    const QString chosen = QFileDialog::getExistingDirectory(parent_, title, folder);
    return chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
}

int QtPlatform::chooseItem(const QString& title, const QString& label, const QStringList& items)
{
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // The answer is found by its text, so the items must differ from one another to be told apart.
    // -1 stands for a cancelled box.
    return static_cast<int>(items.indexOf(dialog.textValue()));
}

MessageAnswer QtPlatform::message(MessageIcon icon, const QString& title, const QString& text,
                                  MessageButtons buttons)
{
    QMessageBox box(parent_);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    }
    // Enter takes the default button and Esc the escape button. With three buttons Enter means Yes
    // and Esc Cancel; with two, both mean No, so that a stray key does not agree to anything.
    if (buttons == MessageButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    // Ok arrives here, as does a box that ends without one of the buttons above. The fallback is
    // the answer that commits to least among the buttons offered: Cancel, then No, then Ok.
    default:
        switch (buttons) {
        case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
        case MessageButtons::YesNo: return MessageAnswer::No;
        case MessageButtons::Ok: break;
        }
        return MessageAnswer::Ok;
    }
}

void QtPlatform::beep()
{
    QApplication::beep();
}

void QtPlatform::focusSlider()
{
    // With no slider set, or after it has been destroyed, this does nothing.
    if (slider_)
        slider_->setFocus(Qt::OtherFocusReason);
}

void QtPlatform::setHourglass(bool on)
{
    // Qt keeps override cursors on a stack, so each call with true needs its own call with false;
    // two of the first and one of the second leave the hourglass on.
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

// Blocks the caller until `work` has returned, though events are still handled meanwhile. `work`
// runs outside the GUI thread, so it must not touch widgets, and an exception leaving it would end
// the program. It should call `report` often, since that is its only way to learn of a cancel.
bool QtPlatform::runWithProgress(const QString& title, const QString& label,
                                 const std::function<void(const std::function<bool(int percent)>& report)>& work)
{
    std::atomic<int> percent{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    QProgressDialog dialog(parent_); // with Qt's own Cancel button
    dialog.setLabelText(label);
    dialog.setRange(0, 100);
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    // Otherwise the box would reset and hide itself at 100 percent, even if the work still had
    // something to finish after reporting that.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(300); // a short piece of work shows no box at all
    dialog.setValue(0);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // Only the end of the work ends the loop. A cancel just sets the flag, and the box's owner
        // goes on waiting until the work has seen it and returned.
        if (done.load()) {
            loop.quit();
            return;
        }
        if (dialog.wasCanceled())
            cancelled = true;
        else
            dialog.setValue(percent.load());
    });
    std::thread worker([&] {
        work([&](int p) {
            percent = p;
            return !cancelled.load();
        });
        // Set after `work` has returned, and read by the next tick of the timer. Because the flag
        // stays set, work that ends before the loop has started is noticed too, where a direct
        // quit would be lost.
        done = true;
    });
    poll.start(30);
    loop.exec();
    // The thread uses this function's local variables by reference, so it must be over before they
    // go out of scope.
    worker.join();
    // The dialog is asked as well, for a Cancel pressed after the last tick that looked at it. The
    // result is then false even if the work ran to its end.
    return !cancelled.load() && !dialog.wasCanceled();
}
