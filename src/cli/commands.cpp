/*
 * Carries out the commands of the command-line tool, one function each, with results and errors
 * going to the Console passed in. Commands over several NPC files read them one at a time through
 * loadBytes, report a file that fails and go on with the rest, so the exit status tells whether
 * all were read. A word that is not among a command's fixed choices is thrown as BadArguments for
 * the caller to handle, while a bad record, message number or heading is reported here and gives
 * ExitError. The small tables of names tie the words typed by the user to the view lists and
 * speech kinds.
 */
#include "cli/commands.h"

#include "document/decimal_number.h"
#include "document/error_text.h"
#include "document/file_info.h"
#include "text/json_writer.h"
#include "document/npc_file.h"
#include "document/npc_record.h"
#include "text/text_out.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "formats/record_dump.h"
#include "language/language.h"
#include "folder/folder_files.h"

#include <QFileInfo>
#include "speech/edt.h"
#include "tables/view_lists.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace cli {

QString wrongSizeText(const QString& file, qint64 size)
{
    // A negative size means the caller does not know it, and the file is asked instead.
    const qint64 n = size >= 0 ? size : fileSizeOf(file);
    // The count n chooses among the forms parted by "|", which in Russian differ as in 1 байт, 2
    // байта, 5 байт. The %1 is filled in afterwards with the size an NPC file must have.
    return file + u": "_s + Position::errorText(Position::ErrorCode::WrongSize) + u" "_s
           + language::translateCount("ToolErrors", QT_TRANSLATE_N_NOOP("ToolErrors", "(%n байт, а у файла NPC их %1)|"
                                                                           "(%n байта, а у файла NPC их %1)|"
                                                                           "(%n байт, а у файла NPC их %1)"), n)
                 .arg(npc::FileSize);
}

QString readFailureText(const QString& file, ReadStatus status, const QString& errorString, qint64 size)
{
    // A wrong size with a reason is something that is not a file at all: named as what it is.
    if (status == ReadStatus::WrongSize && errorString.isEmpty())
        return wrongSizeText(file, size);
    // The system's own reason is preferred; the general text stands in when there is none, so the
    // message does not end at the colon.
    return file + u": cannot read the file: "_s
           + (errorString.isEmpty() ? Position::errorText(Position::ErrorCode::ReadFailed) : errorString);
}

// A decimal number written with digits only and no leading zero; none for anything else.
std::optional<int> parseNumber(const QString& text)
{
    // The limit of nine digits keeps each accepted value within a 32-bit int. Callers check their
    // own narrower ranges.
    return decimal::number(text, 999'999'999);
}

QString quoted(const QString& text)
{
    return u'"' + text + u'"';
}

