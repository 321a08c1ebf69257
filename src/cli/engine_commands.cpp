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

namespace {

// The engine's JSON of a whole mod is some hundreds of kilobytes; anything much larger is not one.
constexpr qint64 MaxJsonBytes = 64 * 1024 * 1024;

} // namespace

int exportEngine(const QStringList& paths, const QString& output, bool dropUnused, bool strict, Console& console)
{
    QStringList errors;
    QList<engine_json::ExportFile> files;
    const auto add = [&](const QString& path) {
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
        errors = exported.errors;
        if (exported.ok()) {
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
    FileKind fileKind = FileKind::Ja2Ub;
    if (kind == u"buka"_s)
        fileKind = FileKind::Buka;
    else if (!kind.isEmpty() && kind != u"ja2ub"_s)
        throw BadArguments{u"--kind takes buka or ja2ub, not "_s + quoted(kind)};
    if (outputDir.isEmpty())
        throw BadArguments{u"--output-dir needs a folder"_s};

    RegularFile file(json);
    if (file.isOpen() && file.size() > MaxJsonBytes) {
        console.error(json + u": more than "_s + QString::number(MaxJsonBytes / (1024 * 1024))
                      + u" MiB, not the engine's scripts"_s);
        return ExitError;
    }
    QByteArray text;
    if (!file.isOpen() || !file.readAll(text)) {
        console.error(json + u": cannot read the file: "_s + file.errorString());
        return ExitError;
    }
    const engine_json::ImportResult imported = engine_json::importScripts(text, fileKind, profiles);
    if (!imported.ok()) {
        for (const QString& error : imported.errors)
            console.error(json + u": "_s + error);
        return ExitError;
    }

    const PathCheck folderCheck = checkRegularFile(outputDir);
    if (folderCheck.type == PathType::Missing && !QDir().mkpath(outputDir)) {
        console.error(outputDir + u": cannot make the folder"_s);
        return ExitError;
    }
    if (folderCheck.type != PathType::Missing && folderCheck.type != PathType::Directory) {
        console.error(outputDir + u": not a folder"_s);
        return ExitError;
    }
    int status = ExitOk;
    for (const engine_json::ImportedScript& script : imported.scripts) {
        const QString path = folder::joinedPath(outputDir, folder::npcFileName(script.profile));
        const WriteResult written = writeNpcFile(path, script.bytes);
        if (!written.ok()) {
            console.error(path + u": cannot write the file: "_s + written.errorString);
            status = ExitError;
        }
    }
    return status;
}

} // namespace cli
