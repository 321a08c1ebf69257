/*
 * Lists, exports and imports the messages of phrase files, and prints NPC scripts with the phrases
 * their records name. phrases() picks the action from its first argument; listing, export and
 * import all read phrase files through load(), which turns the option texts into an encoding and a
 * message size. Import builds its whole result in memory and writes only after importPhrases()
 * reports success. Mistakes in the arguments leave as BadArguments exceptions, while file failures
 * are printed to the console and end in ExitError.
 */
#include "cli/phrase_commands.h"

#include "folder/folder_files.h"

#include "cli/commands.h"
#include "document/npc_file.h"
#include "document/npc_record.h"
#include "formats/printable_line.h"
#include "semantics/record_rule.h"
#include "speech/phrase_exchange.h"
#include "speech/phrase_file.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

// An empty name means the option was not given and selects Russian. An unknown name throws, so
// callers have no failure value to handle.
PhraseEncoding encodingOf(const QString& name)
{
    if (name.isEmpty())
        return PhraseEncoding::Russian;
    if (const auto encoding = phraseEncodingOfName(name))
        return *encoding;
    throw BadArguments{u"--encoding takes ru or utf16, not "_s + quoted(name)};
}

// A kind that is given wins, and path is then ignored. Otherwise the kind comes from the file's
// name alone, with its folders cut off.
int messageBytesOf(const QString& kind, const QString& path)
{
    if (kind.isEmpty())
        return phraseMessageBytes(phraseKindOfFileName(QFileInfo(path).fileName()));
    if (const auto k = phraseKindOfName(kind))
        return phraseMessageBytes(*k);
    throw BadArguments{u"--kind takes npc, civilian or comments, not "_s + quoted(kind)};
}

// Prints the reason for a failed read itself, so a caller only checks for an empty result. The
// options are converted on each call, so a bad --encoding or --kind throws from here.
std::optional<PhraseFile> load(const QString& path, const PhraseOptions& options, Console& console)
{
    const PhraseRead read = readPhraseFile(path, encodingOf(options.encoding), messageBytesOf(options.kind, path),
                                          PhraseStamp::Skip);
    if (read.ok())
        return read.file;
    console.error(path + u": "_s + phraseReadFailureText(read));
    return std::nullopt;
}

// The records of the NPC file beside a phrase file: NNN.npc (any case) for NNN.edt or NNN.edt.json.
std::optional<std::array<NpcRecord, 50>> recordsBeside(const QString& phrasePath)
{
    const QFileInfo info(phrasePath);
    QString base = info.fileName();
    // The order matters: 012.edt.json loses .json first and then .edt, leaving 012. With .edt
    // tried first it would stay 012.edt, and no NPC file would match.
    for (const QString& suffix : {u".json"_s, u".edt"_s})
        if (base.endsWith(suffix, Qt::CaseInsensitive))
            base.chop(suffix.size());
    // The folder is listed instead of opening a composed name, because the match ignores case and
    // a file system may not.
    const std::optional<QStringList> names = folderEntryNames(info.path());
    if (!names)
        return std::nullopt;
    // Sorting makes the choice independent of the listing order: of 012.NPC and 012.npc in one
    // folder, 012.NPC comes first and is taken.
    QStringList sorted = *names;
    sorted.sort();
    for (const QString& name : std::as_const(sorted)) {
        if (name.compare(base + u".npc"_s, Qt::CaseInsensitive) != 0)
            continue;
        // The first matching name decides. If it cannot be read the result is empty, and no later
        // match is tried.
        const NpcReadResult read = readNpcFile(info.dir().filePath(name), ReadStamp::Skip);
        if (read.status != ReadStatus::Ok)
            return std::nullopt;
        const NpcFileView view(read.bytes);
        std::array<NpcRecord, 50> records;
        // Records count from 1 and the array from 0, so record 1 goes to records[0]. The array's
        // fixed size of 50 must cover npc::RecordCount.
        for (int r = 1; r <= npc::RecordCount; ++r)
            records[static_cast<size_t>(r - 1)] = view.record(r);
        return records;
    }
    return std::nullopt;
}

// A file that cannot be loaded does not stop the list: the others are still printed, and the exit
// status tells of the failure.
int list(const QStringList& files, const PhraseOptions& options, Console& console)
{
    bool failed = false;
    bool first = true;
    for (const QString& path : files) {
        const std::optional<PhraseFile> file = load(path, options, console);
        if (!file) {
            failed = true;
            continue;
        }
        // Headings appear only when several files were asked for. The flag changes when a heading
        // is printed, not when a file is tried, so a failed first file leaves no blank line at the
        // top.
        if (files.size() > 1) {
            console.line((first ? u"==> "_s : u"\n==> "_s) + printableLine(path) + u" <=="_s);
            first = false;
        }
        for (int m = 0; m < file->count(); ++m)
            console.line(QString::number(m) + u'\t' + printableLine(file->text(m)));
    }
    return failed ? ExitError : ExitOk;
}

