#include "cli/folder_commands.h"

#include "cli/commands.h"
#include "folder/folder_scan.h"
#include "document/error_text.h"
#include "language/language.h"
#include "text/json_writer.h"
#include "text/text_out.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

using folder::Criterion;
using folder::CriterionKind;
using folder::FolderResult;
using folder::FolderScan;
using folder::ReadFailure;
using folder::ScanStep;

// Shared by findOptions, which declares it, and criterionOf, which looks it up, so the two agree
// on its name.
const QCommandLineOption ValueOption(u"value"_s, u"The value to find in the field of --field."_s, u"N"_s);

QString optionText(const folder::CriterionName& name)
{
    return u"--"_s + QString::fromUtf16(name.option);
}

// The criterion's own option (--field for Field).
QCommandLineOption criterionOption(const folder::CriterionName& name)
{
    const QString option = QString::fromUtf16(name.option);
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a new kind. Field leaves the switch for the return below it.
    switch (name.kind) {
    case CriterionKind::Item:
        return {option, u"An item: bytes 03-04 and 23-24."_s, u"N"_s};
    case CriterionKind::Fact:
        return {option, u"A fact (trigger): bytes 05-06, 07-08 and 21-22."_s, u"N"_s};
    case CriterionKind::Quest:
        return {option,
                u"A quest: byte 09 (also as 100+N and 200+N when N <= 29), bytes 16 and 17."_s,
                u"N"_s};
    case CriterionKind::Npc:
        return {option, u"An NPC that control passes to: byte 18."_s, u"N"_s};
    case CriterionKind::Message:
        return {option, u"A message: byte 14."_s, u"N"_s};
    case CriterionKind::Approach:
        return {option, u"An approach code: byte 12."_s, u"N"_s};
    case CriterionKind::Action:
        return {option, u"An action code: bytes 27-28."_s, u"N"_s};
    case CriterionKind::Field:
        break;
    }
    return {option, u"One field by its heading (\"Byte 09\", \"Bytes 21-22\"); needs --value."_s, u"HEADING"_s};
}

// "Неверный размер файла" and friends for a file; a folder gets its own line. In the language
// of the texts, as the lines of the results are.
QString failureText(const ReadFailure& failure)
{
    if (failure.isFolder)
        return language::translate("ToolErrors", "%1: не удалось прочитать папку").arg(failure.path);
    if (failure.status == ReadStatus::WrongSize && failure.errorString.isEmpty())
        return wrongSizeText(failure.path);
    return language::translate("ToolErrors", "%1: не удалось прочитать файл: %2")
        .arg(failure.path,
             failure.errorString.isEmpty() ? Position::errorText(Position::ErrorCode::ReadFailed)
                                           : Position::reasonText(failure.errorString));
}

// Runs the scan, printing each file's lines as it goes; `line` writes one result's line into
// UTF-8 output, given the file's name as printed (UTF-8) and the step. The lines are handed to
// standard output a block at a time, and before any other output. Returns whether anything
// was found and whether anything failed.
struct Outcome {
    // Both flags can be set by one run; the commands test failed first.
    bool found = false;
    bool failed = false;
};

template <typename Line>
Outcome runScan(FolderScan scan, Console& console, Line line)
{
    Outcome outcome;
    Utf8Text out;
    const auto flush = [&] {
        if (out.size() != 0)
            console.write(out.view());
        out.clear();
    };
    while (!scan.atEnd()) {
        const ScanStep step = scan.next();
        if (!step.failures.isEmpty())
            flush();
        for (const ReadFailure& failure : step.failures) {
            if (failure.isLeftover) {
                // A find, not a failure: the file beside it was read (or reported) on its own.
                outcome.found = true;
                if (failure.isOldCopy)
                    console.line(printableLine(failure.path) + u": a copy of the old content of "_s
                                 + printableLine(failure.errorString) + u", kept by a save that did not finish"_s);
                else
                    console.line(printableLine(failure.path) + u": a temporary file left by a save of "_s
                                 + printableLine(failure.errorString) + u" that did not finish"_s);
                continue;
            }
            outcome.failed = true;
            console.error(failureText(failure));
        }
        // The lines of one file name it alike: escaped (where it needs it) once.
        QString shownOf;
        QByteArray file;
        for (const FolderResult& result : step.results) {
            outcome.found = true;
            if (file.isEmpty() || result.file != shownOf) {
                shownOf = result.file;
                file = printableLine(result.file).toUtf8();
            }
            line(out, file, result, step);
        }
        if (out.size() >= 64 * 1024)
            flush();
    }
    flush();
    return outcome;
}

