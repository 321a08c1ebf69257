/*
 * Turns the hex text of a record's cells into numbers, and tells whether a record is blank and how
 * many bytes it holds. Cell numbers count from 1.
 */
#include "document/hex.h"
#include "document/npc_file.h"

#include <algorithm>

int byteAt(const Cells& cells, int b)
{
    return Position::hexPairValue(cellAt(cells, b));
}

int wordAt(const Cells& cells, int b)
{
    return Position::wordValue(cellAt(cells, b), cellAt(cells, b + 1));
}

namespace {

bool isZeroCell(const QString& c)
{
    return c.size() == 2 && c[0] == u'0' && c[1] == u'0';
}

} // namespace

bool isAllZero(const Cells& cells, int count)
{
    // Character by character: the window asks this before every reading.
    for (int b = 1; b <= count; ++b)
        if (!isZeroCell(cellAt(cells, b)))
            return false;
    return true;
}

bool isAllZero(const Cells& cells)
{
    if (!isAllZero(cells, npc::ShortRecordBytes))
        return false;
    // Bytes 29-32: all 00, or all absent as in the short record.
    const bool absent = std::all_of(cells.begin() + npc::ShortRecordBytes, cells.end(),
                                    [](const QString& c) { return c.isEmpty(); });
    // An absent tail passes at once. Otherwise the longer check covers the tail too, so a mix of
    // empty and 00 cells counts as not zero, since an empty cell is not 00.
    return absent || isAllZero(cells, npc::RecordBytes);
}

bool isShortRecord(FileKind kind, int record)
{
    // Both must hold: the last record of any other kind has full length.
    return kind == FileKind::Buka && record == npc::RecordCount;
}

int recordByteCount(FileKind kind, int record)
{
    return isShortRecord(kind, record) ? npc::ShortRecordBytes : npc::RecordBytes;
}