namespace {

// Messages count from 0, so this allows 255 of them. speech() checks against it before the file is
// opened.
constexpr int LastMessage = 254;

// Reads the 1600 bytes of an NPC file; on failure reports it and returns none.
std::optional<QByteArray> loadBytes(const QString& file, Console& console)
{
    NpcReadResult read = readNpcFile(file, ReadStamp::Skip); // the tool never writes back what it read
    if (read.status == ReadStatus::Ok)
        return std::move(read.bytes);
    // The size found while reading is handed on, so a wrong size is reported as it was seen then.
    console.error(readFailureText(file, read.status, read.errorString, read.size));
    return std::nullopt;
}

// Reads an NPC file into the document; on failure reports it and returns false.
bool load(const QString& file, NpcDocument& document, Console& console)
{
    // The document is changed only after a successful read; on failure it keeps what it held.
    const std::optional<QByteArray> bytes = loadBytes(file, console);
    if (bytes)
        document.loadBytes(*bytes);
    return bytes.has_value();
}

// The record number 1..50 of the argument; on failure reports it, naming `file` if it is not empty.
std::optional<int> recordNumber(const QString& file, const QString& text, Console& console)
{
    // "0" and "51" fail the range test, while "07" and "x" already fail in parseNumber; all four
    // get the same message.
    const std::optional<int> n = parseNumber(text);
    if (n && *n >= 1 && *n <= npc::RecordCount)
        return n;
    console.error((file.isEmpty() ? QString() : file + u": "_s) + u"no record "_s + text
                  + u" (records are 1.."_s + QString::number(npc::RecordCount) + u')');
    return std::nullopt;
}

// Runs write(out, file, view) on every file that can be read, and prints what it wrote, file
// by file. With more than one file each file's text comes after a line "==> FILE <==", and an
// empty line comes before every such line but the first, as head prints several files. A file
// that cannot be read is reported and left out; the status is then ExitError.
template <class Write>
int eachFile(const QStringList& files, Console& console, Write&& write)
{
    const bool headers = files.size() > 1;
    bool first = true;
    bool failed = false;
    // One buffer serves all the files: it is written out and cleared after each, so a file's text
    // is out before the next file is read.
    Utf8Text out;
    for (const QString& file : files) {
        const std::optional<QByteArray> bytes = loadBytes(file, console);
        if (!bytes) {
            failed = true;
            continue;
        }
        if (headers) {
            // first changes only when a header is printed, not when a file is passed over. If the
            // first of two files cannot be read, the second still starts without an empty line.
            out.ascii(first ? "==> " : "\n==> ");
            out.utf8(file.toUtf8());
            out.ascii(" <==\n");
            first = false;
        }
        write(out, file, NpcFileView(*bytes));
        console.write(out.view());
        out.clear();
    }
    return failed ? ExitError : ExitOk;
}

struct NamedList {
    const char16_t* name;
    ViewList list;
};

// The names are matched exactly, case included, and their order here is the order in which
// listNames() gives them.
constexpr NamedList NamedLists[] = {
    {u"actions", ViewList::ActionCodes}, {u"inputs", ViewList::InputCodes},
    {u"items", ViewList::Items},         {u"npcs", ViewList::NpcNames},
    {u"quests-give", ViewList::QuestsGive}, {u"quests-take", ViewList::QuestsTake},
    {u"facts", ViewList::Trigers},
};

struct NamedKind {
    const char16_t* name;
    int speechKind; // the speech viewer's kind
};

// The numbers go to readEdtMessage and speechMessageSize as they are. The names are also written
// out in the error text of speech(), which has to change with this table.
constexpr NamedKind SpeechKinds[] = {{u"npc", 1}, {u"civilian", 3}, {u"comments", 4}};

} // namespace

QStringList listNames()
{
    QStringList names;
    for (const NamedList& l : NamedLists)
        names.append(QString::fromUtf16(l.name));
    return names;
}

int info(const QStringList& files, Console& console)
{
    return eachFile(files, console, [](Utf8Text& out, const QString&, const NpcFileView& file) {
        out.utf8(fileInfoText(file).toUtf8());
        out.ascii('\n');
    });
}

int show(const QStringList& files, const QString& record, Console& console)
{
    // Checked once, before any file is opened: a bad number gives one error and no output. The
    // file is named in it only when there is just one, as the number belongs to all of them.
    const std::optional<int> n = recordNumber(files.size() == 1 ? files[0] : QString(), record, console);
    if (!n)
        return ExitError;
    return eachFile(files, console,
                    [&](Utf8Text& out, const QString&, const NpcFileView& file) { writeRecordLines(out, file, *n); });
}

int dump(const QStringList& files, bool json, Console& console)
{
    if (!json)
        return eachFile(files, console,
                        [](Utf8Text& out, const QString&, const NpcFileView& file) { writeDumpText(out, file); });

    // One file: its document. Several: one array of their documents, streamed file by file.
    Utf8Text out;
    // One writer lasts through the loop, because the array it begins stays open from file to file;
    // only the text already written is cleared from out.
    JsonWriter writer(out);
    // Decided by the files named, not by those that could be read: two names with one unreadable
    // file still give an array, of one document, and with both unreadable it is empty. A single
    // unreadable file gives no JSON at all.
    const bool array = files.size() > 1;
    if (array)
        writer.beginArray();
    bool failed = false;
    for (const QString& file : files) {
        const std::optional<QByteArray> bytes = loadBytes(file, console);
        if (!bytes) {
            failed = true;
            continue;
        }
        writeDumpJson(writer, file, NpcFileView(*bytes));
        console.write(out.view());
        out.clear();
    }
    if (array) {
        // The closing of the array comes after the last write in the loop, so it needs a write of
        // its own.
        writer.endArray();
        console.write(out.view());
    }
    return failed ? ExitError : ExitOk;
}

int script(const QStringList& files, Console& console)
{
    return eachFile(files, console,
                    [](Utf8Text& out, const QString& path, const NpcFileView& file) {
                        // The NPC's number is taken from the file name without its folders; -1 is
                        // passed when the name yields none.
                        writeScriptLines(out, file, folder::npcNumberOfFileName(QFileInfo(path).fileName()).value_or(-1));
                    });
}

