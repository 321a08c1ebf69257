/*
 * Writes the phrases of .edt files as PO, CSV or JSON text and takes such texts back into a
 * PhraseFile. On the way in, importPhrases turns each format into one list of Taken items and
 * hands it to applyTaken, which checks and applies them. Errors are gathered along the way rather
 * than ending the import at the first one, unless the source cannot be read as its format at all.
 * A single error leaves the target phrases as they were. The contexts and column names that the
 * exporters write are what the import looks for.
 */
#include "speech/phrase_exchange.h"

#include "formats/csv_rows.h"
#include "semantics/record_rule.h"

#include <QStringDecoder>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Also the largest number that the four digits allowed by messageOfContext can spell, so PO and
// CSV numbers are limited there already. A JSON list of more than 10000 elements is what can run
// past it in applyTaken.
constexpr int MaxMessage = 9999;

// The window text is looked up here through a variable, so callers wrap the literal in
// QT_TRANSLATE_NOOP with the same "Phrases" context for Qt's tools to collect it.
QString say(language::Reader reader, const QString& tool, const char* window)
{
    return reader == language::Reader::Tool ? tool : language::translate("Phrases", window);
}

QString lineError(language::Reader reader, int line, const QString& what)
{
    // Both values go into one arg call: chained calls would search the inserted text too, and a %1
    // or %2 inside what would be replaced.
    return say(reader, u"line %1: %2"_s, QT_TRANSLATE_NOOP("Phrases", "строка %1: %2")).arg(QString::number(line), what);
}

// ---- PO text

void appendPoString(QString& out, QStringView text)
{
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += u"\\\""_s; break;
        case u'\\': out += u"\\\\"_s; break;
        case u'\n': out += u"\\n"_s; break;
        case u'\t': out += u"\\t"_s; break;
        case u'\r': out += u"\\r"_s; break;
        default:
            // Other control characters become octal escapes, padded because unescapePo takes up to
            // three digits. U+0001 followed by the digit 7 gives \0017, read back as \001 and then
            // 7; an unpadded \17 would read as one character.
            if (c.unicode() < 0x20)
                out += u'\\' + QString::number(c.unicode(), 8).rightJustified(3, u'0');
            else
                out += c;
        }
    }
    out += u'"';
}

// keyword "text", or for a text of several lines keyword "" and one string per line.
void appendPoField(QString& out, QStringView keyword, QStringView text)
{
    out += keyword;
    out += u' ';
    const qsizetype newline = text.indexOf(u'\n');
    if (newline < 0 || newline == text.size() - 1) {
        appendPoString(out, text);
        out += u'\n';
        return;
    }
    out += u"\"\"\n"_s;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype end = text.indexOf(u'\n', from);
        // The line feed stays with the line it ends, so joining the pieces gives the text back
        // exactly: "a", line feed, "b" is cut into positions 0..2 and 2..3. After the last piece
        // from equals text.size() and the loop ends.
        end = end < 0 ? text.size() : end + 1;
        appendPoString(out, text.sliced(from, end - from));
        out += u'\n';
        from = end;
    }
}

QString contextOf(const QString& name, int message)
{
    return name + u" #"_s + QString::number(message);
}

// "057.edt #18" -> ("057.edt", 18).
std::optional<std::pair<QString, int>> messageOfContext(const QString& context)
{
    // The last " #" counts, so a file name may hold one itself. Position 0 would mean an empty
    // file name and is refused like a missing mark.
    const qsizetype hash = context.lastIndexOf(u" #"_s);
    if (hash <= 0)
        return std::nullopt;
    const QString digits = context.mid(hash + 2);
    // One to four digits without a leading zero: 0 and 18 pass, 018 and 12345 do not. Each number
    // thus has one spelling, and toInt below cannot overflow.
    if (digits.isEmpty() || digits.size() > 4 || (digits.size() > 1 && digits[0] == u'0'))
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return std::pair{context.left(hash), digits.toInt()};
}

