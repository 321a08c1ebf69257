/*
 * Dumps an NPC file as CSV, builds one from a JSON or CSV dump, and compares two files. A build
 * reads its source whole, from a file or standard input, picks the parser by the text itself and
 * writes the output only when the bytes are complete. Problems with files and their content are
 * reported on the console and give ExitError, while unusable options are thrown as BadArguments
 * before the source is read.
 */
#include "cli/text_commands.h"

#include "cli/commands.h"
#include "document/file_access.h"
#include "document/npc_file.h"
#include "formats/file_diff.h"
#include "formats/script_text.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// A dump of one file is some 200 kB of JSON; anything much larger is not one.
constexpr qint64 MaxSourceBytes = 16 * 1024 * 1024;

// No value means an unknown word, which build turns into BadArguments; an empty option is not
// passed here.
std::optional<FileKind> kindOfOption(const QString& kind)
{
    if (kind == u"buka"_s)
        return FileKind::Buka;
    if (kind == u"ja2ub"_s)
        return FileKind::Ja2Ub;
    return std::nullopt;
}

QString optionName(FileKind kind)
{
    return kind == FileKind::Buka ? u"buka"_s : u"ja2ub"_s;
}

// Standard input to its end. The C library's reading ends a pipe at its end on every system
// (a QFile on stdin reports the end of a pipe as a read error on Windows).
std::optional<QByteArray> readStandardInput(const QString& name, Console& console)
{
    QByteArray data;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        // Cleared before the read, so that a value left by an earlier call is not reported as the
        // reason for this one.
        errno = 0;
        const size_t got = std::fread(buffer.data(), 1, buffer.size(), stdin);
        data.append(buffer.data(), static_cast<qsizetype>(got));
        // Tested after each block, so endless input is stopped at most 64 KiB past the limit.
        if (data.size() > MaxSourceBytes) {
            console.error(name + u": more than "_s + QString::number(MaxSourceBytes / (1024 * 1024))
                          + u" MiB, not the dump of an NPC file"_s);
            return std::nullopt;
        }
        // fread returns less than asked only at the end or on an error, and ferror tells which.
        // Input of exactly 64 KiB takes a second read, which returns 0.
        if (got < buffer.size()) {
            if (std::ferror(stdin)) {
                console.error(name + u": cannot read the file: "_s
                              + (errno != 0 ? reasonOfError(errno) : u"read error"_s));
                return std::nullopt;
            }
            return data;
        }
    }
}

// The whole of SOURCE, or of standard input for "-"; on failure reports it.
std::optional<QByteArray> readSource(const QString& source, const QString& name, Console& console)
{
    if (source == u"-"_s)
        return readStandardInput(name, console);
    // A FIFO is a fine source (a shell's <(...)); a folder, a missing file or a link loop is
    // named in our own words, not in Qt's ("file to open is a directory").
    const PathCheck check = checkRegularFile(source);
    // The other types go on to the open below, whose own error is reported if it fails.
    if (check.type == PathType::Directory || check.type == PathType::Missing || check.type == PathType::Unknown) {
        console.error(name + u": cannot read the file: "_s + check.errorString);
        return std::nullopt;
    }
    QFile file(source);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        console.error(name + u": cannot read the file: "_s + (errno != 0 ? reasonOfError(errno) : file.errorString()));
        return std::nullopt;
    }
    QByteArray data;
    for (;;) {
        const QByteArray chunk = file.read(64 * 1024);
        // An empty chunk means either the end or a failed read, so the file's error state decides
        // between them.
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                console.error(name + u": cannot read the file: "_s + file.errorString());
                return std::nullopt;
            }
            break;
        }
        data += chunk;
        if (data.size() > MaxSourceBytes) {
            console.error(name + u": more than "_s + QString::number(MaxSourceBytes / (1024 * 1024))
                          + u" MiB, not the dump of an NPC file"_s);
            return std::nullopt;
        }
    }
    return data;
}

} // namespace

int dumpCsv(const QString& file, Console& console)
{
    NpcDocument document;
    if (!loadNpcFile(file, document, console))
        return ExitError;
    for (const QString& line : recordsCsvLines(document))
        console.line(line);
    return ExitOk;
}

int build(const QString& source, const QString& output, const QString& kind, Console& console)
{
    // Stays empty without --kind, which keeps "not given" apart from a choice of ja2ub: the JSON
    // branch compares only a given kind, and the CSV branch falls back to ja2ub.
    std::optional<FileKind> kindGiven;
    if (!kind.isEmpty()) {
        kindGiven = kindOfOption(kind);
        if (!kindGiven)
            throw BadArguments{u"--kind takes buka or ja2ub, not \""_s + kind + u'"'};
    }
    if (output == u"-"_s)
        throw BadArguments{u"--output names the file to write; standard output is not one"_s};

    const QString name = source == u"-"_s ? u"standard input"_s : source;
    const std::optional<QByteArray> text = readSource(source, name, console);
    if (!text)
        return ExitError;

    BuiltFile file;
    if (sourceFormOf(*text) == SourceForm::Json) {
        file = buildFromJson(*text);
        // JSON carries its own kind, so --kind can only confirm it, not override it. ok() is
        // tested first, so a source that failed to parse is reported with its own error below, not
        // as a mismatch of kinds.
        if (file.ok() && kindGiven && *kindGiven != file.kind) {
            console.error(name + u": \"kind\" is \""_s + fileKindId(file.kind) + u"\", but --kind says "_s
                          + optionName(*kindGiven));
            return ExitError;
        }
    } else {
        // Here the kind comes from the option, not from the text.
        file = buildFromCsv(*text, kindGiven.value_or(FileKind::Ja2Ub));
    }
    if (!file.ok()) {
        console.error(name + u": "_s + file.error);
        return ExitError;
    }
    // The output is first touched here, so a bad source leaves an existing file as it was.
    const WriteResult written = writeNpcFile(output, file.bytes);
    if (!written.ok()) {
        console.error(output + u": cannot write the file: "_s + written.errorString);
        return ExitError;
    }
    return ExitOk;
}

int diff(const QString& a, const QString& b, Console& console)
{
    NpcDocument first;
    NpcDocument second;
    // Both files are loaded before either result is tested, so one run reports both when neither
    // can be read.
    const bool readA = loadNpcFile(a, first, console);
    const bool readB = loadNpcFile(b, second, console);
    if (!readA || !readB)
        return ExitError;
    const QStringList lines = fileDiffLines(first, second);
    for (const QString& line : lines)
        console.line(line);
    // The lines are the whole verdict: none means that the files are equal.
    return lines.isEmpty() ? ExitOk : ExitFound;
}

} // namespace cli
