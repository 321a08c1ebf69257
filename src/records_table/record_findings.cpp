#include "records_table/record_findings.h"

#include "document/npc_file.h"
#include "folder/folder_files.h"
#include "folder/folder_queries.h"
#include "language/language.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

QString sameFolder(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// The scripts of the folder's NNN.npc files but character `excluded`'s, one file per number as
// the folder commands take it ("060.npc" itself when there is one, else the first of the other
// spellings). A file that cannot be read as an NPC file (a FIFO, a folder, the wrong size) is
// left out.
std::shared_ptr<reach::FolderScripts> scriptsOfFolder(const QString& folder, int excluded)
{
    auto scripts = std::make_shared<reach::FolderScripts>();
    std::array<QString, folder::LastNpc + 1> names;
    for (const QString& name : folder::npcFileNames(folder)) {
        const std::optional<int> n = folder::npcNumberOfFileName(name);
        if (!n || *n == excluded)
            continue;
        QString& chosen = names[static_cast<size_t>(*n)];
        if (chosen.isEmpty() || name == folder::npcFileName(*n))
            chosen = name;
    }
    for (int n = 0; n <= folder::LastNpc; ++n) {
        const QString& name = names[static_cast<size_t>(n)];
        if (name.isEmpty())
            continue;
        const NpcReadResult read = readNpcFile(folder::joinedPath(folder, name), ReadStamp::Skip);
        if (read.status == ReadStatus::Ok)
            scripts->add(read.bytes, n);
    }
    return scripts;
}

} // namespace

const QList<reach::Finding>& RecordFindings::findings(const QString& folder, const QString& fileName,
                                                      QByteArrayView bytes)
{
    const int known = reach::profileOfFileName(fileName);
    const int profile = known >= 0 ? known : UnknownCharacter;
    const QString where = folder.isEmpty() ? QString() : sameFolder(folder);

    // The folder's other files, read again for another folder or another character.
    const bool readAgain = !others_ || where != folder_ || profile != excluded_;
    if (!readAgain && made_ && bytes == bytes_ && fileName == fileName_ && language_ == language::languageIndex())
        return findings_;
    if (readAgain) {
        folder_ = where;
        excluded_ = profile;
        if (where.isEmpty()) {
            others_ = std::make_shared<reach::FolderScripts>();
        } else {
            others_ = scriptsOfFolder(where, profile);
            ++folderReads_;
        }
    }

    bytes_ = bytes.toByteArray();
    fileName_ = fileName;
    language_ = language::languageIndex();
    made_ = true;
    findings_.clear();
    if (bytes.size() != npc::FileSize)
        return findings_;
    findings_ = reach::scriptFindings(reach::scriptOf(bytes, profile), *others_, folder::engineCalls());
    return findings_;
}

void RecordFindings::fileWritten(const QString& path)
{
    if (!others_ || folder_.isEmpty())
        return;
    const QFileInfo written(path);
    if (sameFolder(written.absolutePath()) != folder_)
        return;
    // Only an NPC file of another character changes what is kept.
    const std::optional<int> n = folder::npcNumberOfFileName(written.fileName());
    if (n && *n != excluded_)
        others_.reset();
}