// One entry as parsePo collects it, not yet judged: importPhrases is what leaves out the header
// and the plural, fuzzy or untranslated entries. hasContext and hasStr tell a keyword with an
// empty string from a missing keyword.
struct PoEntry {
    QString context;
    QString id;
    QString str;
    bool hasContext = false;
    bool hasStr = false;
    bool fuzzy = false;
    bool plural = false;
    int line = 0;    // of msgstr
    int idLine = 0;  // of msgid
};

struct PoParse {
    QList<PoEntry> entries;
    QStringList errors;
};

// Takes one quoted string, quotes included, and resolves its escapes; nullopt means it is
// malformed. "" gives an empty text, which is no failure, so callers must test the optional and
// not the text.
std::optional<QString> unescapePo(QStringView quoted)
{
    if (quoted.size() < 2 || quoted.front() != u'"' || quoted.back() != u'"')
        return std::nullopt;
    const QStringView s = quoted.sliced(1, quoted.size() - 2);
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"')
            return std::nullopt;
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash as the last character of s has escaped the closing quote, so the string
        // never ended.
        if (++i >= s.size())
            return std::nullopt;
        const char16_t e = s[i].unicode();
        switch (e) {
        case u'n': out += u'\n'; break;
        case u't': out += u'\t'; break;
        case u'r': out += u'\r'; break;
        case u'a': out += u'\a'; break;
        case u'b': out += u'\b'; break;
        case u'f': out += u'\f'; break;
        case u'v': out += u'\v'; break;
        case u'\\': out += u'\\'; break;
        case u'"': out += u'"'; break;
        case u'x': {
            // At most two hex digits are taken, and none at all is an error: \x41B gives the
            // letter A (0x41) and then a plain B.
            int value = 0, digits = 0;
            while (i + 1 < s.size() && digits < 2) {
                const int digit = QChar(s[i + 1]).isDigit() ? s[i + 1].unicode() - u'0'
                                  : (s[i + 1] >= u'a' && s[i + 1] <= u'f') ? s[i + 1].unicode() - u'a' + 10
                                  : (s[i + 1] >= u'A' && s[i + 1] <= u'F') ? s[i + 1].unicode() - u'A' + 10
                                                                            : -1;
                if (digit < 0)
                    break;
                value = value * 16 + digit;
                ++i;
                ++digits;
            }
            if (digits == 0)
                return std::nullopt;
            out += QChar(static_cast<char16_t>(value));
            break;
        }
        default:
            if (e >= u'0' && e <= u'7') {
                int value = e - u'0';
                for (int d = 1; d < 3 && i + 1 < s.size() && s[i + 1] >= u'0' && s[i + 1] <= u'7'; ++d)
                    value = value * 8 + (s[++i].unicode() - u'0');
                out += QChar(static_cast<char16_t>(value));
            } else {
                return std::nullopt;
            }
        }
    }
    return out;
}

