/*
 * Splits a folder's entries into NPC files and leftovers of saves, converts between NPC numbers,
 * file names and paths, and cuts single records out of a file's bytes. recordBytes checks neither
 * the file's size nor the record number, so its callers must pass a whole file and a number from 1
 * up.
 */
#include "folder/folder_files.h"

#include "document/file_access.h"
#include "document/npc_record.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace folder {

bool isNpcFileName(QStringView name)
{
    // The name must be longer than the extension: a bare ".npc" does not count.
    return name.size() > 4 && name.right(4).compare(u".npc", Qt::CaseInsensitive) == 0;
}

FolderListing listFolder(const QString& folder)
{
    FolderListing listing;
    const std::optional<QStringList> names = folderEntryNames(folder);
    // `listed` stays false here, which tells an unreadable folder from one without NPC files;
    // npcFileNames gives an empty list for both.
    if (!names)
        return listing;
    listing.listed = true;
    for (const QString& name : *names) {
        if (isNpcFileName(name)) {
            listing.npcFiles.append(name);
        } else if (name.endsWith(QStringView(TemporarySuffix)) || name.endsWith(QStringView(OldCopySuffix))) {
            // The suffix alone is not enough: the name that the leftover was meant for must be an
            // NPC file's too.
            const std::optional<QString> meantFor = leftoverOf(name);
            if (meantFor && isNpcFileName(*meantFor))
                listing.leftovers.append(name);
        }
    }
    std::sort(listing.npcFiles.begin(), listing.npcFiles.end());
    std::sort(listing.leftovers.begin(), listing.leftovers.end());
    return listing;
}

QStringList npcFileNames(const QString& folder)
{
    return listFolder(folder).npcFiles;
}

bool isReadableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

QString joinedPath(const QString& folder, const QString& name)
{
    if (folder.endsWith(u'/'))
        return folder + name;
#ifdef Q_OS_WIN
    // A folder given the Windows way ("Z:\mods\", "Z:\mods") keeps its separator.
    if (folder.endsWith(u'\\'))
        return folder + name;
    // Only a path with backslashes and no slash goes on with a backslash; a mixed one such as
    // "Z:/mods\sub" gets a slash.
    if (folder.contains(u'\\') && !folder.contains(u'/'))
        return folder + u'\\' + name;
#endif
    return folder + u'/' + name;
}

QString folderOfFile(const QString& path)
{
    return QFileInfo(path).path();
}

std::optional<int> npcNumberOfFileName(QStringView name)
{
    if (name.size() != 7 || name.right(4).compare(u".npc", Qt::CaseInsensitive) != 0)
        return std::nullopt;
    int n = 0;
    for (const QChar c : name.left(3)) {
        // Only ASCII digits pass, since the subtraction below relies on their codes; "060" runs
        // through 0, 6 and 60.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = 10 * n + (c.unicode() - u'0');
    }
    if (n > LastNpc)
        return std::nullopt;
    return n;
}

QString npcFileName(int npc)
{
    if (npc < 0 || npc > 999)
        return u"%1.npc"_s.arg(npc, 3, 10, QChar(u'0'));
    // 57 gives the digits 0, 5 and 7. The array has no closing zero, so its length has to be
    // passed on.
    const char16_t name[] = {char16_t(u'0' + npc / 100), char16_t(u'0' + npc / 10 % 10), char16_t(u'0' + npc % 10),
                             u'.', u'n', u'p', u'c'};
    return QString::fromUtf16(name, std::size(name));
}

QByteArrayView recordBytes(QByteArrayView file, FileKind kind, int record)
{
    // Record 50 of a Buka file starts at 4 + 32 * 49 = 1572, and its 28 bytes end exactly at 1600.
    const qsizetype start = (kind == FileKind::Buka ? 4 : 0) + qsizetype(npc::RecordBytes) * (record - 1);
    return file.sliced(start, ::recordByteCount(kind, record));
}

bool isEmptyRecord(const NpcRecord& record)
{
    return record.presentBytesZero();
}

bool isEmptyRecord(QByteArrayView file, FileKind kind, int record)
{
    const QByteArrayView bytes = recordBytes(file, kind, record);
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return b == 0; });
}

Cells cellsOfBytes(QByteArrayView record)
{
    NpcRecord bytes;
    // The limit keeps the copy inside the record's array when the view is longer, and a shorter
    // view leaves its true size for cellsOf.
    bytes.size = static_cast<int>(std::min<qsizetype>(record.size(), npc::RecordBytes));
    std::copy_n(record.begin(), bytes.size, bytes.data.begin());
    return cellsOf(bytes);
}

} // namespace folder