// The fixed parts of a result's line for one separator: "<sep>Record #" and, per field,
// "<sep>HEADING<sep>" (the headings are ASCII), each made once.
struct LineParts {
    QByteArray record;
    std::array<QByteArray, FieldCount> field;

    explicit LineParts(const char* separator) : record(QByteArray(separator) + "Record #")
    {
        for (int f = 0; f < FieldCount; ++f) {
            QByteArray& part = field[static_cast<size_t>(f)];
            part = separator;
            for (const char16_t* c = Fields[static_cast<size_t>(f)].heading; *c != 0; ++c)
                part.append(static_cast<char>(*c));
            part.append(separator);
        }
    }
};

// "FILE<sep>Record #N<sep>HEADING<sep>TEXT"; `file` as printed. A result without a text
// (check's, made with CheckTexts::Left) has its reading written from the step's bytes.
void resultLine(Utf8Text& out, QByteArrayView file, const FolderResult& result, const ScanStep& step,
                const LineParts& parts)
{
    out.utf8(file);
    out.utf8(parts.record);
    out.number(static_cast<unsigned>(result.record));
    out.utf8(parts.field[static_cast<size_t>(result.field)]);
    if (result.text.isEmpty() && step.bytes.size() == npc::FileSize)
        writeFieldReading(out, result.field, NpcFileView(step.bytes).record(result.record));
    else
        out.put(QStringView(result.text));
    out.ascii('\n');
}

// The lines of check and links: "FILE: Record #N: HEADING: TEXT".
void findingLine(Utf8Text& out, QByteArrayView file, const FolderResult& result, const ScanStep& step)
{
    static const LineParts parts(": ");
    resultLine(out, file, result, step, parts);
}

// check --json: one array of findings, each {"file", "record", "field", "severity", "text"};
// a temporary file left by a save is a warning of its own with a null record and field. Files
// that cannot be read get their error lines on standard error, as without --json.
int checkJson(const QStringList& paths, Console& console)
{
    FolderScan scan = FolderScan::check(paths, folder::CheckTexts::Made);
    Utf8Text out;
    JsonWriter json(out);
    bool found = false;
    bool failed = false;
    json.beginArray();
    const auto finding = [&](QStringView file, std::optional<int> record, QStringView field, bool error,
                             QStringView text) {
        found = true;
        json.beginObject();
        json.key("file");
        json.string(file);
        json.key("record");
        if (record)
            json.number(static_cast<unsigned>(*record));
        else
            json.null();
        json.key("field");
        if (record)
            json.string(field);
        else
            json.null();
        json.key("severity");
        json.string(error ? u"error"_tp : u"warning"_tp);
        json.key("text");
        json.string(text);
        json.endObject();
    };
    while (!scan.atEnd()) {
        const ScanStep step = scan.next();
        for (const ReadFailure& failure : step.failures) {
            if (!failure.isLeftover) {
                failed = true;
                console.error(failureText(failure));
                continue;
            }
            finding(failure.path, std::nullopt, {}, false,
                    QString(u"a temporary file left by a save of "_s + failure.errorString + u" that did not finish"_s));
        }
        for (const FolderResult& result : step.results)
            finding(result.file, result.record, result.heading(),
                    folder::severityOf(result) == folder::Severity::Error, result.text);
    }
    json.endArray();
    console.write(out.view());
    if (failed)
        return ExitError;
    return found ? ExitFound : ExitOk;
}

} // namespace

