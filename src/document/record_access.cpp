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
    for (int b = 1; b <= count; ++b)
        if (cellAt(cells, b) != QStringView(u"00"))
            return false;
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
