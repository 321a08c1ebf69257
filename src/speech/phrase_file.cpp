/*
 * Holds the phrases of one file as a list of texts, reads and writes them as fixed-size .edt
 * messages or as a JSON list, and finds the phrase file beside an NPC file. readPhraseFile picks
 * the parser by the path, and either parser fills a PhraseFile through adopt. texts_ and asRead_
 * run in parallel: asRead_ marks the messages whose bytes can still be copied from original_, so
 * edtBytes encodes only the others. writePhraseFile checks the texts before it writes an .edt.
 * Failures travel as PhraseRead or PhraseProblem values, which the text functions put into words.
 */
#include "speech/phrase_file.h"

#include "formats/json_reader.h"
#include "text/json_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonValue>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The window text is in the grammatical case that "нет в" in phraseProblemText calls for, so it
// does not serve as a title on its own.
QString encodingTitle(PhraseEncoding encoding, bool tool)
{
    if (encoding == PhraseEncoding::Russian)
        return u"Windows-1251"_s;
    return tool ? u"the engine's UTF-16 units"_s : language::translate("Phrases", "единицах UTF-16 движка");
}

} // namespace

PhraseFormat phraseFormatOfPath(const QString& path)
{
    return path.endsWith(u".json"_s, Qt::CaseInsensitive) ? PhraseFormat::Json : PhraseFormat::Edt;
}

// message may run from 0 to count(), where count() itself appends. An equal text returns early to
// keep asRead_ set, so that the message is still written with its original bytes rather than
// encoded anew.
void PhraseFile::setText(int message, const QString& text)
{
    if (message == count()) {
        append(text);
        return;
    }
    if (texts_[message] == text)
        return;
    texts_[message] = text;
    asRead_[message] = false;
}

// Both lists must grow together, since edtBytes uses one index for the two. The flag is false
// because original_ holds no bytes for the new message. Returns the new message's number.
int PhraseFile::append(const QString& text)
{
    texts_.append(text);
    asRead_.append(false);
    return count() - 1;
}

void PhraseFile::adopt(QStringList texts, QByteArray original)
{
    texts_ = std::move(texts);
    const qsizetype whole = original.isEmpty() ? 0 : texts_.size();
    asRead_ = QList<bool>(texts_.size(), !original.isEmpty());
    // Bytes after the last whole message are kept to be written back: 10 bytes with messages of 4
    // hold 2 messages and a tail of 2. qMin keeps the start within original, as sliced requires.
    // This has to come before original is moved from.
    tail_ = original.sliced(qMin(original.size(), whole * messageBytes_));
    original_ = std::move(original);
}

QByteArray PhraseFile::edtBytes() const
{
    QByteArray bytes;
    bytes.reserve(qsizetype(count()) * messageBytes_ + tail_.size());
    for (int m = 0; m < count(); ++m) {
        // Copying keeps the message's bytes exactly as they were read. setText and append do not
        // shift earlier messages, so m still finds its place in original_.
        if (asRead_[m])
            bytes.append(original_.constData() + qsizetype(m) * messageBytes_, messageBytes_);
        else
            bytes += encodeMessage(texts_[m], encoding_, messageBytes_);
    }
    bytes += tail_;
    return bytes;
}

QByteArray PhraseFile::jsonBytes() const
{
    Utf8Text out;
    JsonWriter json(out);
    json.beginArray();
    for (const QString& text : texts_)
        json.string(QStringView(text));
    json.endArray();
    return out.take();
}

PhraseProblem problemOfText(QStringView text, PhraseEncoding encoding, int messageBytes, int message)
{
    PhraseProblem problem;
    problem.message = message;
    problem.encoding = encoding;
    // Encoding is judged before length, so a text with both faults is reported for the character
    // alone.
    if (const auto bad = firstUnencodable(text, encoding)) {
        problem.kind = PhraseProblem::Kind::Unencodable;
        problem.character = bad->character;
        problem.position = bad->position;
        return problem;
    }
    // A text that fills the room exactly passes: with room for 239 units, 239 fit and 240 are too
    // long.
    if (phraseUnits(text) > phraseRoom(messageBytes)) {
        problem.kind = PhraseProblem::Kind::TooLong;
        problem.units = phraseUnits(text);
        problem.room = phraseRoom(messageBytes);
    }
    return problem;
}

