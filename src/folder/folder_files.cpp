#include "folder/folder_files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace folder {

QStringList npcFileNames(const QString& folder)
{
    // Name filters match without regard to letter case unless told otherwise.
    QStringList names = QDir(folder).entryList({u"*.npc"_s}, QDir::Files, QDir::Unsorted);
    std::sort(names.begin(), names.end());
    return names;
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
    return u"%1.npc"_s.arg(npc, 3, 10, QChar(u'0'));
}

QByteArrayView recordBytes(QByteArrayView file, FileKind kind, int record)
{
    const qsizetype start = (kind == FileKind::Buka ? 4 : 0) + qsizetype(npc::RecordBytes) * (record - 1);
    return file.sliced(start, ::recordByteCount(kind, record));
}

bool isEmptyRecord(QByteArrayView file, FileKind kind, int record)
{
    if (kind == FileKind::Buka && record == npc::RecordCount)
        return true;
    const QByteArrayView bytes = recordBytes(file, kind, record);
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return b == 0; });
}

namespace {

// "000102...FF": the text of byte v is the two characters from 2 * v.
struct HexPairs {
    char16_t digits[512];
    constexpr HexPairs() : digits()
    {
        constexpr char16_t hex[] = u"0123456789ABCDEF";
        for (int v = 0; v < 256; ++v) {
            digits[2 * v] = hex[v >> 4];
            digits[2 * v + 1] = hex[v & 0xF];
        }
    }
};

constexpr HexPairs Pairs;

// The 256 cell texts over those characters, and an empty one for the cells past a short
// record's end. Copying a text made by fromRawData copies two pointers and a size: no
// allocation, no reference count.
constexpr int NoCell = 256;
using CellTexts = std::array<QString, 257>;

const CellTexts& cellTexts()
{
    static const CellTexts texts = [] {
        CellTexts t;
        for (int v = 0; v < 256; ++v)
            t[static_cast<size_t>(v)] = QString::fromRawData(reinterpret_cast<const QChar*>(Pairs.digits + 2 * v), 2);
        return t;
    }();
    return texts;
}

template <size_t... I>
Cells cellsOfTexts(const CellTexts& texts, const std::array<int, npc::RecordBytes>& index, std::index_sequence<I...>)
{
    return Cells{{texts[static_cast<size_t>(index[I])]...}}; // each cell copy-made in place
}

} // namespace

Cells cellsOfBytes(QByteArrayView record)
{
    std::array<int, npc::RecordBytes> index;
    index.fill(NoCell);
    const qsizetype count = std::min<qsizetype>(record.size(), npc::RecordBytes);
    for (qsizetype b = 0; b < count; ++b)
        index[static_cast<size_t>(b)] = static_cast<unsigned char>(record[b]);
    return cellsOfTexts(cellTexts(), index, std::make_index_sequence<npc::RecordBytes>());
}

} // namespace folder
