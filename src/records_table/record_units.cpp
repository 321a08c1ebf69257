/*
 * Changes whole records by building the hex text of the complete document and handing it to
 * commitAndShow, so a command makes one step of history however many records it touches. A command
 * checks for a refusal first, then works on a copy of the records or of their CSV lines, so a
 * reason returned midway leaves the document as it was. Paste and move also send the new text
 * through offerHandOvers, which can rewrite bytes 18-19 before the commit. The document numbers
 * records from 1, while RecordHex and byte 19 count from 0, hence the steps of one between them.
 */
#include "records_table/record_units.h"

#include "document/decimal_number.h"
#include "document/hex.h"
#include "editor/corvane.h"
#include "formats/csv_rows.h"
#include "formats/script_text.h"
#include "language/language.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The texts passed here hold three plural forms split by "|", with %n for the count.
QString trCount(const char* text, qsizetype n)
{
    return language::translateCount("RecordsWindow", text, n);
}

// A full record of 32 zero bytes as 64 hex digits. The short record of a Buka file has fewer
// bytes, so callers test isShortRecord before they write this into a slot or compare a slot with
// it.
const QString ZeroRecord = QString(64, u'0');

// The document's text made again from its header (Buka) and slots.
QString joined(const NpcDocument& document)
{
    QString hex = document.Kind == FileKind::Buka ? HeaderText : QString();
    for (const QString& slot : document.RecordHex)
        hex += slot;
    return hex;
}

// The text and the kind are set before Old_Data runs, and the result can then be read record by
// record, which handOversTo and withHandOversMoved need.
NpcDocument documentOfHex(const QString& hex, FileKind kind)
{
    NpcDocument d;
    d.NpcFile = hex;
    d.Kind = kind;
    d.Old_Data();
    return d;
}

// An empty result means the command may go on. The commands that change records call this before
// they read or copy anything they will commit.
QString commandRefusal(const Corvane& corvane)
{
    if (!corvane.Enabled)
        return language::translate("RecordsWindow", "Редактор сейчас занят другим окном");
    if (!corvane.hasDocument())
        return language::translate("RecordsWindow", "Документ не открыт");
    return {};
}

bool inRange(int record)
{
    return record >= 1 && record <= npc::RecordCount;
}

// The new text as one step that names `record`, which the main window then shows.
void commitAndShow(Corvane& corvane, const QString& hex, int record)
{
    corvane.Read_From_File(); // the shown record's cells first, as every record change does
    // The document takes the text as one step of its history, whatever records it touched.
    // No record is shown then: the cells' texts are the old record's and go nowhere.
    corvane.Document.applyText(hex, record);
    // The record to show may be the one already shown, with its place unchanged but its bytes new,
    // so the display is then refreshed directly. Either way this comes after applyText, so that
    // the cells are filled from the new text.
    if (corvane.Slider == record)
        corvane.Slider_Change();
    else
        corvane.setSlider(record);
}

// How many hand-overs of the file point at a record that `moved` moves.
int handOversTo(const NpcDocument& document, int ownCharacter, const QMap<int, int>& moved)
{
    int count = 0;
    // A record that hands over to none of this file gives 0, which is no key of `moved`. The short
    // record is passed over as in withHandOversMoved, so the number the user is told equals the
    // number of records rewritten.
    for (int n = 1; n <= npc::RecordCount; ++n)
        if (!isShortRecord(document.Kind, n) && moved.contains(ownHandOverOf(document.cellsOfRecord(n), ownCharacter)))
            ++count;
    return count;
}

// `hex` with its hand-overs following the moved records when the user wants them to.
QString offerHandOvers(Platform& platform, const QString& hex, FileKind kind, int ownCharacter, const QMap<int, int>& moved)
{
    if (moved.isEmpty())
        return hex;
    // The hand-overs are counted in the new text, not in the open document, so those inside
    // freshly pasted rows count too and those in overwritten records do not.
    const NpcDocument changed = documentOfHex(hex, kind);
    const int count = handOversTo(changed, ownCharacter, moved);
    if (count == 0)
        return hex;
    const MessageAnswer answer = platform.message(
        MessageIcon::Question, language::translate("RecordsWindow", "Записи"),
        trCount(QT_TRANSLATE_N_NOOP("RecordsWindow",
                                    "%n передача управления (байты 18-19) в этом файле указывает на запись, "
                                    "которая теперь стоит на другом месте.\nНаправить её на новое место записи?|"
                                    "%n передачи управления (байты 18-19) в этом файле указывают на записи, "
                                    "которые теперь стоят на других местах.\nНаправить их на новые места записей?|"
                                    "%n передач управления (байты 18-19) в этом файле указывают на записи, "
                                    "которые теперь стоят на других местах.\nНаправить их на новые места записей?"),
                count),
        MessageButtons::YesNo);
    // An answer other than Yes keeps the bytes as they are, but the paste or move itself still
    // goes ahead.
    return answer == MessageAnswer::Yes ? withHandOversMoved(changed, ownCharacter, moved) : hex;
}

