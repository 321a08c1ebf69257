#include "formats/file_diff.h"

#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "semantics/record_text.h"
#include "formats/script_text.h"

using namespace Qt::StringLiterals;

namespace {

QString recordBytesText(const NpcDocument& document, int record, const Cells& cells)
{
    const int count = isShortRecord(document.Kind, record) ? npc::ShortRecordBytes : npc::RecordBytes;
    return joinedCells(cells, 1, count);
}

} // namespace

QStringList fileDiffLines(const NpcDocument& a, const NpcDocument& b)
{
    QStringList lines;
    if (a.Kind != b.Kind)
        lines.append(u"Kind\t"_s + fileKindId(a.Kind) + u'\t' + fileKindId(b.Kind));
    for (int n = 1; n <= npc::RecordCount; ++n) {
        const QString record = u"Record #"_s + QString::number(n);
        const Cells cellsA = a.cellsOfRecord(n);
        const Cells cellsB = b.cellsOfRecord(n);
        if (isShortRecord(a.Kind, n) || isShortRecord(b.Kind, n)) {
            const QString bytesA = recordBytesText(a, n, cellsA);
            const QString bytesB = recordBytesText(b, n, cellsB);
            if (bytesA != bytesB)
                lines.append(record + u'\t' + QString::number(npc::ShortRecordBytes) + u" bytes\t"_s + bytesA
                             + u'\t' + bytesB + u'\t');
            continue;
        }
        for (int i = 0; i < FieldCount; ++i) {
            const Field& field = Fields[static_cast<size_t>(i)];
            const QString bytesA = fieldBytesText(field, cellsA);
            const QString bytesB = fieldBytesText(field, cellsB);
            if (bytesA != bytesB)
                lines.append(record + u'\t' + field.headingText() + u'\t' + bytesA + u'\t' + bytesB + u'\t'
                             + fieldReading(i, cellsB));
        }
    }
    return lines;
}
