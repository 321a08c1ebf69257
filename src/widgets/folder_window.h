#pragma once

#include "editor/zoom.h"
#include "folder_window/folder_lists.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>

#include <array>

class Corvane;
class QComboBox;
class QLabel;
class QLineEdit;
class QStringListModel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

// The folder window: a resizable, non-modal window of the main window that shows the Find,
// Check and Links lists of a folder (FolderLists). It scans from a zero-interval timer, a
// slice of steps at a time, so the editor answers while a large folder is read.
class FolderWindow final : public QWidget {
    Q_OBJECT
public:
    FolderWindow(Corvane& corvane, Platform& platform, QWidget* parent = nullptr);

    FolderLists& logic() { return lists_; }

    // Tools > Folder...: shows the window on the open document's folder (or one the user
    // picks); stays hidden when the user cancels and there is no folder to show.
    void openOnDocument();
    // The editor wrote a file: a file of this folder rescans.
    void fileWritten(const QString& path);
    // Brings the widgets in line with the logic.
    void render();
    // Every text again in the language in use: the captions, and the lists rescanned, so
    // that their readings and findings are those of the language too. Nothing happens when
    // the window shows that language already.
    void retranslate();
    // The fonts at a step of the zoom; the first size too, while the window has not shown.
    void applyZoom(const Zoom& zoom);

    // For the tests.
    QTabWidget* tabs() const { return tabs_; }
    QTableView* table(FolderList list) const { return tables_[static_cast<size_t>(list)]; }
    QComboBox* criterionBox() const { return criterion_; }
    QComboBox* fieldBox() const { return field_; }
    QLineEdit* valueBox() const { return value_; }
    QPushButton* findButton() const { return find_; }
    QPushButton* rescanButton() const { return rescan_; }
    QProgressBar* progressBar() const { return progress_; }
    bool scanning() const { return timer_.isActive(); }

signals:
    // A result was opened in the main window, which renders its new state.
    void mainWindowChanged();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    void sizeLines(const Zoom& zoom);
    // The captions of the buttons, the value box and the progress bar.
    void setCaptions();
    // Starts the timer when the logic has steps to run.
    void scanOn();
    void scanSlice();
    void activate(FolderList list, int row);
    // Watches the folder shown, and its NPC files where they are not too many, for changes
    // other programs make, while the window is shown (on Windows a watched folder cannot be
    // renamed); a change reads the lists again a moment later.
    void watchFolder();
    void changedOnDisk();
    // The lists read again (a slice at a time, from the event loop).
    void readAgain();

    FolderLists lists_;
    QTimer timer_;
    QFileSystemWatcher watcher_;
    QString watched_;           // the folder the watcher is on
    QString hiddenOn_;          // the folder shown when the window was closed, unwatched since
    QTimer changed_;            // a change seen: the lists are read again when it ends
    QElapsedTimer ownWrite_;    // since the editor itself last wrote a file of the folder
    QTabWidget* tabs_ = nullptr;
    std::array<QTableView*, FolderListCount> tables_{};
    std::array<QLabel*, FolderListCount> statuses_{};
    QComboBox* criterion_ = nullptr;
    QComboBox* field_ = nullptr;
    QLineEdit* value_ = nullptr;
    QStringListModel* valueChoices_ = nullptr; // the completer's lines for the criterion
    QString choicesKey_;                       // the criterion, field and language they are of
    QPushButton* find_ = nullptr;
    QPushButton* rescan_ = nullptr;
    QPushButton* choose_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QString language_; // the language of the texts shown
    bool placed_ = false;
};
