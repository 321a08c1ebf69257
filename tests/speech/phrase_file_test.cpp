/*
 * Checks how speech phrases are stored, from single 16-bit units up to whole files and the PO, CSV
 * and JSON forms that translators work on. Helpers build raw messages by hand or make random texts
 * from fixed seeds. The tests encode these, read them back and compare bytes as well as texts, so
 * a change that is lost in both directions still shows. Tests that touch the disk work in a
 * temporary directory of their own. Writes under a file size limit or without permission run in a
 * forked child, which hands its verdict back as an exit code.
 */
#include "speech/edt.h"
#include "speech/phrase_codec.h"
#include "speech/phrase_exchange.h"
#include "speech/phrase_file.h"

#include "support/child_process.h"
#include "support/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// Builds one stored message by hand, independent of the encoder under test. Each value becomes two
// bytes, low byte first: 0x0453 is written as 53 04. The rest stays zero, so the first unit after
// the values is the end mark. The list may hold at most messageBytes / 2 values.
QByteArray units(std::initializer_list<unsigned> values, int messageBytes = 480)
{
    QByteArray bytes(messageBytes, '\0');
    int i = 0;
    for (unsigned v : values) {
        bytes[2 * i] = static_cast<char>(v & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(v >> 8);
        ++i;
    }
    return bytes;
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison with
// expected contents fails visibly and is not mistaken for an empty file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Returns void because the ASSERT macros need it. A failed assertion leaves this helper but not
// the calling test, which is marked as failed and runs on.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Texts the encoding holds, of random lengths up to the room, some empty, some of several lines.
QStringList randomTexts(PhraseEncoding encoding, int count, int room, quint32 seed)
{
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(seed);
    // These characters all have a place in Windows-1251. Adding one that has none would make the
    // generated Russian files unwritable and fail the tests that start from them.
    QString alphabet = u"abcxyzABCXYZ0189 !?.,:;-\"'()\\/@#%&*+=<>[]{}~_^`|\n\tабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
                       u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ№—–«»…€ЂЃѓ"_s;
    // Each emoji takes two QChars here, a high half directly followed by its low half. The loop
    // below relies on that order when it takes the element after a high half.
    if (encoding == PhraseEncoding::Utf16)
        alphabet += u"üßéçñøłŁ漢字ÆǼ\U0001F600\U0001F9D9"_s;
    QStringList texts;
    for (int m = 0; m < count; ++m) {
        // Forces the edge lengths: messages 3, 10 and 17 are empty, 5 and 16 fill the room
        // exactly. Where both rules match, as for 38, the empty one wins. The others get 0 to room
        // units, since bounded() leaves its upper limit out.
        const int length = m % 7 == 3 ? 0 : m % 11 == 5 ? room : int(random.bounded(room + 1));
        QString text;
        while (text.size() < length) {
            const qsizetype at = random.bounded(int(alphabet.size()));
            QChar c = alphabet[at];
            if (c.isHighSurrogate()) {
                // A pair needs two units. With one unit left another character is drawn, and the
                // loop still ends because the alphabet has plenty of single-unit characters.
                if (text.size() + 2 > length)
                    continue;
                text += c;
                text += alphabet[at + 1];
            } else if (!c.isLowSurrogate()) {
                // A low half drawn by itself is skipped, so halves enter the text only as whole
                // pairs.
                text += c;
            }
        }
        texts.append(text);
    }
    return texts;
}

// The PO as a translator who copies each source text into its translation leaves it.
QByteArray copiedTranslation(const QByteArray& po)
{
    // Walks the PO line by line, gathering each msgid with its continuation lines in lastId, and
    // puts that in place of the empty msgstr that follows.
    QString translated;
    QString lastId;
    for (const QString& line : QString::fromUtf8(po).split(u'\n')) {
        if (line.startsWith(u"msgstr \"\"") && !lastId.isEmpty()) {
            // mid(6) cuts off "msgid " and keeps the quoted part with its continuation lines. For
            // the header the msgid is empty, so its msgstr line comes out unchanged.
            translated += u"msgstr "_s + lastId.mid(6) + u'\n';
            // With lastId empty, the quoted lines after a msgstr, such as the header's fields, are
            // passed through and not collected as source text.
            lastId.clear();
            continue;
        }
        if (line.startsWith(u"msgid "))
            lastId = line;
        else if (line.startsWith(u'"') && lastId.startsWith(u"msgid"))
            lastId += u'\n' + line;
        translated += line + u'\n';
    }
    // Splitting text that ends in a line end gives one last empty piece, and the loop adds a line
    // end to that too. This removes the extra one.
    translated.chop(1);
    return translated.toUtf8();
}

// The same arguments give the same file. No text is longer than the room of its message size, so
// the result can be written as .edt.
PhraseFile generated(PhraseEncoding encoding, int messageBytes, int count, quint32 seed)
{
    PhraseFile file(encoding, messageBytes);
    for (const QString& text : randomTexts(encoding, count, phraseRoom(messageBytes), seed))
        file.append(text);
    return file;
}

// ---- the units

struct UnitCase {
    const char* name;
    PhraseEncoding encoding;
    QString text;
    // The units expected at the start of the message. Everything after them is expected to be
    // zero.
    std::vector<unsigned> stored;
};

// A stored unit is the character's code plus one, while space and line end are stored as they are.
// The letter я has code 0xFF in Windows-1251, so it becomes 0x100 and needs the high byte. In
// UTF-16 each half of a pair is raised separately: D83D DE00 is stored as D83E DE01.
TEST(PhraseCodec, StoredUnitsOfBothEditions)
{
    const UnitCase cases[] = {
        {"ASCII", PhraseEncoding::Russian, u"AB"_s, {0x42, 0x43}},
        {"space is 32, ! is 34", PhraseEncoding::Russian, u" !"_s, {0x20, 0x22}},
        {"я is 00 01", PhraseEncoding::Russian, u"я"_s, {0x100}},
        {"А is C0 + 1", PhraseEncoding::Russian, u"А"_s, {0xC1}},
        {"Ё is A8 + 1", PhraseEncoding::Russian, u"Ё"_s, {0xA9}},
        {"€ is 88 + 1", PhraseEncoding::Russian, u"€"_s, {0x89}},
        {"a line end as it is", PhraseEncoding::Russian, u"a\nb"_s, {0x62, 0x0A, 0x63}},
        {"utf16 ASCII", PhraseEncoding::Utf16, u"AB"_s, {0x42, 0x43}},
        {"utf16 я", PhraseEncoding::Utf16, u"я"_s, {0x0450}},
        {"utf16 €", PhraseEncoding::Utf16, u"€"_s, {0x20AD}},
        {"utf16 a pair of halves", PhraseEncoding::Utf16, u"\U0001F600"_s, {0xD83E, 0xDE01}},
        {"utf16 space and !", PhraseEncoding::Utf16, u" !"_s, {0x20, 0x22}},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray expected(480, '\0');
        for (size_t i = 0; i < c.stored.size(); ++i) {
            expected[qsizetype(2 * i)] = static_cast<char>(c.stored[i] & 0xFF);
            expected[qsizetype(2 * i + 1)] = static_cast<char>(c.stored[i] >> 8);
        }
        // Compared as hex so that a failure shows the differing bytes in readable form. The same
        // expected bytes are then decoded, which ties both directions to the table and not just to
        // each other.
        EXPECT_EQ(encodeMessage(c.text, c.encoding, 480).toHex(' '), expected.toHex(' '));
        const DecodedMessage back = decodeMessage(expected, c.encoding);
        EXPECT_TRUE(back.ok());
        EXPECT_EQ(back.text, c.text);
    }
}

// What the editor writes in the Russian edition's encoding, the speech viewer reads back.
TEST(PhraseCodec, TheViewerReadsWhatIsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"001.edt"_s);
    const QString text = u"Привет, наёмник! Ещё 100 долларов - и я твой. №5 «Ъ» ЯяЁё"_s;
    // The text is the second message, starting at byte 480. A reader that got the message offset
    // wrong would return the "x" or nothing of the text.
    writeAll(path, encodeMessage(u"x"_s, PhraseEncoding::Russian, 480) + encodeMessage(text, PhraseEncoding::Russian, 480));
    const EdtMessage read = readEdtMessage(path, 1, 1);
    ASSERT_EQ(read.status, EdtStatus::Ok);
    EXPECT_EQ(read.text, text);
}

TEST(PhraseCodec, CharactersTheEncodingCannotHold)
{
    struct Case {
        PhraseEncoding encoding;
        QString text;
        // The index of the first character refused and its code point, or nullopt when the whole
        // text fits. A surrogate pair is reported as one character, 0x1F600, and a half without
        // its partner as its own value, 0xD800.
        std::optional<std::pair<qsizetype, char32_t>> refused;
    };
    const Case cases[] = {
        {PhraseEncoding::Russian, u"Привет"_s, std::nullopt},
        {PhraseEncoding::Russian, u"Grüße"_s, std::pair{qsizetype(2), char32_t(0xFC)}},
        {PhraseEncoding::Russian, u"ok \U0001F600"_s, std::pair{qsizetype(3), char32_t(0x1F600)}},
        {PhraseEncoding::Russian, QString(QChar(0)), std::pair{qsizetype(0), char32_t(0)}},
        {PhraseEncoding::Utf16, u"Grüße \U0001F600"_s, std::nullopt},
        {PhraseEncoding::Utf16, u"a"_s + QChar(0xFFFF), std::pair{qsizetype(1), char32_t(0xFFFF)}},
        {PhraseEncoding::Utf16, u"a"_s + QChar(0xD800) + u"b"_s, std::pair{qsizetype(1), char32_t(0xD800)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto bad = firstUnencodable(c.text, c.encoding);
        // Must be an ASSERT: the lines below read c.refused, which holds a value only if this
        // comparison succeeded.
        ASSERT_EQ(bad.has_value(), c.refused.has_value());
        if (bad) {
            EXPECT_EQ(bad->position, c.refused->first);
            EXPECT_EQ(bad->character, c.refused->second);
        }
    }
    // A printable character is shown in quotes with its code, while a tab, which would be
    // invisible in a message, is named by its code alone.
    EXPECT_EQ(namedCharacter(0xFC), u"“ü” (U+00FC)"_s);
    EXPECT_EQ(namedCharacter(0x1F600), u"“\U0001F600” (U+1F600)"_s);
    EXPECT_EQ(namedCharacter(0x09), u"U+0009"_s);
    // The last argument is the message number that the problem text repeats; it has no effect on
    // which character is refused.
    const PhraseProblem p = problemOfText(u"Grüße"_s, PhraseEncoding::Russian, 480, 18);
    EXPECT_EQ(phraseProblemText(p), u"message 18: “ü” (U+00FC) is not in Windows-1251"_s);
}

TEST(PhraseCodec, RoomIsTheMessageLessItsEndMark)
{
    for (const int bytes : {480, 320}) {
        // Two bytes a unit, less one unit for the end mark: 480 bytes hold 239 characters and 320
        // bytes hold 159.
        const int room = bytes / 2 - 1;
        EXPECT_EQ(phraseRoom(bytes), room);
        // Exactly the room still fits; one character more is the first length refused.
        EXPECT_FALSE(problemOfText(QString(room, u'x'), PhraseEncoding::Russian, bytes));
        const PhraseProblem tooLong = problemOfText(QString(room + 1, u'x'), PhraseEncoding::Russian, bytes, 3);
        EXPECT_EQ(tooLong.kind, PhraseProblem::Kind::TooLong);
        EXPECT_EQ(phraseProblemText(tooLong),
                  u"message 3: too long: %1 characters, %2 fit"_s.arg(room + 1).arg(room));
        // A message whose units never end: its last unit is read as the end mark.
        QByteArray full(bytes, 'a');
        // Zeroing the odd bytes clears the high half of each unit, leaving 0x0061 throughout with
        // no zero unit anywhere.
        for (qsizetype i = 1; i < full.size(); i += 2)
            full[i] = 0;
        // Each 0x0061 decodes to the character one below 'a'. The result has room characters, not
        // room + 1, because the last unit is given up as the end mark.
        EXPECT_EQ(decodeMessage(full, PhraseEncoding::Utf16).text, QString(room, QChar(u'a' - 1)));
    }
}

TEST(PhraseCodec, UnitsThatCannotBeTheChosenEncodings)
{
    // An English file read as the Russian edition's: a unit above 0xFF + 1.
    const PhraseRead ru = parseEdt(QByteArray(units({0x42, 0x0453}) + units({0x42})), PhraseEncoding::Russian, 480);
    // The highest unit Russian text can have is 0x100, the letter я, so 0x0453 shows that the file
    // is in the other encoding.
    EXPECT_EQ(ru.status, PhraseRead::Status::BadUnit);
    // Messages and units are both counted from 0, here and in the failure text.
    EXPECT_EQ(ru.message, 0);
    EXPECT_EQ(ru.unit, 1);
    EXPECT_EQ(phraseReadFailureText(ru),
              u"message 0, unit 1 (0x0453) is not a Windows-1251 code: not the Russian edition's text (try --encoding utf16)"_s);
    // Half a character alone.
    const PhraseRead u16 = parseEdt(QByteArray(units({0x42}) + units({0x43, 0xD801, 0x44})), PhraseEncoding::Utf16, 480);
    // Stored 0xD801 stands for 0xD800, a high half. The next unit, 0x44, is the letter C and not a
    // low half, so no pair can be formed.
    EXPECT_EQ(u16.status, PhraseRead::Status::BadUnit);
    EXPECT_EQ(u16.message, 1);
    EXPECT_EQ(u16.unit, 1);
}

TEST(PhraseCodec, KindsAndSizesByFileName)
{
    // Neither letter case nor a .json ending changes the size. The names a0 and q1 look much like
    // A9 and p16 but get 480 bytes, which pins down where the 320-byte names stop.
    const std::pair<const char16_t*, int> cases[] = {
        {u"057.edt", 480}, {u"057.EDT", 480}, {u"d_057.edt", 480}, {u"civ03.edt", 320}, {u"CIV10.EDT", 320},
        {u"A9.edt", 320},  {u"p16.edt", 320}, {u"q1.edt", 480},    {u"a0.edt", 480},    {u"057.edt.json", 480},
        {u"civ03.edt.json", 320},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(phraseMessageBytes(phraseKindOfFileName(name)), bytes) << QString::fromUtf16(name);
    // The size cannot tell d_057.edt from 057.edt, as both use 480 bytes, so the kind is checked
    // as well.
    EXPECT_EQ(phraseKindOfFileName(u"d_057.edt"), PhraseKind::Comments);
}

// ---- the file

TEST(PhraseFileTest, EdtAndJsonRoundTripsAreExactInBothEncodings)
{
    for (const PhraseEncoding encoding : {PhraseEncoding::Russian, PhraseEncoding::Utf16}) {
        for (const int bytes : {480, 320}) {
            SCOPED_TRACE(phraseEncodingName(encoding).toStdString() + " " + std::to_string(bytes));
            const PhraseFile made = generated(encoding, bytes, 120, 7 + bytes);
            // Checked first, because a text that could not be stored would make the byte
            // comparisons below meaningless.
            ASSERT_FALSE(problemForEdt(made));
            const QByteArray edt = made.edtBytes();
            // The file is nothing but its messages one after another, with no header: 120 messages
            // make 57600 bytes at 480 each and 38400 at 320.
            ASSERT_EQ(edt.size(), qsizetype(120) * bytes);

            // .edt -> texts -> .edt
            const PhraseRead read = parseEdt(edt, encoding, bytes);
            ASSERT_TRUE(read.ok()) << phraseReadFailureText(read);
            EXPECT_EQ(read.file.texts(), made.texts());
            EXPECT_EQ(read.file.edtBytes(), edt);

            // .edt -> .edt.json -> .edt, and .edt.json -> .edt -> .edt.json
            const QByteArray json = read.file.jsonBytes();
            const PhraseRead fromJson = parseEdtJson(json, encoding, bytes);
            ASSERT_TRUE(fromJson.ok()) << phraseReadFailureText(fromJson);
            EXPECT_EQ(fromJson.file.texts(), made.texts());
            EXPECT_EQ(fromJson.file.edtBytes(), edt);
            // Closes the loop from the other side: the JSON made again from the .edt bytes must
            // match the first JSON byte for byte.
            EXPECT_EQ(parseEdt(fromJson.file.edtBytes(), encoding, bytes).file.jsonBytes(), json);
        }
    }
}

TEST(PhraseFileTest, OnlyChangedMessagesAreWrittenAnew)
{
    // Bytes after a message's end mark and a short tail stay as they were.
    QByteArray first = units({0x42, 0x43});
    // Byte 100 lies in unit 50, far behind the end mark in unit 2, so it is no part of the text.
    // Encoding the message anew would turn it into zero.
    first[100] = 'z';
    const QByteArray second = units({0x44});
    const QByteArray tail("\x01\x02\x03", 3);
    PhraseRead read = parseEdt(QByteArray(first + second + tail), PhraseEncoding::Russian, 480);
    ASSERT_TRUE(read.ok());
    // The three tail bytes are too few for a message and give no third text.
    EXPECT_EQ(read.file.texts(), (QStringList{u"AB"_s, u"C"_s}));
    EXPECT_EQ(read.file.edtBytes(), first + second + tail);
    read.file.setText(1, u"C"_s); // the same text: nothing changes
    EXPECT_EQ(read.file.edtBytes(), first + second + tail);
    read.file.setText(1, u"D"_s);
    // Message 1 is encoded anew, D being stored as 0x45, while message 0 keeps its stray 'z'.
    EXPECT_EQ(read.file.edtBytes(), first + units({0x45}) + tail);
    read.file.append(u"E"_s);
    // A new message goes after the last whole one and before the tail. Placed after the tail, it
    // would start three bytes off the 480-byte grid.
    EXPECT_EQ(read.file.edtBytes(), first + units({0x45}) + units({0x46}) + tail);
}

TEST(PhraseFileTest, JsonThatIsNotAListOfStrings)
{
    const std::pair<const char*, const char16_t*> cases[] = {
        {"[\"a\",\n 3]", u"not a JSON list of strings: message 1 is not a string"},
        {"{\"0\": \"a\"}", u"not a JSON list of strings: not a list"},
        {"[\"a\",\n\n \"b\"", u"not a JSON list of strings: line 3: "},
    };
    for (const auto& [json, error] : cases) {
        const PhraseRead read = parseEdtJson(QByteArrayView(json), PhraseEncoding::Russian, 480);
        EXPECT_EQ(read.status, PhraseRead::Status::BadJson) << json;
        // Qt words the reason of a syntax error; the line is ours.
        EXPECT_TRUE(phraseReadFailureText(read).startsWith(QString::fromUtf16(error))) << phraseReadFailureText(read);
    }
}

// Gives each test a fresh temporary directory, since the test framework makes a new fixture object
// for each one. The directory is removed with the object.
class PhraseFiles : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Creates the file and returns its full path. The default content is enough where a test looks
    // at names alone.
    QString put(const QString& name, const QByteArray& bytes = QByteArray("x"))
    {
        writeAll(path(name), bytes);
        return path(name);
    }
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
    QTemporaryDir dir;
};

TEST_F(PhraseFiles, FoundBesideTheNpcFile)
{
    const QString npc = put(u"057.npc"_s);
    EXPECT_FALSE(phrasesBeside(npc));
    put(u"058.edt"_s);
    EXPECT_FALSE(phrasesBeside(npc));
    // While there is no plain .edt for the number, the JSON form is the answer. The plain file
    // added next takes its place.
    const QString json = put(u"057.EDT.json"_s);
    EXPECT_EQ(phrasesBeside(npc), json);
    const QString edt = put(u"057.Edt"_s);
    EXPECT_EQ(phrasesBeside(npc), edt);
    // The lookup ignores case in the script's own name as well as in the phrase file's.
    EXPECT_EQ(phrasesBeside(put(u"057.NPC"_s)), edt);
    // A folder of that name is not a phrase file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"059.edt"_s));
    EXPECT_FALSE(phrasesBeside(put(u"059.npc"_s)));
}

// A folder listed once answers for each of its scripts as phrasesBeside does: any case, the
// plain .edt before the mod form, of several spellings the first in name order, letters
// outside ASCII compared without case too, folders and other numbers left out.
TEST_F(PhraseFiles, OneListingOfAFolderAnswersAsEachScriptAlone)
{
    // 057 and 060 each have two spellings, and the expected one has the capital E, which sorts
    // before the small e. 063.edtx has a longer ending, and 64.edt must not answer for 064.npc,
    // since names are compared as text and not as numbers.
    for (const QString& name : {u"057.EDT.json"_s, u"057.edt.json"_s, u"058.edt.JSON"_s, u"060.Edt"_s, u"060.eDT"_s,
                                u"061.edt"_s, u"Ёж.edt"_s, u"k62.edt"_s, u"063.edtx"_s, u"64.edt"_s})
        put(name);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"059.edt"_s));
    const struct {
        QString npc;
        QString expected; // empty: none
    } cases[] = {
        {u"057.npc"_s, u"057.EDT.json"_s}, {u"058.NPC"_s, u"058.edt.JSON"_s}, {u"059.npc"_s, {}},
        {u"060.npc"_s, u"060.Edt"_s},      {u"061.Npc"_s, u"061.edt"_s},      {u"ёЖ.npc"_s, u"Ёж.edt"_s},
        {u"K62.npc"_s, u"k62.edt"_s},      {u"063.npc"_s, {}},                {u"064.npc"_s, {}},
        {u"64.npc"_s, u"64.edt"_s},        {u".npc"_s, {}},                   {u"065.npc"_s, {}},
    };
    // Built after the files are in place, because the folder is listed once and answers from that
    // list.
    const PhraseFolder folder(dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.npc.toStdString());
        // Turns the table's bare name into the full path both lookups return, and an empty entry
        // into "none found".
        const std::optional<QString> expected = c.expected.isEmpty() ? std::nullopt : std::optional(path(c.expected));
        EXPECT_EQ(folder.phrasesOf(c.npc), expected);
        EXPECT_EQ(phrasesBeside(path(c.npc)), expected);
    }
    // A folder that cannot be listed has none.
    EXPECT_FALSE(PhraseFolder(path(u"nowhere"_s)).phrasesOf(u"057.npc"_s));
}