// Walks the lines once as a state machine. part is the last keyword seen in the open entry, and
// field is the text that a following bare string extends, or null. A faulty line is recorded and
// the walk goes on.
PoParse parsePo(QStringView text, language::Reader reader)
{
    PoParse parse;
    PoEntry entry;
    QString* field = nullptr; // where continuation strings go
    enum class Part { None, Context, Id, Str } part = Part::None;
    // Closes the open entry and starts a blank one. An entry with no context, id or msgstr is
    // dropped, so calling this with nothing open adds nothing. field must be cleared, or a stray
    // string would run into the blank entry instead of being reported.
    const auto finish = [&] {
        if (entry.hasStr || !entry.id.isEmpty() || entry.hasContext)
            parse.entries.append(entry);
        entry = PoEntry{};
        field = nullptr;
        part = Part::None;
    };
    int lineNumber = 0;
    bool nextFuzzy = false;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            if (line.startsWith(u"#~"))
                continue; // an obsolete entry
            // A comment after a msgstr belongs to the next entry, so the open one is closed first.
            // A fuzzy mark then waits in nextFuzzy until a msgctxt or msgid opens that entry.
            if (part == Part::Str)
                finish();
            if (line.startsWith(u"#,") && line.contains(u"fuzzy"))
                nextFuzzy = true;
            continue;
        }
        if (line.startsWith(u'"')) {
            const auto value = unescapePo(line);
            if (!field || !value) {
                parse.errors.append(lineError(reader, lineNumber,
                                              say(reader, u"not a PO line"_s, QT_TRANSLATE_NOOP("Phrases", "не строка PO"))));
                continue;
            }
            *field += *value;
            continue;
        }
        const qsizetype space = line.indexOf(u' ');
        const QStringView keyword = space < 0 ? line : line.first(space);
        const auto value = space < 0 ? std::nullopt : unescapePo(line.sliced(space + 1).trimmed());
        if (!value) {
            parse.errors.append(lineError(reader, lineNumber,
                                          say(reader, u"not a PO line"_s, QT_TRANSLATE_NOOP("Phrases", "не строка PO"))));
            // The entry goes on, so that one broken string is reported once.
            if (keyword == u"msgid")
                part = Part::Id;
            field = nullptr;
            continue;
        }
        if (keyword == u"msgctxt") {
            if (part != Part::None)
                finish();
            entry.hasContext = true;
            entry.context = *value;
            entry.fuzzy = nextFuzzy;
            nextFuzzy = false;
            field = &entry.context;
            part = Part::Context;
        } else if (keyword == u"msgid") {
            // After a msgctxt the msgid belongs to the same entry, so only an earlier msgid or
            // msgstr closes one. Entries without a context are told apart this way.
            if (part == Part::Id || part == Part::Str)
                finish();
            if (part == Part::None) {
                entry.fuzzy = nextFuzzy;
                nextFuzzy = false;
            }
            entry.id = *value;
            entry.idLine = lineNumber;
            field = &entry.id;
            part = Part::Id;
        } else if (keyword == u"msgid_plural") {
            entry.plural = true;
            field = nullptr;
        } else if (keyword == u"msgstr" || keyword.startsWith(u"msgstr[")) {
            if (part != Part::Id && part != Part::Str) {
                parse.errors.append(lineError(reader, lineNumber,
                                              say(reader, u"msgstr without msgid"_s,
                                                  QT_TRANSLATE_NOOP("Phrases", "msgstr без msgid"))));
                field = nullptr;
                continue;
            }
            if (keyword == u"msgstr" || keyword == u"msgstr[0]") {
                entry.str = *value;
                entry.hasStr = true;
                entry.line = lineNumber;
                field = &entry.str;
            } else {
                field = nullptr;
            }
            part = Part::Str;
        } else {
            parse.errors.append(lineError(reader, lineNumber,
                                          say(reader, u"not a PO line"_s, QT_TRANSLATE_NOOP("Phrases", "не строка PO"))));
            field = nullptr;
        }
    }
    // No keyword or comment follows the last entry, so it has to be closed here or it would be
    // lost.
    finish();
    return parse;
}

// ---- taking texts back

struct Taken {
    int line = 0;
    QString fileName; // empty when the format names no file
    int message = 0;
    QString text;
};

