#include "document/hex.h"
#include "document/npc_file.h"

int byteAt(const Cells& cells, int b)
{
    return Position::hexPairValue(cellAt(cells, b));
}

int wordAt(const Cells& cells, int b)
{
    return Position::wordValue(cellAt(cells, b), cellAt(cells, b + 1));
}

bool isAllZero(const Cells& cells, int count)
{
    // Character by character: the window asks this before every reading.
    for (int b = 1; b <= count; ++b) {
        const QString& c = cellAt(cells, b);
        if (c.size() != 2 || c[0] != u'0' || c[1] != u'0')
            return false;
    }
    return true;
}

bool isShortRecord(FileKind kind, int record)
{
    return kind == FileKind::Buka && record == npc::RecordCount;
}

int recordByteCount(FileKind kind, int record)
{
    return isShortRecord(kind, record) ? npc::ShortRecordBytes : npc::RecordBytes;
}
