#pragma once

#include "folder/folder_queries.h"
#include "folder/folder_scan.h"
#include "folder_window/folder_results_model.h"
#include "platform/platform.h"

#include <QString>
#include <QStringList>

#include <array>
#include <deque>
#include <optional>

class Corvane;

// The three result lists of the folder window.
enum class FolderList { Find, Check, Links };
inline constexpr int FolderListCount = 3;

// The folder window's logic: a folder of NPC files and three lists over it, Find (the
// fields that hold a value), Check (the values the game cannot use) and Links (links that
// land nowhere). The scans run in steps that the window calls for (scanFor) so that it stays
// responsive and the rows appear as they come. A result opens its file at its field in the
// main window, after the save step.
class FolderLists {
public:
    FolderLists(Corvane& corvane, Platform& platform);

    // ---- the folder
    const QString& folder() const { return folder_; }
    QString title() const; // "Folder - PATH"
    // Tools > Folder...: the open document's folder; without a file on disk the folder that
    // the window shows already, or one the user picks. False when the user cancelled and the
    // window has no folder.
    bool openOnDocument();
    // The window's Folder... button: another folder, picked by the user; false on Cancel.
    bool chooseFolder();
    // Shows `path`: all three lists start afresh (Find only when it has a criterion).
    void setFolder(const QString& path);
    // The folder of the open document's file, or empty when no file of it is on disk.
    QString documentFolder() const;

    // ---- Find's criterion: a row of the criteria table, the field for "field", a value
    int criterion = 0;  // index in folder::CriterionNames
    int field = 0;      // the Field criterion: index in Fields (never bytes 29-32)
    QString value;      // decimal digits, or a name or a choice line as the records table takes them
    // The captions of the criteria ("Item: Bytes 03-04, Bytes 23-24", ...) and of the
    // fields that the Field criterion offers ("Bytes 01-02" .. "Bytes 27-28").
    static QStringList criterionCaptions();
    static QStringList fieldCaptions();
    bool criterionNeedsField() const;
    // The lines of the choice list that the records table offers for the criterion's codes
    // ("45  Когти Самца | H&K PSG1", ...), in the language in use; empty for a criterion whose
    // codes have no names (a message, a plain number).
    QStringList valueChoices() const;
    // The Find button: the criterion checked and the Find list started. A value that is no
    // number the fields can hold and no name of one code beeps and says why in the Find
    // list's status.
    bool find();

    // ---- scanning
    // Button "Rescan", F5: every list that has run starts again.
    void rescan();
    // The editor wrote the file at `path`: a file of this folder rescans the lists.
    void fileWritten(const QString& path);
    // Runs scan steps for about `budgetMs` milliseconds, and at least one; true while steps
    // remain.
    bool scanFor(int budgetMs);
    bool scanning() const { return !queue_.empty(); }
    // The steps done and in all of the scans that are running.
    qsizetype progressDone() const;
    qsizetype progressTotal() const;
    // What a list shows under it: "3 results in 170 files", "Scanning: 57 of 170 files", ...
    QString status(FolderList list) const;
    // The count that the list's tab shows: its results, not the files that could not be
    // read; -1 for none while the list has not run or has no rows.
    qsizetype tabCount(FolderList list) const;
    // Whether the list has been asked for (its scan runs or has run).
    bool hasRun(FolderList list) const { return state(list).ran; }

    FolderResultsModel& model(FolderList list) { return state(list).model; }
    const FolderResultsModel& model(FolderList list) const { return state(list).model; }

    // ---- results
    // A double-click on row `row`: the save step, then the row's file opened at its record
    // with its field click-selected. A row of a file that could not be read says why it does
    // not open; any row while the main window takes no input only beeps. True when the file
    // opened.
    bool activate(FolderList list, int row);

private:
    struct ListState {
        FolderResultsModel model;
        std::optional<folder::FolderScan> scan;
        bool ran = false;
        qsizetype files = 0;  // files read when the scan ended
        QString note;          // Find: why it did not start
    };

    ListState& state(FolderList list) { return lists_[static_cast<size_t>(list)]; }
    const ListState& state(FolderList list) const { return lists_[static_cast<size_t>(list)]; }
    std::optional<folder::Criterion> criterionOfInput(QString& why) const;
    void start(FolderList list);
    // The scan at the queue's front has ended: its list counts its files.
    void endFront();

    Corvane& corvane_;
    Platform& platform_;
    QString folder_;
    std::optional<folder::Criterion> findCriterion_; // the one the Find list was made with
    std::array<ListState, FolderListCount> lists_;
    std::deque<FolderList> queue_; // the running scans, in the order they run
    // The steps of the scans that have ended since the queue was last empty: the progress
    // bar counts on across the lists.
    qsizetype endedDone_ = 0;
    qsizetype endedTotal_ = 0;
};
