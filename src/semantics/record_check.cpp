#include "semantics/record_check.h"

#include "document/hex.h"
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

bool presentBytesAreZero(const Cells& cells)
{
    for (const QString& c : cells)
        if (!c.isEmpty() && c != QStringView(u"00"))
            return false;
    return true;
}

} // namespace

QList<int> unusableFields(const Cells& cells, FileKind kind)
{
    QList<int> found;
    if (presentBytesAreZero(cells))
        return found;

    const auto byteAt = [&](int b) { return Position::hexPairValue(cells[static_cast<size_t>(b - 1)]); };
    const auto wordAt = [&](int b) { return byteAt(b) + 256 * byteAt(b + 1); };

    for (int i = 0; i < FieldCount; ++i) {
        const Field& field = Fields[static_cast<size_t>(i)];
        const int b = field.firstCell;
        bool unusable = false;
        switch (b) {
        case 1: {
            const int v = wordAt(b);
            unusable = v != 0 && v != 2 && v != 4;
            break;
        }
        case 5:
        case 7:
        case 21:
            unusable = triggerOutOfRange(wordAt(b));
            break;
        case 9: {
            const int v = byteAt(b);
            unusable = questOutOfRange(v) && !inRange(v, 100, 129) && !inRange(v, 200, 229);
            break;
        }
        case 10:
            unusable = byteAt(b) == NoneByte;
            break;
        case 11:
            unusable = byteAt(b) == 0;
            break;
        case 13:
            unusable = inRange(byteAt(b), 101, 254);
            break;
        case 15:
            unusable = byteAt(14) == NoneByte ? byteAt(b) != 1 : byteAt(b) == 0;
            break;
        case 16:
        case 17:
            unusable = questOutOfRange(byteAt(b));
            break;
        case 18:
            unusable = inRange(byteAt(b), 170, 254);
            break;
        case 19:
            unusable = inRange(byteAt(b), 50, 254);
            break;
        case 20:
            unusable = byteAt(b) != 0;
            break;
        case 29:
            unusable = kind == FileKind::Ja2Ub
                       && (byteAt(29) != 0 || byteAt(30) != 0 || byteAt(31) != 0 || byteAt(32) != 0);
            break;
        default: // bytes 3-4, 12, 14, 23-24, 25-26, 27-28: every value has a use
            break;
        }
        if (unusable)
            found.append(i);
    }
    return found;
}