int list(const QString& name, Console& console)
{
    for (const NamedList& l : NamedLists) {
        if (name != QStringView(l.name))
            continue;
        for (const QString& line : viewListLines(l.list))
            console.line(line);
        return ExitOk;
    }
    // The names come from the same table that was searched, so a list added there shows up in this
    // message too.
    throw BadArguments{u"no list named "_s + quoted(name) + u"; the lists are "_s
                       + listNames().join(u", "_s)};
}

int help(const QString& heading, Console& console)
{
    // A negative index means that no field has this heading, and the help text is not asked for.
    if (fieldIndexOfHeading(heading) < 0) {
        console.error(quoted(heading) + u": not a field heading (\"Bytes 01-02\", \"Byte 09\", ... \"Bytes 29-32\")"_s);
        return ExitError;
    }
    QString text = Position::fieldHelpText(heading);
    // Line ends are made plain "\n" before the text goes to the console.
    text.replace(u"\r\n"_s, u"\n"_s);
    console.line(text);
    return ExitOk;
}

int convert(const QString& file, const QString& to, const QString& output, Console& console)
{
    // Has no value yet: each branch below either sets it or throws, and a bad word is refused
    // before the file is read.
    FileKind target;
    if (to == u"buka"_s)
        target = FileKind::Buka;
    else if (to == u"ja2ub"_s)
        target = FileKind::Ja2Ub;
    else
        throw BadArguments{u"--to takes buka or ja2ub, not "_s + quoted(to)};

    NpcDocument document;
    if (!load(file, document, console))
        return ExitError;
    // Counts as success, but nothing is written even when another output was named, so a caller
    // cannot take that file's existence for granted. The note goes out as an error line, which
    // keeps it apart from results.
    if (document.Kind == target) {
        console.error(file + u": already of the "_s + kindId(target).utf16 + u" kind ("_s
                      + kindReportName(target) + u"); nothing written"_s);
        return ExitOk;
    }
    // Without an output the source file itself is replaced. Its bytes are already in the document
    // by then, and the conversion is made from those.
    const QString destination = output.isEmpty() ? file : output;
    const WriteResult written = writeNpcFile(destination, convertBytes(document.bytes(), target));
    if (!written.ok()) {
        console.error(destination + u": cannot write the file: "_s + written.errorString);
        return ExitError;
    }
    return ExitOk;
}

int speech(const QString& edtFile, const QString& message, const QString& kind, Console& console)
{
    std::optional<int> speechKind;
    for (const NamedKind& k : SpeechKinds)
        if (kind == QStringView(k.name))
            speechKind = k.speechKind;
    if (!speechKind)
        throw BadArguments{u"--kind takes npc, civilian or comments, not "_s + quoted(kind)};

    const std::optional<int> n = parseNumber(message);
    // Only the upper end needs a test, since parseNumber takes digits alone and so gives no
    // negative number.
    if (!n || *n > LastMessage) {
        console.error(edtFile + u": no message "_s + message + u" (messages are 0.."_s
                      + QString::number(LastMessage) + u')');
        return ExitError;
    }
    const EdtMessage read = readEdtMessage(edtFile, *n, *speechKind);
    switch (read.status) {
    case EdtStatus::Ok:
        console.line(read.text);
        return ExitOk;
    // This status covers two cases. With a fault the file itself could not be reached, and the
    // general message after the switch is used; without one the file was there but ends before the
    // message does, and the sizes are given to show why.
    case EdtStatus::NotInFile:
        if (read.fault != FileFault::None)
            break; // no such file
        console.error(edtFile + u": message "_s + message + u" is not wholly in the file ("_s
                      + QString::number(speechMessageSize(*speechKind)) + u"-byte messages, the file has "_s
                      + QString::number(read.fileSize) + u" bytes)"_s);
        return ExitError;
    case EdtStatus::ReadError:
        break;
    }
    // Reached by the two breaks above; the cases that return have already told their result.
    console.error(edtFile + u": cannot read the file: "_s
                  + (read.errorString.isEmpty() ? Position::errorText(Position::ErrorCode::ReadFailed) : read.errorString));
    return ExitError;
}

// Makes load(), which is private to this file, available to code elsewhere with the same reporting
// and the same unchanged document on failure.
bool loadNpcFile(const QString& file, NpcDocument& document, Console& console)
{
    return load(file, document, console);
}

} // namespace cli
