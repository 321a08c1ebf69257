#include "folder/folder_queries.h"

#include "tables/engine_triggers.h"

#include "document/npc_record.h"

#include "folder/folder_files.h"
#include "language/language.h"
#include "semantics/readings.h"
#include "semantics/record_check.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace folder {

namespace {

// Field indices in Fields.
constexpr int Bytes03_04 = 1;
constexpr int Bytes05_06 = 2;
constexpr int Bytes07_08 = 3;
constexpr int Byte09 = 4;
constexpr int Byte12 = 7;
constexpr int Byte14 = 9;
constexpr int Byte16 = 11;
constexpr int Byte17 = 12;
constexpr int Byte18 = 13;
// Byte 18's two values that name no file: the closest merc who sees the NPC, and the NPC itself.
constexpr int ClosestMerc = 0;
constexpr int ItSelf = 1;
constexpr int Byte19 = 14;
constexpr int Bytes21_22 = 16;
constexpr int Bytes23_24 = 17;
constexpr int Bytes27_28 = 19;
constexpr int Bytes29_32 = 20;

bool isSearchable(int field)
{
    // Bytes 29-32 are left out because fieldValue() reads one word or one byte, and this test is
    // what keeps that field away from it.
    return field >= 0 && field < FieldCount && field != Bytes29_32;
}

// The field's number in a record (never called for bytes 29-32).
int fieldValue(const NpcRecord& record, int field)
{
    const Field& f = Fields[static_cast<size_t>(field)];
    return f.width == FieldWidth::Word ? wordAt(record, f.firstCell) : byteAt(record, f.firstCell);
}

} // namespace

QList<int> criterionFields(const Criterion& criterion)
{
    switch (criterion.kind) {
    case CriterionKind::Item:
        return {Bytes03_04, Bytes23_24};
    case CriterionKind::Fact:
        return {Bytes05_06, Bytes07_08, Bytes21_22};
    case CriterionKind::Quest:
        return {Byte09, Byte16, Byte17};
    case CriterionKind::Npc:
        return {Byte18};
    case CriterionKind::Message:
        return {Byte14};
    case CriterionKind::Approach:
        return {Byte12};
    case CriterionKind::Action:
        return {Bytes27_28};
    case CriterionKind::Field:
        if (isSearchable(criterion.field))
            return {criterion.field};
        break;
    }
    // Reached by a Field criterion that cannot be searched. The empty list makes criterionLimit()
    // give -1 and findInRecords() find nothing.
    return {};
}

int criterionLimit(const Criterion& criterion)
{
    const QList<int> fields = criterionFields(criterion);
    if (fields.isEmpty())
        return -1;
    // The fields of one criterion are all words or all bytes.
    return Fields[static_cast<size_t>(fields.front())].width == FieldWidth::Word ? 0xFFFF : 0xFF;
}

bool criterionMatches(const Criterion& criterion, int field, int value)
{
    if (value == criterion.value)
        return true;
    // Quest 5 is also met by 105 and 205 in byte 9, but not in bytes 16 and 17. The bounds keep
    // other values from matching by accident: without the lower one, -1 would match 99 and 199,
    // and without the upper one, 30 would match 130.
    return criterion.kind == CriterionKind::Quest && field == Byte09 && criterion.value >= 0
           && criterion.value <= LastQuest && (value == 100 + criterion.value || value == 200 + criterion.value);
}

QList<FolderResult> findInRecords(const QString& file, QByteArrayView bytes, const Criterion& criterion)
{
    QList<FolderResult> results;
    const QList<int> fields = criterionFields(criterion);
    if (fields.isEmpty() || bytes.size() != npc::FileSize)
        return results;
    const NpcFileView view(bytes);
    for (int n = 1; n <= npc::RecordCount; ++n) {
        const NpcRecord record = view.record(n);
        if (isEmptyRecord(record))
            continue;
        // One record can give several results: an item held in both bytes 03-04 and 23-24 is
        // listed twice, once per field.
        for (const int field : fields) {
            if (criterionMatches(criterion, field, fieldValue(record, field)))
                results.append({file, n, field, fieldReading(field, record)});
        }
    }
    return results;
}

namespace {

// The field's reading as the pool holds it: written into a buffer of its own, then looked up.
QString pooledReading(TextPool& pool, int field, const NpcRecord& record)
{
    thread_local Utf16Text scratch;
    scratch.clear();
    writeFieldReading(scratch, field, record);
    return pool.shared(QStringView(scratch.data(), scratch.size()));
}

} // namespace

QString TextPool::shared(QStringView text)
{
    const auto found = texts_.find(text);
    if (found != texts_.end())
        return *found;
    return *texts_.insert(text.toString()).first;
}

