#include "semantics/record_check.h"

#include "semantics/field_table.h"

namespace {

constexpr int NoneByte = 0xFF;
constexpr int NoneWord = 0xFFFF;

bool inRange(int v, int low, int high)
{
    return v >= low && v <= high;
}

bool questOutOfRange(int v)
{
    return inRange(v, 30, 254);
}

bool triggerOutOfRange(int v)
{
    return inRange(v, 500, NoneWord - 1);
}

} // namespace

QList<int> unusableFields(const Cells& cells, FileKind kind)
{
    return unusableFields(recordOfCells(cells), kind);
}

QList<int> unusableFields(const NpcRecord& record, FileKind kind)
{
    QList<int> found;
    if (record.presentBytesZero())
        return found;

    const auto byteOf = [&](int b) { return record.byte(b); };
    const auto wordOf = [&](int b) { return record.word(b); };

    for (int i = 0; i < FieldCount; ++i) {
        const Field& field = Fields[static_cast<size_t>(i)];
        const int b = field.firstCell;
        bool unusable = false;
        switch (b) {
        case 1: {
            const int v = wordOf(b);
            unusable = v != 0 && v != 2 && v != 4;
            break;
        }
        case 5:
        case 7:
        case 21:
            unusable = triggerOutOfRange(wordOf(b));
            break;
        case 9: {
            const int v = byteOf(b);
            unusable = questOutOfRange(v) && !inRange(v, 100, 129) && !inRange(v, 200, 229);
            break;
        }
        case 10:
            unusable = byteOf(b) == NoneByte;
            break;
        case 11:
            unusable = byteOf(b) == 0;
            break;
        case 13:
            unusable = inRange(byteOf(b), 101, 254);
            break;
        case 15:
            unusable = byteOf(14) == NoneByte ? byteOf(b) != 1 : byteOf(b) == 0;
            break;
        case 16:
        case 17:
            unusable = questOutOfRange(byteOf(b));
            break;
        case 18:
            unusable = inRange(byteOf(b), 170, 254);
            break;
        case 19:
            unusable = inRange(byteOf(b), 50, 254);
            break;
        case 20:
            unusable = byteOf(b) != 0;
            break;
        case 29:
            unusable = kind == FileKind::Ja2Ub
                       && (byteOf(29) != 0 || byteOf(30) != 0 || byteOf(31) != 0 || byteOf(32) != 0);
            break;
        default: // bytes 3-4, 12, 14, 23-24, 25-26, 27-28: every value has a use
            break;
        }
        if (unusable)
            found.append(i);
    }
    return found;
}
