#include "semantics/record_text.h"

#include "document/hex.h"

QString joinedCells(const Cells& cells, int firstCell, int lastCell)
{
    QString text;
    for (int c = firstCell; c <= lastCell; ++c) {
        if (c > firstCell)
            text += u' ';
        text += cells[static_cast<size_t>(c - 1)];
    }
    return text;
}

QString fieldBytesText(const Field& field, const Cells& cells)
{
    return joinedCells(cells, field.firstCell, field.lastCell());
}

std::optional<int> fieldNumber(const Field& field, const Cells& cells)
{
    const auto cell = [&](int c) { return QStringView(cells[static_cast<size_t>(c - 1)]); };
    switch (field.width) {
    case FieldWidth::Byte:
        return Position::hexPairValue(cell(field.firstCell));
    case FieldWidth::Word:
        return Position::wordValue(cell(field.firstCell), cell(field.firstCell + 1));
    case FieldWidth::Bytes4:
        break;
    }
    return std::nullopt;
}

bool isShortRecord(FileKind kind, int record)
{
    return kind == FileKind::Buka && record == npc::RecordCount;
}
