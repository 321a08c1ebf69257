/*
 * Compares two files record by record and returns a tab-separated line for each difference, so two
 * equal files of one kind give an empty list. Both sides are turned into cells and compared as
 * text: field by field as a rule, but the 28 common bytes at once when either side holds the short
 * record. A reading is taken from B's cells alone.
 */
#include "formats/file_diff.h"

#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "semantics/record_text.h"
#include "formats/script_text.h"

using namespace Qt::StringLiterals;

namespace {

// Bytes 29-32 of a record that has them, when one of them is not 00; empty otherwise.
QString reservedBytesText(const NpcDocument& document, int record, const Cells& cells)
{
    if (isShortRecord(document.Kind, record))
        return QString();
    const QString text = joinedCells(cells, npc::ShortRecordBytes + 1, npc::RecordBytes);
    return text == u"00 00 00 00" ? QString() : text;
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
            // The 28 bytes that both kinds have, side by side; a long record's bytes 29-32 apart,
            // when they hold something, against nothing on the short side.
            const QString bytesA = joinedCells(cellsA, 1, npc::ShortRecordBytes);
            const QString bytesB = joinedCells(cellsB, 1, npc::ShortRecordBytes);
            if (bytesA != bytesB)
                lines.append(record + u'\t' + QString::number(npc::ShortRecordBytes) + u" bytes\t"_s + bytesA
                             + u'\t' + bytesB + u'\t');
            const QString reservedA = reservedBytesText(a, n, cellsA);
            const QString reservedB = reservedBytesText(b, n, cellsB);
            // Both texts are empty for two short records, and also for a short record beside a
            // long one whose last four bytes are zero, so neither pair gives a line.
            if (reservedA != reservedB)
                lines.append(record + u'\t' + Fields[FieldCount - 1].headingText() + u'\t' + reservedA + u'\t'
                             + reservedB + u'\t');
            // The field loop must not run for this pair: it would repeat the 28 bytes just
            // compared, and its last field covers bytes 29-32, which a short side lacks.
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