// A value the game cannot use stops or breaks it where the engine indexes a table with it: a
// quest (byte 9: NPCConsiderQuote throws; bytes 16, 17: StartQuest and EndQuest write past
// their table), a record (byte 19) or a fact set (bytes 21-22: SetFactTrue writes past it).
Severity severityOf(const FolderResult& result)
{
    if (result.severity != Severity::None)
        return result.severity;
    switch (result.field) {
    case Byte09:
    case Byte16:
    case Byte17:
    case Byte19:
    case Bytes21_22: return Severity::Error;
    default: return Severity::Warning;
    }
}

QList<FolderResult> checkRecords(const QString& file, QByteArrayView bytes, CheckTexts texts, TextPool* pool)
{
    QList<FolderResult> results;
    if (bytes.size() != npc::FileSize)
        return results;
    // Straight from the bytes: no cell texts to make and parse again.
    const NpcFileView view(bytes);
    results.reserve(npc::RecordCount); // a file with findings mostly has a few a record
    for (int n = 1; n <= npc::RecordCount; ++n) {
        const NpcRecord record = view.record(n);
        if (record.presentBytesZero())
            continue; // the check has nothing to say about an empty record
        for (const int field : unusableFields(record, view.kind())) {
            QString reading;
            if (texts == CheckTexts::Made)
                reading = pool ? pooledReading(*pool, field, record) : fieldReading(field, record);
            results.append({file, n, field, std::move(reading)});
        }
    }
    return results;
}

const std::function<bool(int profile, int record)>& engineCalls()
{
    static const std::function<bool(int, int)> calls = [](int profile, int record) {
        return GameCodes::engineFiresRecord(profile, record);
    };
    return calls;
}

QString missingTargetText(int npc, language::Reader reader)
{
    const auto make = [&] {
        const QString text = reader == language::Reader::Tool
                                 ? u"no %1 in this folder"_s
                                 : language::translate("FolderQueries", "В этой папке нет файла %1");
        return text.arg(npcFileName(npc));
    };
    if (npc < 0 || npc > 255)
        return make();
    // A folder without a character's file names it again and again: each text made once per
    // reader and language (and thread), then shared.
    struct Made {
        int language = -1;
        std::array<QString, 256> texts;
    };
    thread_local std::array<Made, 2> madeFor;
    Made& made = madeFor[reader == language::Reader::Tool ? 0 : 1];
    const int language = reader == language::Reader::Tool ? 0 : language::languageIndex();
    if (made.language != language) {
        made = Made();
        made.language = language;
    }
    QString& text = made.texts[static_cast<std::size_t>(npc)];
    if (text.isNull())
        text = make();
    return text;
}

QString emptyTargetText(int npc, int targetRecord, language::Reader reader)
{
    // Byte 19 counts records from 0; the line names the record as everything else does.
    const QString text = reader == language::Reader::Tool
                             ? u"Record #%1 of %2 is empty"_s
                             : language::translate("FolderQueries", "Пустая запись: Record #%1 файла %2");
    return text.arg(QString::number(targetRecord + 1), npcFileName(npc));
}

QString emptyOwnRecordText(int targetRecord, language::Reader reader)
{
    const QString text = reader == language::Reader::Tool
                             ? u"Record #%1 of this file is empty"_s
                             : language::translate("FolderQueries", "Пустая запись: Record #%1 этого файла");
    return text.arg(QString::number(targetRecord + 1));
}

QList<FolderResult> linksOfRecords(const QString& file, QByteArrayView bytes, const TargetLookup& target,
                                   language::Reader reader)
{
    QList<FolderResult> results;
    if (bytes.size() != npc::FileSize)
        return results;
    const NpcFileView view(bytes);
    for (int n = 1; n <= npc::RecordCount; ++n) {
        const NpcRecord record = view.record(n);
        if (isEmptyRecord(record))
            continue;
        const int npc = byteAt(record, Fields[Byte18].firstCell);
        if (npc > LastNpc)
            continue; // FF hands control nowhere; 170..254 is for check to report
        if (npc == ClosestMerc)
            continue; // the merc who sees the NPC says a phrase of its own: no file to look for
        if (npc == ItSelf) {
            // The character's own script goes on: the landing record is in this file.
            const int r = byteAt(record, Fields[Byte19].firstCell);
            if (r < npc::RecordCount && isEmptyRecord(view.record(r + 1)))
                results.append({file, n, Byte19, emptyOwnRecordText(r, reader)});
            continue;
        }
        const LinkTarget landing = target(npc);
        if (!landing.exists) {
            results.append({file, n, Byte18, missingTargetText(npc, reader)});
            continue;
        }
        const int r = byteAt(record, Fields[Byte19].firstCell);
        if (r >= npc::RecordCount || !landing.bytes)
            continue; // FF names no record; 50..254 is for check to report
        if (landing.bytes->size() == npc::FileSize && isEmptyRecord(NpcFileView(*landing.bytes).record(r + 1)))
            results.append({file, n, Byte19, emptyTargetText(npc, r, reader)});
    }
    return results;
}

} // namespace folder