TEST_F(PhraseFiles, WrittenAndReadBackInBothFormats)
{
    const PhraseFile made = generated(PhraseEncoding::Utf16, 480, 30, 3);
    // The same texts are written under both names, and the call gets no format, so the file name
    // alone selects .edt or JSON.
    for (const QString& name : {u"010.edt"_s, u"010.edt.json"_s}) {
        const PhraseWrite written = writePhraseFile(path(name), made);
        ASSERT_TRUE(written.ok()) << written.result.errorString;
        const PhraseRead read = readPhraseFile(path(name), PhraseEncoding::Utf16, 480);
        ASSERT_TRUE(read.ok()) << phraseReadFailureText(read);
        EXPECT_EQ(read.file.texts(), made.texts());
        // The stamp handed out by reading must match one computed from the bytes on disk.
        EXPECT_EQ(read.stamp, stampOfContent(readAll(path(name))));
    }
    EXPECT_EQ(readAll(path(u"010.edt"_s)), made.edtBytes());
}

TEST_F(PhraseFiles, AMessageThatCannotBeWrittenLeavesTheFileAlone)
{
    const QString edt = put(u"011.edt"_s, QByteArray("old bytes"));
    PhraseFile file(PhraseEncoding::Russian, 480);
    // A good message stands before the bad one, so a writer that stored messages as it went would
    // already have changed the file when it met the second.
    file.append(u"fine"_s);
    file.append(u"naïve"_s);
    const PhraseWrite written = writePhraseFile(edt, file);
    EXPECT_EQ(written.result.status, WriteStatus::Refused);
    EXPECT_EQ(written.result.errorString, u"message 1: “ï” (U+00EF) is not in Windows-1251"_s);
    EXPECT_EQ(readAll(edt), QByteArray("old bytes"));
}