// An empty output sends the bytes to the console and counts as success. A failed file write is
// reported here, so the caller only maps the result to an exit status.
bool writeOutput(const QString& output, const QByteArray& bytes, Console& console)
{
    if (output.isEmpty()) {
        console.write(bytes);
        return true;
    }
    const WriteResult written = writeFileSafely(output, bytes);
    if (!written.ok())
        console.error(output + u": cannot write the file: "_s + written.errorString);
    return written.ok();
}

// Loads every file before anything is written, so one unreadable file ends the export with no
// output, unlike list(), which goes on. At least one file is needed, since the JSON branch takes
// exported.first().
int exportPhrases(const QStringList& files, const PhraseOptions& options, Console& console)
{
    const QString formatName = options.format.isEmpty() ? u"po"_s : options.format;
    const std::optional<ExchangeFormat> format = exchangeFormatOfName(formatName);
    if (!format)
        throw BadArguments{u"--format takes po, csv or json, not "_s + quoted(formatName)};
    // phrasesAsJson() is handed a single file, so several are refused before any is read instead
    // of dropping all but the first.
    if (*format == ExchangeFormat::Json && files.size() > 1)
        throw BadArguments{u"--format json takes one EDT file (it writes its .edt.json list)"_s};
    QList<ExportedPhrases> exported;
    exported.reserve(files.size());
    for (const QString& path : files) {
        std::optional<PhraseFile> file = load(path, options, console);
        if (!file)
            return ExitError;
        // The records are optional: without a readable NPC file beside the phrases, the export
        // still goes on. The file is moved out of its optional, so it must not be used after this.
        exported.append({QFileInfo(path).fileName(), std::move(*file), recordsBeside(path)});
    }
    const QByteArray bytes = *format == ExchangeFormat::Po    ? phrasesAsPo(exported)
                             : *format == ExchangeFormat::Csv ? phrasesAsCsv(exported)
                                                              : phrasesAsJson(exported.first());
    return writeOutput(options.output, bytes, console) ? ExitOk : ExitError;
}

// Checks the arguments, reads the source, loads the target, merges, and only then writes. Each
// failure before the last step returns or throws with the target file untouched.
int importPhrasesInto(const QString& source, const PhraseOptions& options, Console& console)
{
    if (options.into.isEmpty())
        throw BadArguments{u"import needs --into EDT"_s};
    // A given --format overrides the name, so texts.csv with --format po is read as PO.
    std::optional<ExchangeFormat> format =
        options.format.isEmpty() ? exchangeFormatOfPath(source) : exchangeFormatOfName(options.format);
    if (!format)
        throw BadArguments{options.format.isEmpty()
                               ? quoted(source) + u" is not named .po, .pot, .csv or .json: give --format"_s
                               : u"--format takes po, csv or json, not "_s + quoted(options.format)};

    RegularFile file(source);
    QByteArray text;
    if (!file.isOpen() || !file.readAll(text)) {
        console.error(source + u": cannot read the file: "_s + file.errorString());
        return ExitError;
    }

    // The file to take the texts into; one that is not there yet starts empty.
    PhraseFile into(encodingOf(options.encoding), messageBytesOf(options.kind, options.into));
    // Only a missing target starts empty. One that exists but cannot be loaded stops the import;
    // otherwise it would be replaced by a file holding just the imported texts.
    if (checkRegularFile(options.into).type != PathType::Missing) {
        std::optional<PhraseFile> read = load(options.into, options, console);
        if (!read)
            return ExitError;
        into = std::move(*read);
    }
    const PhraseImport imported = importPhrases(text, *format, into, QFileInfo(options.into).fileName());
    if (!imported.ok()) {
        for (const QString& error : imported.errors)
            console.error(source + u": "_s + error);
        console.error(u"nothing written"_s);
        return ExitError;
    }
    // With --output the merged result goes there and the --into file is only read; without it the
    // --into file is overwritten.
    const QString output = options.output.isEmpty() ? options.into : options.output;
    const PhraseWrite written = writePhraseFile(output, imported.result);
    if (!written.ok()) {
        console.error(output + u": cannot write the file: "_s + written.result.errorString);
        return ExitError;
    }
    return ExitOk;
}