PhraseProblem problemForEdt(const PhraseFile& file)
{
    for (int m = 0; m < file.count(); ++m)
        if (PhraseProblem p = problemOfText(file.text(m), file.encoding(), file.messageBytes(), m))
            return p;
    return {};
}

QString phraseProblemText(const PhraseProblem& problem, language::Reader reader)
{
    const bool tool = reader == language::Reader::Tool;
    QString what;
    if (problem.kind == PhraseProblem::Kind::TooLong) {
        what = (tool ? u"too long: %1 characters, %2 fit"_s
                     : language::translate("Phrases", "слишком длинная: %1 знаков, помещается %2"))
                   .arg(QString::number(problem.units), QString::number(problem.room));
    } else if (problem.kind == PhraseProblem::Kind::Unencodable) {
        what = (tool ? u"%1 is not in %2"_s : language::translate("Phrases", "знака %1 нет в %2"))
                   .arg(namedCharacter(problem.character), encodingTitle(problem.encoding, tool));
    }
    if (problem.message < 0)
        return what;
    return (tool ? u"message %1: %2"_s : language::translate("Phrases", "фраза %1: %2"))
        .arg(QString::number(problem.message), what);
}

PhraseRead parseEdt(QByteArrayView bytes, PhraseEncoding encoding, int messageBytes)
{
    PhraseRead read;
    // Set before decoding because a failed read needs it too: phraseReadFailureText asks the file
    // for its encoding.
    read.file = PhraseFile(encoding, messageBytes);
    // Counts whole messages only. A remainder is no error: adopt gets the full bytes and keeps it
    // as the tail. messageBytes must not be 0.
    const qsizetype whole = bytes.size() / messageBytes;
    QStringList texts;
    texts.reserve(whole);
    for (qsizetype m = 0; m < whole; ++m) {
        DecodedMessage decoded = decodeMessage(bytes.sliced(m * messageBytes, messageBytes), encoding);
        if (!decoded.ok()) {
            read.status = PhraseRead::Status::BadUnit;
            read.message = static_cast<int>(m);
            read.unit = decoded.badUnit;
            read.value = decoded.badValue;
            return read;
        }
        texts.append(std::move(decoded.text));
    }
    read.file.adopt(std::move(texts), bytes.toByteArray());
    read.status = PhraseRead::Status::Ok;
    return read;
}

PhraseRead parseEdtJson(QByteArrayView json, PhraseEncoding encoding, int messageBytes)
{
    PhraseRead read;
    read.file = PhraseFile(encoding, messageBytes);
    // Set early so that each return below reports it; only the end of the function turns it into
    // Ok.
    read.status = PhraseRead::Status::BadJson;
    json::ReadError error;
    const std::optional<QJsonValue> document = json::readDocument(json, json::Comments::Refused, error);
    if (!document) {
        read.errorString = error.line > 0 ? error.message() : error.what;
        return read;
    }
    if (!document->isArray()) {
        read.errorString = u"not a list"_s;
        return read;
    }
    const QJsonArray list = document->toArray();
    QStringList texts;
    texts.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list[i].isString()) {
            read.message = static_cast<int>(i);
            read.errorString = u"message %1 is not a string"_s.arg(QString::number(i));
            return read;
        }
        texts.append(list[i].toString());
    }
    read.file.adopt(std::move(texts), {});
    read.status = PhraseRead::Status::Ok;
    return read;
}

PhraseRead readPhraseFile(const QString& path, PhraseEncoding encoding, int messageBytes, PhraseStamp stamp)
{
    PhraseRead read;
    read.file = PhraseFile(encoding, messageBytes);
    RegularFile file(path);
    QByteArray bytes;
    if (!file.isOpen() || !file.readAll(bytes)) {
        read.fault = file.fault();
        read.errorString = file.errorString();
        return read;
    }
    // This assignment replaces the whole of read, so the stamp can only be set after it. The stamp
    // is made from the bytes just parsed, not from a second read of the file, and is taken even
    // when parsing failed.
    read = phraseFormatOfPath(path) == PhraseFormat::Json ? parseEdtJson(bytes, encoding, messageBytes)
                                                          : parseEdt(bytes, encoding, messageBytes);
    if (stamp == PhraseStamp::Take)
        read.stamp = stampOfContent(bytes);
    return read;
}