// Works in two passes: the first checks the items and collects errors, the second changes the
// phrases and is reached only when there are none. errors arrives with what the parser found, so a
// faulty line elsewhere in the source also holds back the good entries.
PhraseImport applyTaken(const QList<Taken>& taken, const PhraseFile& into, const QString& intoName,
                        language::Reader reader, QStringList errors)
{
    PhraseImport result;
    result.result = into;
    // One file's entries are taken whatever its name; of several files', those of intoName.
    QStringList names;
    for (const Taken& t : taken)
        if (!t.fileName.isEmpty() && !names.contains(t.fileName, Qt::CaseInsensitive))
            names.append(t.fileName);
    // Names that differ only in case count as one. With a single name there is nothing to choose,
    // so phrases exported from one file can go into another. From two names on, an item without a
    // name is left out as well.
    const bool byName = names.size() > 1;
    std::map<int, const Taken*> chosen;
    for (const Taken& t : taken) {
        if (byName && t.fileName.compare(intoName, Qt::CaseInsensitive) != 0)
            continue;
        if (t.message > MaxMessage) {
            errors.append(lineError(reader, t.line,
                                    say(reader, u"message %1: no such message number (0..%2)"_s,
                                        QT_TRANSLATE_NOOP("Phrases", "фраза %1: нет такого номера (0..%2)"))
                                        .arg(QString::number(t.message), QString::number(MaxMessage))));
            continue;
        }
        if (const PhraseProblem problem = problemOfText(t.text, into.encoding(), into.messageBytes(), t.message))
            errors.append(lineError(reader, t.line, phraseProblemText(problem, reader)));
        // When a message occurs twice the later text wins, though the earlier one was checked too.
        // The pointers refer into taken, which outlives this map.
        chosen[t.message] = &t;
    }
    if (byName && chosen.empty() && errors.isEmpty())
        errors.append(say(reader, u"no message of %1 in it (it holds %2)"_s,
                          QT_TRANSLATE_NOOP("Phrases", "в нём нет фраз %1 (в нём: %2)"))
                          .arg(intoName, names.join(u", "_s)));
    if (!errors.isEmpty()) {
        result.errors = errors;
        return result;
    }
    for (const auto& [message, t] : chosen) {
        // setText accepts an index up to count(), so a gap is filled with empty messages first.
        // With 3 messages and a text for number 5, the blanks become 3 and 4, count() is then 5,
        // and setText appends.
        while (result.result.count() < message)
            result.result.append(QString());
        // The comparison with count() must come first: a message about to be appended has no old
        // text to read.
        if (message == result.result.count() || result.result.text(message) != t->text) {
            result.result.setText(message, t->text);
            ++result.changed;
        }
    }
    return result;
}

std::optional<QString> utf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // decode returns a lazy proxy. Turning it into a QString is what does the decoding, and only
    // after that does hasError tell anything.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The line on which each element of a JSON list of strings begins.
QList<int> elementLines(QByteArrayView json)
{
    // Relies on parseEdtJson having accepted the text: the scan checks no syntax and takes the
    // strings at depth 1 for the elements.
    QList<int> lines;
    int line = 1;
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '\n')
            ++line;
        // Brackets inside a string must not change depth, and an escaped quote must not end the
        // string, hence the skip over the character after a backslash.
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            if (depth == 1)
                lines.append(line);
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return lines;
}

} // namespace

std::optional<ExchangeFormat> exchangeFormatOfName(QStringView name)
{
    if (name == u"po")
        return ExchangeFormat::Po;
    if (name == u"csv")
        return ExchangeFormat::Csv;
    if (name == u"json")
        return ExchangeFormat::Json;
    return std::nullopt;
}

std::optional<ExchangeFormat> exchangeFormatOfPath(const QString& path)
{
    const QString lower = path.toLower();
    if (lower.endsWith(u".po") || lower.endsWith(u".pot"))
        return ExchangeFormat::Po;
    if (lower.endsWith(u".csv"))
        return ExchangeFormat::Csv;
    if (lower.endsWith(u".json"))
        return ExchangeFormat::Json;
    return std::nullopt;
}

QList<int> recordsSaying(const std::array<NpcRecord, 50>& records, int message)
{
    QList<int> result;
    for (int r = 0; r < 50; ++r) {
        const NpcRecord& record = records[static_cast<size_t>(r)];
        const int first = byteAt(record, 14);
        // A record with 255 in byte 14 is taken to say nothing. An all-zero record has to be
        // skipped as well, since its byte 14 is 0 and would claim message 0.
        if (first == 255 || isAllZero(record))
            continue;
        const int count = qMax(1, byteAt(record, 15));
        // With first 10 and count 3, messages 10, 11 and 12 match and 13 does not.
        if (message >= first && message < first + count)
            result.append(r + 1);
    }
    return result;
}

