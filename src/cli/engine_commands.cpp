/*
 * Turns NPC script files into one JSON array and such an array back into NPC files. Export reads
 * its inputs into a list, converts the list as a whole and writes the result to a file or standard
 * output. Import parses the JSON, prepares the content of the files as a group and then commits
 * the group. Both hold back their output until the earlier stages have passed, and return
 * ExitError after printing what went wrong; bad option values in import are thrown as BadArguments
 * instead.
 */
#include "cli/engine_commands.h"

#include "cli/commands.h"
#include "document/file_access.h"
#include "document/npc_file.h"
#include "folder/folder_files.h"
#include "formats/engine_json.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace cli {

// Errors are gathered rather than returned at once, so one run reports the trouble with every
// path. The list also decides the outcome: the conversion runs only while it is empty.
int exportEngine(const QStringList& paths, const QString& output, bool dropUnused, bool strict, Console& console)
{
    QStringList errors;
    QList<engine_json::ExportFile> files;
    const auto add = [&](const QString& path) {
        // The character number comes from the file name alone, whatever folder it is in: 012.npc
        // goes in as character 12.
        const std::optional<int> profile = folder::npcNumberOfFileName(QFileInfo(path).fileName());
        if (!profile) {
            errors << path + u": not a character's script: the name must be NNN.npc, NNN 000..169"_s;
            return;
        }
        const NpcReadResult read = readNpcFile(path, ReadStamp::Skip);
        if (read.status != ReadStatus::Ok) {
            errors << readFailureText(path, read.status, read.errorString, read.size);
            return;
        }
        files.append({path, *profile, read.bytes});
    };
    for (const QString& path : paths) {
        // Whatever is not a folder goes to add, a missing path included, and is reported there by
        // the name test or the read.
        if (checkRegularFile(path).type != PathType::Directory) {
            add(path);
            continue;
        }
        if (!folder::isReadableFolder(path)) {
            errors << path + u": cannot read the folder"_s;
            continue;
        }
        for (const QString& name : folder::npcFileNames(path))
            add(folder::joinedPath(path, name));
    }
    if (errors.isEmpty()) {
        const engine_json::ExportResult exported = engine_json::exportScripts(
            files, dropUnused ? engine_json::UnusedBytes::Drop : engine_json::UnusedBytes::Refuse,
            strict ? engine_json::GameDifference::Refuse : engine_json::GameDifference::Warn);
        // Nothing is lost by this assignment, as the list was empty on entry to the branch.
        errors = exported.errors;
        if (exported.ok()) {
            // Warnings go to the error output, which keeps them out of JSON sent to standard
            // output.
            for (const QString& warning : exported.warnings)
                console.error(u"warning: "_s + warning);
            if (output.isEmpty() || output == u"-"_s) {
                console.write(exported.json);
                return ExitOk;
            }
            const WriteResult written = writeFileSafely(output, exported.json);
            if (written.ok())
                return ExitOk;
            errors << output + u": cannot write the file: "_s + written.errorString;
        }
    }
    for (const QString& error : errors)
        console.error(error);
    return ExitError;
}

int importEngine(const QString& json, const QString& outputDir, const QString& kind, const QStringList& profiles,
                 Console& console)
{
    // An empty kind keeps this default. The comparison is exact, so "Buka" is refused, before the
    // JSON is read.
    FileKind fileKind = FileKind::Ja2Ub;
    if (kind == u"buka"_s)
        fileKind = FileKind::Buka;
    else if (!kind.isEmpty() && kind != u"ja2ub"_s)
        throw BadArguments{u"--kind takes buka or ja2ub, not "_s + quoted(kind)};
    if (outputDir.isEmpty())
        throw BadArguments{u"--output-dir needs a folder"_s};

    const auto nothingWritten = [&](const QString& why) {
        console.error(u"nothing written: "_s + why);
        return ExitError;
    };
    const engine_json::JsonFile text = engine_json::readJsonFile(json);
    if (!text.ok()) {
        console.error(json + u": "_s + text.error);
        return ExitError;
    }
    const engine_json::ImportResult imported = engine_json::importScripts(text.bytes, fileKind, profiles);
    if (!imported.ok()) {
        for (const QString& error : imported.errors)
            console.error(json + u": "_s + error);
        if (imported.moreErrors > 0)
            console.error(json + u": and %1 more"_s.arg(imported.moreErrors));
        // The list may hold only part of the refusals: 20 listed with moreErrors at 5 gives "25
        // refusals".
        const qsizetype refusals = imported.errors.size() + imported.moreErrors;
        return nothingWritten(refusals == 1 ? u"1 refusal"_s : u"%1 refusals"_s.arg(refusals));
    }

    // The folder is looked at only after the JSON was accepted, so refused input makes no folder.
    const PathCheck folderCheck = checkRegularFile(outputDir);
    if (folderCheck.type != PathType::Missing && folderCheck.type != PathType::Directory)
        return nothingWritten(outputDir + u": not a folder"_s);
    QStringList madeFolders;
    if (folderCheck.type == PathType::Missing) {
        if (const QString why = makeFolder(outputDir, &madeFolders); !why.isEmpty())
            return nothingWritten(outputDir + u": cannot make the folder: "_s + why);
    }
    // Every file's new content first; only when all are ready is any put in place.
    FileGroupWrite group;
    int unwritable = 0;
    // The loop goes on past a failure, so that each unwritable file gets its own line.
    for (const engine_json::ImportedScript& script : imported.scripts) {
        const QString path = folder::joinedPath(outputDir, folder::npcFileName(script.profile));
        const WriteResult ready = group.add(path, script.bytes);
        if (!ready.ok()) {
            console.error(path + u": cannot write the file: "_s + ready.errorString);
            ++unwritable;
        }
    }
    // rmdir removes only empty folders, so the list is walked backwards to take a nested folder
    // before its parent. A folder that existed before the run is not in the list and stays.
    const auto takeFoldersAway = [&] {
        for (auto made = madeFolders.crbegin(); made != madeFolders.crend(); ++made)
            QDir().rmdir(*made);
    };
    const qsizetype count = imported.scripts.size();
    const auto files = [](qsizetype n) { return n == 1 ? u"1 file"_s : u"%1 files"_s.arg(n); };
    if (unwritable > 0) {
        // The group is dropped before the folders go, since rmdir fails on a folder that still
        // holds anything.
        group.drop();
        takeFoldersAway();
        return nothingWritten(u"%1 of %2 cannot be written"_s.arg(files(unwritable)).arg(count));
    }
    const FileGroupWrite::Outcome outcome = group.commit();
    if (!outcome.ok()) {
        console.error(outcome.failedPath + u": cannot write the file: "_s + outcome.failure.errorString);
        // A commit can stop partway. With none placed it ends like a failed preparation; with 3 of
        // 5 placed the message is "3 files of 5 written, the others not", and the new folders stay
        // because they hold those files.
        if (outcome.placed == 0) {
            takeFoldersAway();
            return nothingWritten(u"%1 of %2 cannot be written"_s.arg(files(1)).arg(count));
        }
        console.error(u"%1 of %2 written, the others not"_s.arg(files(outcome.placed)).arg(count));
        return ExitError;
    }
    console.line(files(count) + u" written"_s);
    return ExitOk;
}

} // namespace cli
