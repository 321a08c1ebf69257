#pragma once

#include "document/npc_file.h"
#include "folder/folder_queries.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// A scan asks one of the folder questions (find, check, links) of every NPC file that a list
// of paths stands for, one file per step, so that a window can show its progress and stay
// responsive and the tool can print each file's lines as soon as they are known. Every file
// is read once: a file that links land in is kept while the scan runs and not read again.

namespace folder {

// A file that could not be used, or a folder that could not be listed.
struct ReadFailure {
    QString path;
    bool isFolder = false;                      // a folder that cannot be read
    ReadStatus status = ReadStatus::ReadError;  // a file: WrongSize or ReadError
    QString errorString;                        // ReadError: what went wrong
    // Not a failure to read but a find of check: a file that a cut-off save left beside the
    // NPC file `errorString` names (leftoverOf): its new content, or with isOldCopy a copy of
    // its old content kept while it was written in place.
    bool isLeftover = false;
    bool isOldCopy = false;

    bool operator==(const ReadFailure&) const = default;
};

// What one step read and found.
struct ScanStep {
    QString path;                 // the file (or folder) of this step
    QList<FolderResult> results;  // its results, in record order, then field-table order
    QList<ReadFailure> failures;  // the file's own failure, or one of a file that a link lands in
    QByteArray bytes;             // find and check: the file's bytes, when it could be read
};

// All the steps of a scan together.
struct ScanReport {
    QList<FolderResult> results;
    QList<ReadFailure> failures;
    bool complete = true; // false when the progress callback stopped the scan
};

} // namespace folder

Q_DECLARE_TYPEINFO(folder::ReadFailure, Q_RELOCATABLE_TYPE);

namespace folder {

class FolderScan {
public:
    // The scans of the NPC files that `paths` stand for, in the order given: a folder stands
    // for its NPC files in name order (npcFileNames), any other path for a file. The folders
    // are listed at once; no file is read before the first step.
    static FolderScan find(const QStringList& paths, const Criterion& criterion);
    // `texts` Left: the results' readings are left empty, for a caller that writes them
    // from the step's bytes.
    static FolderScan check(const QStringList& paths, CheckTexts texts = CheckTexts::Made);
    // Links findings in the texts for `reader` (folder_queries.h).
    static FolderScan links(const QStringList& paths, language::Reader reader = language::Reader::Tool);

    FolderScan(FolderScan&&) noexcept;
    FolderScan& operator=(FolderScan&&) noexcept;
    ~FolderScan();

    // Steps in all: one per file, one per folder that cannot be listed, and for check one
    // per temporary file left by a save that was cut off.
    qsizetype stepCount() const;
    qsizetype stepsDone() const;
    bool atEnd() const { return stepsDone() == stepCount(); }

    // Reads the next file and answers the scan's question for it; at the end, an empty step.
    ScanStep next();

    // Runs the remaining steps and gathers them. `progress`, when given, is called after each
    // step with the steps done and the steps in all; returning false stops the scan there.
    ScanReport run(const std::function<bool(qsizetype done, qsizetype total)>& progress = {});

private:
    struct State;
    explicit FolderScan(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace folder