QByteArray phrasesAsPo(const QList<ExportedPhrases>& files)
{
    QString out;
    out += u"# The phrases of "_s;
    QStringList names;
    for (const ExportedPhrases& f : files)
        names.append(f.name);
    out += names.join(u", "_s);
    out += u".\n"_s
           u"# A translation goes into msgstr; an empty msgstr leaves the message as it is.\n"_s
           u"# Each message holds at most the number of characters told in its comment.\n"_s
           u"msgid \"\"\n"_s
           u"msgstr \"\"\n"_s;
    out += u"\"Project-Id-Version: "_s + names.join(u", "_s).replace(u'"', u'\'') + u"\\n\"\n"_s;
    out += u"\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"_s
           u"\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"_s
           u"\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"_s
           u"\"Language: \\n\"\n"_s
           u"\"MIME-Version: 1.0\\n\"\n"_s
           u"\"Content-Type: text/plain; charset=UTF-8\\n\"\n"_s
           u"\"Content-Transfer-Encoding: 8bit\\n\"\n"_s;
    if (!files.isEmpty())
        out += u"\"X-Corvane-Encoding: "_s + phraseEncodingName(files.first().phrases.encoding()) + u"\\n\"\n"_s;

    for (const ExportedPhrases& f : files) {
        // The rule of each record, made once.
        std::array<QString, 50> rules;
        if (f.records)
            for (int r = 0; r < 50; ++r)
                if (!isAllZero((*f.records)[static_cast<size_t>(r)]))
                    rules[static_cast<size_t>(r)] = recordRule((*f.records)[static_cast<size_t>(r)]);
        const QString room = QString::number(f.phrases.room());
        for (int m = 0; m < f.phrases.count(); ++m) {
            const QString& text = f.phrases.text(m);
            if (text.isEmpty())
                continue;
            out += u'\n';
            out += u"#. At most "_s + room + u" characters.\n"_s;
            if (f.records) {
                const QList<int> saying = recordsSaying(*f.records, m);
                if (saying.isEmpty())
                    out += u"#. No record says it.\n"_s;
                for (const int r : saying) {
                    // recordsSaying counts from 1, the array from 0. Line feeds are taken out
                    // because the rest of the rule would land on a line without "#.", where it is
                    // no longer a comment.
                    QString rule = rules[static_cast<size_t>(r - 1)];
                    rule.replace(u'\n', u' ');
                    out += u"#. Record #"_s + QString::number(r) + u": "_s + rule + u'\n';
                }
            }
            appendPoField(out, u"msgctxt", contextOf(f.name, m));
            appendPoField(out, u"msgid", text);
            out += u"msgstr \"\"\n"_s;
        }
    }
    return out.toUtf8();
}

QByteArray phrasesAsCsv(const QList<ExportedPhrases>& files)
{
    // Quotes a field only when it holds a quote, comma or line break, and doubles the quotes
    // inside it: say "hi" becomes "say ""hi""".
    const auto field = [](const QString& text) -> QString {
        if (!text.contains(u'"') && !text.contains(u',') && !text.contains(u'\n') && !text.contains(u'\r'))
            return text;
        QString quoted = text;
        quoted.replace(u"\""_s, u"\"\""_s);
        return u'"' + quoted + u'"';
    };
    QString out = u"file,message,text,said by\r\n"_s;
    for (const ExportedPhrases& f : files) {
        // Empty messages get a row too, unlike in PO. On import an empty text cell is a text like
        // any other and empties its message.
        for (int m = 0; m < f.phrases.count(); ++m) {
            QString saidBy;
            if (f.records) {
                QStringList names;
                for (const int r : recordsSaying(*f.records, m))
                    names.append(u"Record #"_s + QString::number(r));
                saidBy = names.join(u' ');
            }
            out += field(f.name) + u',' + QString::number(m) + u',' + field(f.phrases.text(m)) + u',' + field(saidBy)
                   + u"\r\n"_s;
        }
    }
    return out.toUtf8();
}

QByteArray phrasesAsJson(const ExportedPhrases& file)
{
    return file.phrases.jsonBytes();
}