// The phrases file for an NPC file: `speech` itself, or in the folder `speech` the one of its name.
std::optional<QString> speechFileFor(const QString& npcFile, const QString& speech)
{
    // Whatever is not a folder, a missing path included, is returned as given, so reading it later
    // reports the problem under the name the user typed.
    if (checkRegularFile(speech).type != PathType::Directory)
        return speech;
    // Only the script's file name is used: for scripts/012.npc the search starts from 012.npc
    // inside the speech folder.
    return phrasesBeside(QDir(speech).filePath(QFileInfo(npcFile).fileName()));
}

} // namespace

// Needs at least one argument, since first() on an empty list is invalid; the command table's
// minimum of 1 provides it. A phrase file really named export or import has to be given with a
// path, such as ./export.
int phrases(const QStringList& arguments, const PhraseOptions& options, Console& console)
{
    const QString& first = arguments.first();
    if (first == u"export"_s) {
        if (arguments.size() < 2)
            throw BadArguments{u"export needs an EDT file"_s};
        return exportPhrases(arguments.mid(1), options, console);
    }
    if (first == u"import"_s) {
        if (arguments.size() != 2)
            throw BadArguments{u"import takes one FILE"_s};
        return importPhrasesInto(arguments[1], options, console);
    }
    // Only the plain list gets this far. It would ignore these three options, so they are refused;
    // --encoding and --kind stay allowed because load() uses them.
    if (!options.output.isEmpty() || !options.into.isEmpty() || !options.format.isEmpty())
        throw BadArguments{u"--output, --into and --format belong to export and import"_s};
    return list(arguments, options, console);
}

// The encoding is checked before the first file, so a bad name throws before any rule is printed.
// An unreadable NPC file is reported and skipped, and makes the final status ExitError.
int scriptWithSpeech(const QStringList& files, const QString& speech, const QString& encoding, Console& console)
{
    const PhraseEncoding phraseEncoding = encodingOf(encoding);
    bool failed = false;
    bool first = true;
    for (const QString& path : files) {
        const NpcReadResult read = readNpcFile(path, ReadStamp::Skip);
        if (read.status != ReadStatus::Ok) {
            console.error(readFailureText(path, read.status, read.errorString, read.size));
            failed = true;
            continue;
        }
        // Fresh for each script, so phrases of one character are never quoted for the next. If it
        // stays empty, the rules are printed without quotes and the exit status is not affected.
        std::optional<PhraseFile> phrases;
        QString phrasePath;
        if (const std::optional<QString> found = speechFileFor(path, speech)) {
            phrasePath = *found;
            // There is no kind option here, so the message size follows from the phrase file's own
            // name.
            const PhraseRead p = readPhraseFile(phrasePath, phraseEncoding,
                                                phraseMessageBytes(phraseKindOfFileName(QFileInfo(phrasePath).fileName())),
                                                PhraseStamp::Skip);
            if (p.ok())
                phrases = p.file;
            else
                console.error(phrasePath + u": "_s + phraseReadFailureText(p));
        }
        if (files.size() > 1) {
            console.line((first ? u"==> "_s : u"\n==> "_s) + path + u" <=="_s);
            first = false;
        }
        const NpcFileView view(read.bytes);
        for (int n = 1; n <= npc::RecordCount; ++n) {
            const NpcRecord record = view.record(n);
            // Empty records are left out, but the others keep their place in the file as their
            // number.
            if (record.presentBytesZero())
                continue;
            // The rule takes a zero-based index while the printed number counts from 1. A file
            // name that yields no number is passed as -1.
            QString line = u"Record #"_s + QString::number(n) + u'\t'
                           + recordRule(record, folder::npcNumberOfFileName(QFileInfo(path).fileName()).value_or(-1), n - 1);
            const int message = byteAt(record, 14);
            // 255 in byte 14 means that there is no message to quote.
            if (phrases && message != 255) {
                QStringList quotes;
                // Byte 15 is the number of messages from byte 14 on, with 0 taken as 1: bytes 10
                // and 0 quote message 10, bytes 10 and 3 quote 10, 11 and 12. A number past the
                // end of the phrase file is shown as not in it.
                for (int m = message; m < message + qMax(1, byteAt(record, 15)); ++m)
                    quotes.append(QString::number(m) + u' '
                                  + (m < phrases->count() ? QString(u'"' + printableLine(phrases->text(m)) + u'"')
                                                          : QString(u"(not in "_s + QFileInfo(phrasePath).fileName() + u')')));
                line += u'\t' + quotes.join(u"; "_s);
            }
            console.line(line);
        }
    }
    return failed ? ExitError : ExitOk;
}

} // namespace cli
