/*
 * Makes numeric records from cell texts or straight from a file's bytes. In both, size tells how
 * many bytes are present and the rest of the array stays zero, as presentBytesZero requires.
 */
#include "document/npc_record.h"

#include "document/hex.h"

#include <cstring>

NpcRecord recordOfCells(const Cells& cells)
{
    NpcRecord record;
    record.size = 0;
    for (const QString& cell : cells) {
        if (cell.isEmpty())
            break;
        record.data[static_cast<std::size_t>(record.size++)] =
            static_cast<std::uint8_t>(Position::hexPairValue(cell));
    }
    return record;
}

QByteArrayView NpcFileView::recordBytes(int n) const
{
    // Record 50 of a Buka file starts at 4 + 32 * 49 = 1572, and its 28 bytes end at 1600.
    const qsizetype start = (kind_ == FileKind::Buka ? 4 : 0) + qsizetype(npc::RecordBytes) * (n - 1);
    return bytes_.sliced(start, recordHexLength(kind_, n) / 2);
}

NpcRecord NpcFileView::record(int n) const
{
    const QByteArrayView bytes = recordBytes(n);
    NpcRecord record;
    record.size = static_cast<int>(bytes.size());
    std::memcpy(record.data.data(), bytes.data(), static_cast<std::size_t>(bytes.size()));
    return record;
}