QString phraseReadFailureText(const PhraseRead& read, language::Reader reader)
{
    const bool tool = reader == language::Reader::Tool;
    switch (read.status) {
    case PhraseRead::Status::Ok:
        return {};
    case PhraseRead::Status::ReadError:
        return (tool ? u"cannot read the file: %1"_s : language::translate("Phrases", "файл не читается: %1"))
            .arg(read.errorString);
    case PhraseRead::Status::BadUnit: {
        const QString unit = u"0x"_s + QString::number(read.value, 16).toUpper().rightJustified(4, u'0');
        if (read.file.encoding() == PhraseEncoding::Russian)
            return (tool ? u"message %1, unit %2 (%3) is not a Windows-1251 code: not the Russian edition's text "
                           u"(try --encoding utf16)"_s
                         : language::translate("Phrases", "фраза %1, единица %2 (%3) - не код Windows-1251: это "
                                                          "не текст русского издания"))
                .arg(QString::number(read.message), QString::number(read.unit), unit);
        return (tool ? u"message %1, unit %2 (%3) is half a character alone: not UTF-16 text (try --encoding ru)"_s
                     : language::translate("Phrases", "фраза %1, единица %2 (%3) - половина знака без пары: это не "
                                                      "текст UTF-16"))
            .arg(QString::number(read.message), QString::number(read.unit), unit);
    }
    case PhraseRead::Status::BadJson:
        return (tool ? u"not a JSON list of strings: %1"_s
                     : language::translate("Phrases", "не список строк JSON: %1"))
            .arg(read.errorString);
    }
    return {};
}

PhraseWrite writePhraseFile(const QString& path, const PhraseFile& file)
{
    PhraseWrite write;
    // A JSON list has no fixed message size, so nothing is checked here: a phrase too long for an
    // .edt can still be saved this way.
    if (phraseFormatOfPath(path) == PhraseFormat::Json) {
        write.result = writeFileSafely(path, file.jsonBytes());
        return write;
    }
    // Checked before anything is written, so one bad message refuses the whole file and leaves the
    // one on disk alone.
    write.problem = problemForEdt(file);
    if (write.problem) {
        write.result.status = WriteStatus::Refused;
        write.result.errorString = phraseProblemText(write.problem);
        return write;
    }
    write.result = writeFileSafely(path, file.edtBytes());
    return write;
}

PhraseFolder::PhraseFolder(const QString& folderPath) : dir_(folderPath)
{
    // The folder is listed once, and beside then works from that list. If the listing fails,
    // spellings_ stays empty and beside finds nothing.
    const std::optional<QStringList> names = folderEntryNames(folderPath);
    if (!names)
        return;
    // Of several spellings, the first in name order comes first.
    QStringList sorted = *names;
    sorted.sort();
    for (const QString& name : std::as_const(sorted))
        if (name.endsWith(u".edt"_s, Qt::CaseInsensitive) || name.endsWith(u".edt.json"_s, Qt::CaseInsensitive))
            spellings_[name.toCaseFolded()].append(name);
}

std::optional<QString> PhraseFolder::beside(const QString& npcFileName) const
{
    QString base = npcFileName;
    if (base.endsWith(u".npc"_s, Qt::CaseInsensitive))
        base.chop(4);
    if (base.isEmpty())
        return std::nullopt;
    // The plain .edt first, then the mod form.
    for (const QString& suffix : {u".edt"_s, u".edt.json"_s}) {
        // Keys are case-folded names, so "057.NPC" finds "057.edt" and "057.EDT" alike, even where
        // the file system tells case apart.
        const auto found = spellings_.constFind(QString(base + suffix).toCaseFolded());
        if (found == spellings_.cend())
            continue;
        // A folder may bear such a name too, so the type is checked now; the next spelling is
        // tried after a miss, and then the other suffix.
        for (const QString& name : *found) {
            const QString path = dir_.filePath(name);
            if (checkRegularFile(path).type == PathType::Regular)
                return path;
        }
    }
    return std::nullopt;
}

// Lists the folder anew on each call. For many NPC files of one folder, keep one PhraseFolder and
// ask its beside instead.
std::optional<QString> phrasesBeside(const QString& npcPath)
{
    const QFileInfo info(npcPath);
    if (info.fileName().isEmpty())
        return std::nullopt;
    return PhraseFolder(info.path()).beside(info.fileName());
}