#ifdef Q_OS_UNIX
TEST_F(PhraseFiles, WriteFaultsLeaveTheOldFileWhole)
{
    // Ten messages' worth of old bytes, with content that no generated file would match by
    // accident.
    const QByteArray old(4800, 'o');
    const QString edt = put(u"012.edt"_s, old);
    const PhraseFile file = generated(PhraseEncoding::Russian, 480, 40, 11);
    // The names before the write; comparing them afterwards reveals any temporary file left beside
    // the target.
    const QStringList before = entries();

    // A full disk: the write fails with its reason, the old bytes stay, nothing is left beside.
    testing_child::ChildLimits limits;
    // The new file would take 40 * 480 = 19200 bytes, so a limit of 1000 is sure to stop the write
    // partway.
    limits.fileSizeLimit = 1000;
    const testing_child::ChildExit full = testing_child::runInChild(
        [&] {
            // Test macros failing in the child would not reach the parent's test run, so the
            // outcome is returned as an exit code: 0 when the write failed for the expected
            // reason, 1 otherwise.
            const PhraseWrite w = writePhraseFile(edt, file);
            return !w.ok() && w.result.fault == FileFault::FileTooLarge ? 0 : 1;
        },
        limits);
    // Checked apart from the code, since a child ended by a signal, such as the alarm for one that
    // blocks, has no exit code of its own.
    EXPECT_TRUE(full.exited);
    EXPECT_EQ(full.code, 0);
    EXPECT_EQ(readAll(edt), old);
    EXPECT_EQ(entries(), before);

    // A FIFO is never written to and never waited on.
    const QString fifo = path(u"013.edt"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // This runs in the test process itself, without the child's alarm, so opening the FIFO and
    // waiting for a reader would hang the whole run.
    const PhraseWrite piped = writePhraseFile(fifo, file);
    EXPECT_EQ(piped.result.status, WriteStatus::Refused);
    EXPECT_EQ(piped.result.errorString, u"not a regular file (a FIFO)"_s);
    // Reading refuses the FIFO for the same reason as writing, with its own words in front.
    const PhraseRead readPipe = readPhraseFile(fifo, PhraseEncoding::Russian, 480);
    EXPECT_EQ(phraseReadFailureText(readPipe), u"cannot read the file: not a regular file (a FIFO)"_s);

    // A folder that takes no file, for a user the modes count for.
    const QString locked = path(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(testing_child::giveToChild(locked));
    // Mode 0500 lets the owner list and enter the folder but create nothing in it. When running as
    // root, the folder was first given to the child's user, so these owner bits are the ones that
    // apply to it.
    ASSERT_TRUE(testing_child::setMode(locked, 0500));
    testing_child::ChildLimits nobody;
    // Root ignores folder modes, so without this the write would succeed when the tests run as
    // root.
    nobody.unprivileged = true;
    const QString target = locked + u"/014.edt"_s;
    const testing_child::ChildExit denied = testing_child::runInChild(
        [&] {
            const PhraseWrite w = writePhraseFile(target, file);
            return !w.ok() && w.result.fault == FileFault::PermissionDenied ? 0 : 1;
        },
        nobody);
    // Makes the folder writable again so that the temporary directory can be cleared away at the
    // end.
    testing_child::setMode(locked, 0700);
    EXPECT_EQ(denied.code, 0);
    EXPECT_FALSE(QFile::exists(target));
}
#endif

// ---- PO, CSV and JSON

std::array<NpcRecord, 50> recordsWith(std::initializer_list<std::tuple<int, int, int>> saying)
{
    std::array<NpcRecord, 50> records{};
    // 255 means that the record says nothing. Zero would not do, because 0 is a real message
    // number.
    for (auto& r : records)
        r.data[13] = 255;
    for (const auto& [record, first, count] : saying) {
        // Record numbers start at 1 and the array at 0: record 7 is element 6. Each tuple gives
        // the record, its first message and how many follow on from there, the first included.
        NpcRecord& r = records[size_t(record - 1)];
        r.data[13] = static_cast<std::uint8_t>(first);
        r.data[14] = static_cast<std::uint8_t>(count);
        r.data[3] = 1; // an approach
    }
    return records;
}

TEST(PhraseExchange, RecordsThatSayAMessage)
{
    // Record 2 says messages 4, 5 and 6. Record 3 has a count of 0 and still says its first
    // message, 6. Record 4 starts at 255 and says nothing despite its count of 1.
    const auto records = recordsWith({{1, 5, 1}, {2, 4, 3}, {3, 6, 0}, {4, 255, 1}});
    EXPECT_EQ(recordsSaying(records, 5), (QList<int>{1, 2}));
    EXPECT_EQ(recordsSaying(records, 6), (QList<int>{2, 3}));
    EXPECT_EQ(recordsSaying(records, 7), QList<int>{});
    EXPECT_EQ(recordsSaying(records, 3), QList<int>{});
    // Asking for 255 itself must not find the records that use it as their "nothing" mark.
    EXPECT_EQ(recordsSaying(records, 255), QList<int>{});
}

// The translator's whole round trip: every message translated (here: copied) comes back exact.
TEST(PhraseExchange, PoRoundTripIsExactInBothEncodings)
{
    for (const PhraseEncoding encoding : {PhraseEncoding::Russian, PhraseEncoding::Utf16}) {
        SCOPED_TRACE(phraseEncodingName(encoding).toStdString());
        const PhraseFile made = generated(encoding, 480, 80, 21);
        const QByteArray po = phrasesAsPo({{u"057.edt"_s, made, recordsWith({{1, 3, 2}})}});
        const QString translated = QString::fromUtf8(copiedTranslation(po));
        // Into a file of as many empty messages: the texts come back, byte for byte.
        PhraseFile blank(encoding, 480);
        // The PO leaves empty messages out, so the number of messages and the empty ones among
        // them have to come from the file imported into.
        for (int m = 0; m < made.count(); ++m)
            blank.append(QString());
        const PhraseImport back = importPhrases(translated.toUtf8(), ExchangeFormat::Po, blank, u"057.edt"_s);
        ASSERT_TRUE(back.ok()) << back.errors.join(u'\n');
        EXPECT_EQ(back.result.texts(), made.texts());
        EXPECT_EQ(back.result.edtBytes(), made.edtBytes());

        // Untranslated, nothing changes.
        const PhraseImport untouched = importPhrases(po, ExchangeFormat::Po, made, u"057.edt"_s);
        ASSERT_TRUE(untouched.ok());
        EXPECT_EQ(untouched.changed, 0);
        EXPECT_EQ(untouched.result.edtBytes(), made.edtBytes());

        // CSV and JSON too.
        const PhraseImport csv = importPhrases(phrasesAsCsv({{u"057.edt"_s, made, std::nullopt}}), ExchangeFormat::Csv,
                                               blank, u"057.edt"_s);
        ASSERT_TRUE(csv.ok()) << csv.errors.join(u'\n');
        EXPECT_EQ(csv.result.edtBytes(), made.edtBytes());
        // The JSON goes into a file without a single message, so the import itself must supply all
        // 80, the empty ones included.
        const PhraseImport json = importPhrases(phrasesAsJson({u"057.edt"_s, made, std::nullopt}), ExchangeFormat::Json,
                                                PhraseFile(encoding, 480), u"057.edt"_s);
        ASSERT_TRUE(json.ok()) << json.errors.join(u'\n');
        EXPECT_EQ(json.result.edtBytes(), made.edtBytes());
    }
}

TEST(PhraseExchange, PoNamesFileMessageAndWhoSaysIt)
{
    PhraseFile file(PhraseEncoding::Russian, 480);
    file.append(u"Hello"_s);
    // The empty message gets no PO entry but keeps its number, so the one after it is still #2.
    file.append(QString());
    file.append(u"Line \"one\"\nline two"_s);
    // Record 7 says message 2 alone, which leaves message 0 to carry the remark that no record
    // says it.
    const QString po = QString::fromUtf8(phrasesAsPo({{u"057.edt"_s, file, recordsWith({{7, 2, 1}})}}));
    EXPECT_TRUE(po.contains(u"#. At most 239 characters.\n#. No record says it.\nmsgctxt \"057.edt #0\"\nmsgid \"Hello\"\nmsgstr \"\"\n"_s)) << po;
    EXPECT_FALSE(po.contains(u"057.edt #1"_s)) << po;
    EXPECT_TRUE(po.contains(u"#. Record #7: "_s)) << po;
    // A text of several lines starts with an empty msgid and goes on with one quoted string per
    // line. Quotes and line ends inside it are escaped.
    EXPECT_TRUE(po.contains(u"msgctxt \"057.edt #2\"\nmsgid \"\"\n\"Line \\\"one\\\"\\n\"\n\"line two\"\nmsgstr \"\"\n"_s)) << po;
}

TEST(PhraseExchange, GettextAcceptsTheExportedPo)
{
    const QString msgfmt = QStandardPaths::findExecutable(u"msgfmt"_s);
    if (msgfmt.isEmpty())
        GTEST_SKIP() << "gettext's msgfmt is not installed";
    QTemporaryDir dir;
    QList<ExportedPhrases> files;
    // The list's size before each append gives the two files different names, 57.edt and 58.edt,
    // and different seeds, 5 and 6.
    for (const auto encoding : {PhraseEncoding::Russian, PhraseEncoding::Utf16})
        files.append({u"%1.edt"_s.arg(files.size() + 57), generated(encoding, 480, 60, 5 + files.size()),
                      recordsWith({{1, 0, 3}, {9, 4, 1}})});
    // The template as exported, and the same translated (every msgstr filled in).
    const QByteArray exported = phrasesAsPo(files);
    for (const QByteArray& text : {exported, copiedTranslation(exported)}) {
        const QString po = dir.filePath(u"phrases.po"_s);
        writeAll(po, text);
        QProcess run;
        // msgfmt reports its warnings on standard error; merging the channels lets readAll() see
        // those together with the normal output.
        run.setProcessChannelMode(QProcess::MergedChannels);
        // -c turns on msgfmt's checks of the header and the entries, which a plain compile would
        // skip.
        run.start(msgfmt, {u"-c"_s, u"-o"_s, dir.filePath(u"phrases.mo"_s), po});
        ASSERT_TRUE(run.waitForFinished(60000));
        const QByteArray said = run.readAll();
        EXPECT_EQ(run.exitCode(), 0) << said.toStdString();
        // Nothing but what gettext says of every fresh template (xgettext's too): the translator's
        // tool fills in the header.
        for (const QString& line : QString::fromUtf8(said).split(u'\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(line.endsWith(u"still has the initial default value"_s)) << line;
    }
}

TEST(PhraseExchange, ImportRefusesWithTheLineAndTakesNothing)
{
    // Messages of 320 bytes hold 159 characters, so the 160 x's below are one too many.
    PhraseFile into(PhraseEncoding::Russian, 320);
    into.append(u"one"_s);
    into.append(u"two"_s);
    const QByteArray po = "msgid \"\"\n"
                          "msgstr \"\"\n"
                          "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                          "\n"
                          "msgctxt \"civ01.edt #0\"\n"
                          "msgid \"one\"\n"
                          "msgstr \"eins\"\n"
                          "\n"
                          "msgctxt \"civ01.edt #1\"\n"
                          "msgid \"two\"\n"
                          "msgstr \"zwei über\"\n"
                          "\n"
                          "msgctxt \"civ01.edt #2\"\n"
                          "msgid \"three\"\n"
                          "msgstr \"" + QByteArray(160, 'x') + "\"\n"
                          "#, fuzzy\n"
                          "msgctxt \"civ01.edt #3\"\n"
                          "msgid \"four\"\n"
                          "msgstr \"vier\"\n";
    // Both faults are reported in one go, each with the line of its msgstr, so a translator need
    // not import again to find the second.
    const PhraseImport refused = importPhrases(po, ExchangeFormat::Po, into, u"civ01.edt"_s);
    EXPECT_EQ(refused.errors, (QStringList{u"line 11: message 1: “ü” (U+00FC) is not in Windows-1251"_s,
                                           u"line 15: message 2: too long: 160 characters, 159 fit"_s}));
    // Message 0 had a good translation, but it is not taken either: one refused message holds back
    // the whole import.
    EXPECT_EQ(refused.result, into);

    // Without the two: message 0 is translated, message 3 is fuzzy and left out.
    QByteArray fine = po;
    fine.replace("zwei über", "zwei");
    fine.replace(QByteArray(160, 'x'), "drei");
    const PhraseImport taken = importPhrases(fine, ExchangeFormat::Po, into, u"civ01.edt"_s);
    ASSERT_TRUE(taken.ok()) << taken.errors.join(u'\n');
    // The file had two messages, and message 2 of the PO extends it to three.
    EXPECT_EQ(taken.result.texts(), (QStringList{u"eins"_s, u"zwei"_s, u"drei"_s}));
    // Counts the appended message as well as the two replaced ones.
    EXPECT_EQ(taken.changed, 3);
}

TEST(PhraseExchange, BrokenSourcesAreRefusedWithTheirLine)
{
    PhraseFile into(PhraseEncoding::Utf16, 480);
    into.append(u"a"_s);
    const struct {
        ExchangeFormat format;
        QByteArray text;
        QString error;
    } cases[] = {
        {ExchangeFormat::Po, "msgctxt \"a.edt #0\"\nmsgid \"a\nmsgstr \"b\"\n", u"line 2: not a PO line"_s},
        {ExchangeFormat::Po, "msgid \"a\"\nmsgstr \"b\"\n", u"line 1: the context names no message (\"057.edt #18\")"_s},
        {ExchangeFormat::Po, "msgctxt \"a.edt #x\"\nmsgid \"a\"\nmsgstr \"b\"\n", u"line 2: the context names no message (\"057.edt #18\")"_s},
        {ExchangeFormat::Po, "msgctxt \"a.edt #0\"\nmsgid \"\xff\"\nmsgstr \"b\"\n", u"not UTF-8 text"_s},
        {ExchangeFormat::Csv, "file,message,text\na.edt,zero,b\n", u"line 2: no message number and text"_s},
        {ExchangeFormat::Csv, "file,number,words\n", u"line 1: the header names no \"message\" or no \"text\" column"_s},
        {ExchangeFormat::Json, "[\n  \"ok\",\n  \"a\\uffff\"\n]", u"line 3: message 1: U+FFFF is not in the engine's UTF-16 units"_s},
    };
    for (const auto& c : cases) {
        const PhraseImport r = importPhrases(c.text, c.format, into, u"a.edt"_s);
        // Joining the errors makes an unexpected second one fail the comparison too.
        EXPECT_EQ(r.errors.join(u'|').toStdString(), c.error.toStdString()) << c.text.toStdString();
        EXPECT_EQ(r.result, into);
    }
}

TEST(PhraseExchange, OfSeveralFilesTheOneNamedIsTaken)
{
    PhraseFile a(PhraseEncoding::Russian, 480);
    a.append(u"a0"_s);
    PhraseFile b(PhraseEncoding::Russian, 480);
    b.append(u"b0"_s);
    QString csv = QString::fromUtf8(phrasesAsCsv({{u"001.edt"_s, a, std::nullopt}, {u"002.edt"_s, b, std::nullopt}}));
    // Changes both texts as a translator would; neither string occurs in the file names or the
    // header, so the rest of the CSV is untouched.
    csv.replace(u"a0"_s, u"A0"_s).replace(u"b0"_s, u"B0"_s);
    // The name is matched without regard to case: 002.EDT takes the row of 002.edt, and the row of
    // 001.edt is passed over without an error.
    const PhraseImport r = importPhrases(csv.toUtf8(), ExchangeFormat::Csv, b, u"002.EDT"_s);
    ASSERT_TRUE(r.ok()) << r.errors.join(u'\n');
    EXPECT_EQ(r.result.texts(), QStringList{u"B0"_s});
    const PhraseImport none = importPhrases(csv.toUtf8(), ExchangeFormat::Csv, b, u"003.edt"_s);
    // A source without the wanted file is an error, not an import of nothing, and the text lists
    // the names it does hold.
    EXPECT_EQ(none.errors, QStringList{u"no message of 003.edt in it (it holds 001.edt, 002.edt)"_s});
}

} // namespace

namespace {

// The engine's UTF-16 units may be a surrogate without its other half: the .edt.json keeps it.
TEST(PhraseFileTest, ALoneSurrogateComesBackFromTheJson)
{
    PhraseFile made(PhraseEncoding::Utf16, 480);
    // A high half followed by a plain letter. UTF-8 has no valid form for a lone half, so
    // converting the text directly would lose it.
    made.append(QString(QString(QChar(0xD800)) + u"a"_s));
    made.append(QString(QChar(0xDC01)));
    // A whole pair, quotes and a line end go through beside the lone halves, to show that keeping
    // those does not disturb ordinary text.
    made.append(u"\U0001F600 и \"кавычки\"\n"_s);
    const PhraseRead read = parseEdtJson(made.jsonBytes(), PhraseEncoding::Utf16, 480);
    ASSERT_TRUE(read.ok()) << phraseReadFailureText(read);
    EXPECT_EQ(read.file.texts(), made.texts());
}

} // namespace