// Quotes a field only when a comma, quote or line break in it would split the row, doubling the
// quotes inside: a"b becomes "a""b". The list is taken by value because its fields are changed in
// place.
QString csvLine(QStringList fields)
{
    for (QString& f : fields)
        if (f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r'))
            f = u'"' + QString(f).replace(u"\""_s, u"\"\""_s) + u'"';
    return fields.join(u',');
}

} // namespace

QString recordRowsCsv(const NpcDocument& document, QList<int> records)
{
    if (!document.isLoaded())
        return {};
    std::sort(records.begin(), records.end());
    // unique drops only equal neighbours, so the sort before it is what makes each record come out
    // once.
    records.erase(std::unique(records.begin(), records.end()), records.end());
    const QStringList lines = recordsCsvLines(document);
    QString csv = lines.value(0) + u'\n';
    for (int r : records)
        if (inRange(r))
            csv += lines.value(r) + u'\n';
    return csv;
}

int ownCharacterOf(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.suffix().compare(u"npc"_s, Qt::CaseInsensitive) != 0)
        return -1;
    // Leading zeros are allowed because the names are padded: "060.npc" gives 60. A base name that
    // is no number, or one above 255, gives -1, which equals no byte value, so ownHandOverOf then
    // accepts only 01 in byte 18.
    return decimal::number(info.completeBaseName(), 255, decimal::LeadingZeros::Allowed).value_or(-1);
}

int ownHandOverOf(const Cells& cells, int ownCharacter)
{
    // A cell that is not two characters long holds no full byte, so the pair names no record.
    if (cellAt(cells, 18).size() != 2 || cellAt(cells, 19).size() != 2)
        return 0;
    const int character = byteAt(cells, 18);
    // Byte 18 is compared as a number: in 060.npc both 01 and 3C (60) mean this file, and other
    // values lead to another character or to none.
    if (character != 1 && character != ownCharacter)
        return 0;
    // Byte 19 = 00 names record 1 and 31 (49) names record 50; 32 would be record 51 and gives 0.
    const int record = byteAt(cells, 19) + 1; // the game counts a file's records from 0
    return inRange(record) ? record : 0;
}

QString withHandOversMoved(const NpcDocument& document, int ownCharacter, const QMap<int, int>& moved)
{
    NpcDocument changed = document;
    for (int n = 1; n <= npc::RecordCount; ++n) {
        if (isShortRecord(document.Kind, n))
            continue; // the short record is never changed here
        const int target = ownHandOverOf(document.cellsOfRecord(n), ownCharacter);
        if (!moved.contains(target))
            continue;
        QString& slot = changed.RecordHex[static_cast<size_t>(n - 1)];
        // Byte 19 starts at digit 36 of the slot, two digits for each of the 18 bytes before it.
        // With record 3 moved to 4, a byte 19 of 02 is read as record 3 and written back as 03.
        // Byte 18 stays as it is.
        slot.replace(2 * 18, 2, Position::byteHex(moved.value(target) - 1));
    }
    return joined(changed);
}

QString pasteRecordRows(Corvane& corvane, Platform& platform, int first, const QString& csv)
{
    if (QString why = commandRefusal(corvane); !why.isEmpty())
        return why;
    if (!inRange(first))
        return language::translate("RecordsWindow", "Нет такой записи");
    const CsvRows parsed = parseCsvRows(csv, language::Reader::Window);
    if (!parsed.error.isEmpty())
        return language::translate("RecordsWindow", "В буфере обмена нет записей: %1").arg(parsed.error);
    QList<CsvRow> rows = parsed.rows;
    // The header is recognised only when all its fields match the dump's header. A first row that
    // differs is kept and read as a record.
    if (!rows.isEmpty() && rows.front().fields == csvHeaderLine().split(u','))
        rows.removeFirst();
    // Tested after the header is taken off, so a header with no rows under it is refused as well.
    if (rows.isEmpty())
        return language::translate("RecordsWindow", "В буфере обмена нет записей (строк выгрузки CSV)");
    // The last row lands on first + rows - 1: three rows from record 48 end at 50 and fit, four
    // would need record 51 and are refused.
    if (first + rows.size() - 1 > npc::RecordCount)
        return trCount(QT_TRANSLATE_N_NOOP("RecordsWindow", "%n запись, начиная с записи %2, выходит за запись 50|"
                                                          "%n записи, начиная с записи %2, выходят за запись 50|"
                                                          "%n записей, начиная с записи %2, выходят за запись 50"),
                       rows.size())
            .arg(first);

    // The rows take the places of the document's own in its dump, which the tool then reads.
    const OpenDocument& document = corvane.Document;
    QStringList lines = recordsCsvLines(document.content());
    QMap<int, int> moved;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int target = first + static_cast<int>(i);
        QStringList fields = rows[i].fields;
        // A row without fields leaves its record alone but still takes up its place, so the rows
        // after it keep their targets.
        if (fields.isEmpty())
            continue;
        // The first field is the number of the record the row was copied from. Rows 5 and 6 pasted
        // at 10 give 5 -> 10 and 6 -> 11. A row put back on its own record moves nothing, and when
        // two rows share an origin the later one wins.
        if (const auto origin = decimal::number(fields.front(), npc::RecordCount); origin && *origin >= 1 && *origin != target)
            moved.insert(*origin, target);
        fields.front() = QString::number(target);
        lines[target] = csvLine(fields);
    }
    // The whole file is built from the merged lines, so the pasted rows pass the same checks as a
    // dump, and one bad row refuses the paste before the user is asked about hand-overs.
    const BuiltFile built = buildFromCsv((lines.join(u'\n') + u'\n').toUtf8(), document.kind(), language::Reader::Window);
    if (!built.ok())
        return language::translate("RecordsWindow", "Не вставлено: %1").arg(built.error);
    const QString hex = offerHandOvers(platform, bytesToHex(built.bytes), document.kind(),
                                       ownCharacterOf(document.fileName()), moved);
    commitAndShow(corvane, hex, first);
    return {};
}