const QList<QCommandLineOption>& findOptions()
{
    // Built on the first call and kept, so the returned reference stays valid. The options follow
    // the order of CriterionNames, with --value last.
    static const QList<QCommandLineOption> options = [] {
        QList<QCommandLineOption> list;
        for (const folder::CriterionName& name : folder::CriterionNames)
            list.append(criterionOption(name));
        list.append(ValueOption);
        return list;
    }();
    return options;
}

Criterion criterionOf(const QCommandLineParser& parser)
{
    QStringList given;
    Criterion criterion;
    QString valueText;
    QString valueOption;
    // Repeats count as well: "--item 5 --item 7" puts --item into the list twice and is refused
    // below. Once exactly one entry is known to be there, kind, valueText and valueOption all
    // belong to it.
    for (const folder::CriterionName& name : folder::CriterionNames) {
        const QStringList values = parser.values(QString::fromUtf16(name.option));
        for (const QString& value : values) {
            given.append(optionText(name));
            criterion.kind = name.kind;
            valueText = value;
            valueOption = optionText(name);
        }
    }
    const QString allCriteria = u"--item, --fact, --quest, --npc, --message, --approach, --action N "
                                u"or --field HEADING --value N"_s;
    if (given.isEmpty())
        throw BadArguments{u"no criterion given: one of "_s + allCriteria};
    if (given.size() > 1)
        throw BadArguments{u"one criterion only, not "_s + given.join(u", "_s)};

    const QStringList values = parser.values(ValueOption);
    if (criterion.kind == CriterionKind::Field) {
        // For --field the text collected so far is the heading, not a number. It is resolved to a
        // field index first, and a negative index is refused before criterionFields sees the
        // criterion.
        criterion.field = fieldIndexOfHeading(valueText);
        if (criterion.field < 0)
            throw BadArguments{u"--field takes a field heading (\"Bytes 01-02\", \"Byte 09\", ... \"Bytes 27-28\"), not "_s
                               + quoted(valueText)};
        if (folder::criterionFields(criterion).isEmpty())
            throw BadArguments{quoted(valueText) + u" is never read as a number and cannot be searched"_s};
        if (values.size() != 1)
            throw BadArguments{u"--field needs one --value N"_s};
        // From here on the text and the option name are those of --value, so the number check
        // below serves --field and the other criteria alike, and its message names the option that
        // held the number.
        valueText = values.front();
        valueOption = u"--value"_s;
    } else if (!values.isEmpty()) {
        throw BadArguments{u"--value goes with --field only"_s};
    }

    // Asked for once kind and field are both set. The limit itself is allowed: were it 255, 255
    // would pass and 256 be refused.
    const int limit = folder::criterionLimit(criterion);
    const std::optional<int> value = parseNumber(valueText);
    if (!value || *value > limit)
        throw BadArguments{valueOption + u" takes a number 0.."_s + QString::number(limit) + u", not "_s
                           + quoted(valueText)};
    criterion.value = *value;
    return criterion;
}

int find(const QStringList& paths, const Criterion& criterion, Console& console)
{
    const Outcome outcome =
        runScan(FolderScan::find(paths, criterion), console,
                [](Utf8Text& out, QByteArrayView file, const FolderResult& r, const ScanStep& step) {
                    static const LineParts parts("\t");
                    resultLine(out, file, r, step, parts);
                });
    if (outcome.failed)
        return ExitError;
    return outcome.found ? ExitOk : ExitNothingMatched;
}

int links(const QStringList& paths, Console& console)
{
    const Outcome outcome = runScan(FolderScan::links(paths), console, findingLine);
    if (outcome.failed)
        return ExitError;
    return outcome.found ? ExitFound : ExitOk;
}

int check(const QStringList& paths, bool json, Console& console)
{
    if (json)
        return checkJson(paths, console);
    const Outcome outcome = runScan(FolderScan::check(paths, folder::CheckTexts::Left), console, findingLine);
    if (outcome.failed)
        return ExitError;
    return outcome.found ? ExitFound : ExitOk;
}

} // namespace cli
