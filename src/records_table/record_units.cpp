/*
 * Carries out whole-record commands by making the new hex text of the entire document first and
 * writing it into the open document last. A command checks whether it may run, then works on a
 * copy of the document or, for a paste, on its CSV dump. For pastes and moves the new text then
 * goes through offerHandOvers, which may rewrite byte 19 of the records that point at moved ones.
 * commitAndShow is the one place that stores the result and moves the main window to a record.
 * Refusals return before it, so they leave the document's slots as they were.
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

QString tr(const char* text)
{
    return language::translate("RecordsWindow", text);
}

// An empty record as slot text: 32 bytes at two hex digits each make 64 zeros. Clearing writes it
// and duplicating looks for it, so both agree on what empty means.
const QString ZeroRecord = QString(64, u'0');

// The document's text made again from its header (Buka) and slots.
QString joined(const NpcDocument& document)
{
    // The header text stands before the first slot in a Buka document only; other kinds begin with
    // record 1.
    QString hex = document.Kind == FileKind::Buka ? HeaderText : QString();
    for (const QString& slot : document.RecordHex)
        hex += slot;
    return hex;
}

// Splits a text into records again. The text and the kind must both be set before Old_Data, which
// takes no arguments and has only the document's own fields to work from.
NpcDocument documentOfHex(const QString& hex, FileKind kind)
{
    NpcDocument d;
    d.NpcFile = hex;
    d.Kind = kind;
    d.Old_Data();
    return d;
}

// The first check of the commands that change records. An empty string means go ahead; anything
// else is the reason the command hands back unchanged.
QString commandRefusal(const Corvane& corvane)
{
    if (!corvane.Enabled)
        return tr("Another window has the editor now");
    if (!corvane.hasDocument())
        return tr("No document is open");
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
    // The new slots, then the named record's cells committed over them: the change of the
    // bytes is one step of the history, whatever records it touched.
    const NpcDocument target = documentOfHex(hex, corvane.Document.Kind);
    // A reference, not a copy: the assignments below change the open document itself.
    OpenDocument& document = corvane.Document;
    const QString before = document.NpcFile;
    document.RecordHex = target.RecordHex;
    document.NpcFile = before; // until the commit makes it again
    document.ShownRecord = record;
    document.commitCells(target.cellsOfRecord(record));
    // No record is shown now: the cells' texts are the old record's and go nowhere.
    document.ShownRecord = 0;
    // When the slider already stands on the record there is no move to make, so its change routine
    // is called directly to show the new bytes.
    if (corvane.Slider == record)
        corvane.Slider_Change();
    else
        corvane.setSlider(record);
}

// How many hand-overs of the file point at a record that `moved` moves.
int handOversTo(const NpcDocument& document, int ownCharacter, const QMap<int, int>& moved)
{
    int count = 0;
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
    // The hand-overs are looked up in the changed text, so those inside pasted rows count too. The
    // question comes before the commit, which keeps the rewritten bytes in the same history step.
    const NpcDocument changed = documentOfHex(hex, kind);
    const int count = handOversTo(changed, ownCharacter, moved);
    if (count == 0)
        return hex;
    const MessageAnswer answer = platform.message(
        MessageIcon::Question, tr("Records"),
        tr("%1 hand-overs (bytes 18-19) in this file point at records that now stand elsewhere.\n"
           "Point them at the records' new places?")
            .arg(count),
        MessageButtons::YesNo);
    return answer == MessageAnswer::Yes ? withHandOversMoved(changed, ownCharacter, moved) : hex;
}

// Puts back the quoting that a parsed row has lost, so that a comma, quote or line break inside a
// field does not split it when the dump is read again. The field a "b", c becomes "a ""b"", c".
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
    // std::unique drops only equal neighbours, so the sort must come first: 5, 2, 5 becomes 2, 5.
    std::sort(records.begin(), records.end());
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
    // 075.npc gives 75, while 256.npc and 075.old.npc give -1. No byte equals -1, so for such
    // files only 01 in byte 18 counts as the file's own character.
    return decimal::number(info.completeBaseName(), 255, decimal::LeadingZeros::Allowed).value_or(-1);
}

int ownHandOverOf(const Cells& cells, int ownCharacter)
{
    // A cell without exactly two digits has no byte to read, so the record counts as handing over
    // to nothing here.
    if (cellAt(cells, 18).size() != 2 || cellAt(cells, 19).size() != 2)
        return 0;
    const int character = byteAt(cells, 18);
    if (character != 1 && character != ownCharacter)
        return 0;
    // 06 in byte 19 names record 7 and 31 hex names record 50; 32 hex would be record 51 and gives
    // 0.
    const int record = byteAt(cells, 19) + 1; // the game counts a file's records from 0
    return inRange(record) ? record : 0;
}

QString withHandOversMoved(const NpcDocument& document, int ownCharacter, const QMap<int, int>& moved)
{
    NpcDocument changed = document;
    for (int n = 1; n <= npc::RecordCount; ++n) {
        if (isShortRecord(document.Kind, n))
            continue; // the short record is never changed here
        // Read from the untouched document and looked up once per record, so a swap such as 7 to 8
        // and 8 to 7 is not applied twice.
        const int target = ownHandOverOf(document.cellsOfRecord(n), ownCharacter);
        if (!moved.contains(target))
            continue;
        QString& slot = changed.RecordHex[static_cast<size_t>(n - 1)];
        // Byte 19 has 18 bytes before it, so its digits start at 2 * 18 = 36. For a record moved
        // from 7 to 9, 06 becomes 08. Byte 18 stays, as the character is the same.
        slot.replace(2 * 18, 2, Position::byteHex(moved.value(target) - 1));
    }
    return joined(changed);
}

QString pasteRecordRows(Corvane& corvane, Platform& platform, int first, const QString& csv)
{
    if (QString why = commandRefusal(corvane); !why.isEmpty())
        return why;
    if (!inRange(first))
        return tr("No such record");
    const CsvRows parsed = parseCsvRows(csv);
    if (!parsed.error.isEmpty())
        return tr("The clipboard holds no records: %1").arg(parsed.error);
    QList<CsvRow> rows = parsed.rows;
    // Only a first row equal to the dump's header in every field is dropped; any other first row
    // is taken as a record.
    if (!rows.isEmpty() && rows.front().fields == csvHeaderLine().split(u','))
        rows.removeFirst();
    if (rows.isEmpty())
        return tr("The clipboard holds no records (rows of the CSV dump)");
    // Two rows from record 49 end at 50 and fit; three would end at 51, and then none is pasted.
    if (first + rows.size() - 1 > npc::RecordCount)
        return tr("%1 records from record %2 on go past record 50").arg(rows.size()).arg(first);

    // The rows take the places of the document's own in its dump, which the tool then reads.
    const OpenDocument& document = corvane.Document;
    QStringList lines = recordsCsvLines(document);
    QMap<int, int> moved;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int target = first + static_cast<int>(i);
        QStringList fields = rows[i].fields;
        if (fields.isEmpty())
            continue;
        // The row's first field is the record it was copied from. A row without a number in 1..50
        // there, or one returning to its own place, moves nothing. If two rows name the same
        // origin, the later one decides where its hand-overs go.
        if (const auto origin = decimal::number(fields.front(), npc::RecordCount); origin && *origin >= 1 && *origin != target)
            moved.insert(*origin, target);
        // The row takes the number of its new place, so the dump's numbering agrees with its line
        // order.
        fields.front() = QString::number(target);
        lines[target] = csvLine(fields);
    }
    // The whole dump is built at once, so one bad row refuses the entire paste before the document
    // is touched.
    const BuiltFile built = buildFromCsv((lines.join(u'\n') + u'\n').toUtf8(), document.Kind);
    if (!built.ok())
        return tr("Not pasted: %1").arg(built.error);
    const QString hex = offerHandOvers(platform, bytesToHex(built.bytes), document.Kind,
                                       ownCharacterOf(document.fileName()), moved);
    commitAndShow(corvane, hex, first);
    return {};
}

QString duplicateRecord(Corvane& corvane, int record)
{
    if (QString why = commandRefusal(corvane); !why.isEmpty())
        return why;
    if (!inRange(record))
        return tr("No such record");
    NpcDocument copy = corvane.Document;
    if (isShortRecord(copy.Kind, record))
        return tr("The short last record of a Buka file is not edited");
    // The search runs downwards only and does not wrap round, so record 50 never finds a place.
    for (int n = record + 1; n <= npc::RecordCount; ++n) {
        if (isShortRecord(copy.Kind, n) || copy.slot(n) != ZeroRecord)
            continue;
        copy.RecordHex[static_cast<size_t>(n - 1)] = copy.slot(record);
        commitAndShow(corvane, joined(copy), n);
        return {};
    }
    return tr("No empty record after record %1").arg(record);
}

QString clearRecords(Corvane& corvane, const QList<int>& records)
{
    if (QString why = commandRefusal(corvane); !why.isEmpty())
        return why;
    // The records are cleared in a copy, so a bad number later in the list leaves the document
    // whole: 3 and 51 together clear nothing.
    NpcDocument copy = corvane.Document;
    for (int record : records) {
        if (!inRange(record))
            return tr("No such record");
        if (isShortRecord(copy.Kind, record))
            return tr("The short last record of a Buka file is not edited");
        copy.RecordHex[static_cast<size_t>(record - 1)] = ZeroRecord;
    }
    // An empty list counts as done; going on would call front() on it.
    if (records.isEmpty())
        return {};
    commitAndShow(corvane, joined(copy), records.front());
    return {};
}

QString cutRecords(Corvane& corvane, const QList<int>& records, QString& rows)
{
    // The rows must be taken before the clearing, which wipes the bytes they are made from.
    QString cut = recordRowsCsv(corvane.Document, records);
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
        return tr("No record to swap with");
    NpcDocument copy = corvane.Document;
    if (isShortRecord(copy.Kind, record) || isShortRecord(copy.Kind, other))
        return tr("The short last record of a Buka file is not edited");
    std::swap(copy.RecordHex[static_cast<size_t>(record - 1)], copy.RecordHex[static_cast<size_t>(other - 1)]);
    // Both records change places, so hand-overs to either one have to follow: moving 7 down maps 7
    // to 8 and 8 to 7.
    const QMap<int, int> moved = {{record, other}, {other, record}};
    const QString hex = offerHandOvers(platform, joined(copy), copy.Kind, ownCharacterOf(corvane.Document.fileName()), moved);
    commitAndShow(corvane, hex, other);
    return {};
}