PhraseImport importPhrases(QByteArrayView source, ExchangeFormat format, const PhraseFile& into,
                           const QString& intoName, language::Reader reader)
{
    PhraseImport failed;
    failed.result = into;
    // parseEdtJson reads JSON from the raw bytes, so nothing is decoded for it here; the empty
    // QString only gives the optional a value that passes the check below.
    const std::optional<QString> text = format == ExchangeFormat::Json ? QString() : utf8Text(source);
    if (!text) {
        failed.errors.append(say(reader, u"not UTF-8 text"_s, QT_TRANSLATE_NOOP("Phrases", "не текст UTF-8")));
        return failed;
    }
    QList<Taken> taken;
    QStringList errors;
    switch (format) {
    case ExchangeFormat::Po: {
        const PoParse parse = parsePo(*text, reader);
        errors = parse.errors;
        for (const PoEntry& e : parse.entries) {
            if (!e.hasContext && e.id.isEmpty())
                continue; // the header
            // Judged before the untranslated entries are skipped, so a broken context is reported
            // even where msgstr is empty.
            const auto where = e.hasContext ? messageOfContext(e.context) : std::nullopt;
            if (!where) {
                errors.append(lineError(reader, e.idLine,
                                        say(reader, u"the context names no message (\"057.edt #18\")"_s,
                                            QT_TRANSLATE_NOOP("Phrases", "контекст не называет фразу (\"057.edt #18\")"))));
                continue;
            }
            if (e.plural || e.fuzzy || !e.hasStr || e.str.isEmpty())
                continue; // not translated
            taken.append({e.line, where->first, where->second, e.str});
        }
        break;
    }
    case ExchangeFormat::Csv: {
        const CsvRows rows = parseCsvRows(*text, reader);
        if (!rows.error.isEmpty()) {
            failed.errors.append(rows.error);
            return failed;
        }
        if (rows.rows.isEmpty()) {
            failed.errors.append(say(reader, u"no header line"_s, QT_TRANSLATE_NOOP("Phrases", "нет строки заголовка")));
            return failed;
        }
        const QStringList& header = rows.rows.first().fields;
        // Columns are found by exact name, so their order is free and others, such as "said by",
        // are ignored. Only "file" may be missing, and the rows then carry no file name.
        const qsizetype fileColumn = header.indexOf(u"file"_s);
        const qsizetype messageColumn = header.indexOf(u"message"_s);
        const qsizetype textColumn = header.indexOf(u"text"_s);
        if (messageColumn < 0 || textColumn < 0) {
            failed.errors.append(lineError(reader, 1,
                                           say(reader, u"the header names no \"message\" or no \"text\" column"_s,
                                               QT_TRANSLATE_NOOP("Phrases", "в заголовке нет столбца \"message\" или \"text\""))));
            return failed;
        }
        for (qsizetype i = 1; i < rows.rows.size(); ++i) {
            const CsvRow& row = rows.rows[i];
            const QString number = row.fields.value(messageColumn);
            // The "x #" in front gives the cell the shape of a context, so that messageOfContext
            // applies the same digit rules as for PO. A row too short for the column yields an
            // empty number and is refused.
            const auto message = messageOfContext(u"x #"_s + number);
            if (!message || row.fields.size() <= textColumn) {
                errors.append(lineError(reader, row.line,
                                        say(reader, u"no message number and text"_s,
                                            QT_TRANSLATE_NOOP("Phrases", "нет номера фразы и текста"))));
                continue;
            }
            taken.append({row.line, fileColumn >= 0 ? row.fields.value(fileColumn) : QString(), message->second,
                          row.fields[textColumn]});
        }
        break;
    }
    case ExchangeFormat::Json: {
        const PhraseRead read = parseEdtJson(source, into.encoding(), into.messageBytes());
        if (!read.ok()) {
            failed.errors.append(phraseReadFailureText(read, reader));
            return failed;
        }
        const QList<int> lines = elementLines(source);
        // Empty elements are taken too. Messages of into past the end of the list stay as they
        // are.
        for (int m = 0; m < read.file.count(); ++m)
            taken.append({lines.value(m, 1), QString(), m, read.file.text(m)});
        break;
    }
    }
    return applyTaken(taken, into, intoName, reader, errors);
}