QString duplicateRecord(Corvane& corvane, int record)
{
    if (QString why = commandRefusal(corvane); !why.isEmpty())
        return why;
    if (!inRange(record))
        return language::translate("RecordsWindow", "Нет такой записи");
    NpcDocument copy = corvane.Document.content();
    if (isShortRecord(copy.Kind, record))
        return language::translate("RecordsWindow", "Короткая последняя запись файла Buka не редактируется");
    // The search runs downwards only: with 8 in use and 9 all zero, record 7 is copied to 9. Empty
    // records above the source are not considered. No hand-over question follows, since the source
    // stays in its place.
    for (int n = record + 1; n <= npc::RecordCount; ++n) {
        if (isShortRecord(copy.Kind, n) || copy.slot(n) != ZeroRecord)
            continue;
        copy.RecordHex[static_cast<size_t>(n - 1)] = copy.slot(record);
        commitAndShow(corvane, joined(copy), n);
        return {};
    }
    return language::translate("RecordsWindow", "После записи %1 нет пустой записи").arg(record);
}

QString clearRecords(Corvane& corvane, const QList<int>& records)
{
    if (QString why = commandRefusal(corvane); !why.isEmpty())
        return why;
    NpcDocument copy = corvane.Document.content();
    // The zeros go into the copy, so a record refused late in the list also undoes the ones before
    // it.
    for (int record : records) {
        if (!inRange(record))
            return language::translate("RecordsWindow", "Нет такой записи");
        if (isShortRecord(copy.Kind, record))
            return language::translate("RecordsWindow", "Короткая последняя запись файла Buka не редактируется");
        copy.RecordHex[static_cast<size_t>(record - 1)] = ZeroRecord;
    }
    if (records.isEmpty())
        return {};
    // The record shown is the first in the caller's order, which need not be the lowest.
    commitAndShow(corvane, joined(copy), records.front());
    return {};
}

QString cutRecords(Corvane& corvane, const QList<int>& records, QString& rows)
{
    // The rows are taken before the clearing, after which they would hold only zeros.
    QString cut = recordRowsCsv(corvane.Document.content(), records);
    QString why = clearRecords(corvane, records);
    if (why.isEmpty())
        rows = std::move(cut);
    return why;
}

QString moveRecord(Corvane& corvane, Platform& platform, int record, int step)
{
    if (QString why = commandRefusal(corvane); !why.isEmpty())
        return why;
    const int other = record + step;
    // Both ends are checked, so record 1 cannot go up nor record 50 down.
    if (!inRange(record) || !inRange(other) || (step != 1 && step != -1))
        return language::translate("RecordsWindow", "Нет записи для обмена местами");
    NpcDocument copy = corvane.Document.content();
    if (isShortRecord(copy.Kind, record) || isShortRecord(copy.Kind, other))
        return language::translate("RecordsWindow", "Короткая последняя запись файла Buka не редактируется");
    std::swap(copy.RecordHex[static_cast<size_t>(record - 1)], copy.RecordHex[static_cast<size_t>(other - 1)]);
    // A swap moves two records, so hand-overs to either one have to follow.
    const QMap<int, int> moved = {{record, other}, {other, record}};
    const QString hex = offerHandOvers(platform, joined(copy), copy.Kind, ownCharacterOf(corvane.Document.fileName()), moved);
    // The moved record is shown at its new place, so repeated moves can carry the same record
    // along.
    commitAndShow(corvane, hex, other);
    return {};
}
