#include "speech/edt.h"

#include "support/child_process.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// `length` bytes: `head` from position 1, zeros after it.
QByteArray fileBytes(qsizetype length, const QByteArray& head = QByteArray())
{
    QByteArray bytes(length, '\0');
    bytes.replace(0, head.size(), head);
    bytes.truncate(length);
    return bytes;
}

class Edt : public testing::Test {
protected:
    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(u"%1.edt"_s.arg(++count));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_EQ(f.write(bytes), bytes.size());
        return path;
    }

    QTemporaryDir dir;
    int count = 0;
};

// The decoder's own table gives, code for code, what the system's converter gives for the
// code page (ICU's, on Linux); a Qt without ICU (Windows) has no converter to compare with.
TEST(EdtCodePage, OwnTableMatchesTheSystemConverter)
{
    QStringDecoder decoder("windows-1251");
    if (!decoder.isValid())
        GTEST_SKIP() << "this Qt has no Windows-1251 converter (built without ICU)";
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        const QString expected = decoder.decode(QByteArrayView(&byte, 1));
        ASSERT_EQ(expected.size(), 1) << code;
        EXPECT_EQ(windows1251Character(static_cast<unsigned char>(code)), expected[0].unicode()) << code;
    }
}

// Letters outside А..я and the signs between them, read through a message on every system.
TEST_F(Edt, DecodesTheWholeCodePageWithoutAConverter)
{
    // Each unit holds its code plus 1 (so code FF, "я", is never a unit of its own).
    const int codes[] = {0xC0, 0xDF, 0xE0, 0xFE, 0xA8, 0xB8, 0xB9, 0x88, 0x96, 0xAB, 0xBB, 0xB2, 0xA5, 0x80, 0x41};
    QByteArray units;
    for (int code : codes)
        units.append(static_cast<char>(code + 1));
    const EdtMessage m = readEdtMessage(write(fileBytes(480, units)), 0, 1);
    ASSERT_EQ(m.status, EdtStatus::Ok);
    EXPECT_EQ(m.text, u"АЯаюЁё№€–«»ІҐЂA"_s);
}

TEST(EdtMessageSize, Is320ForKindsTwoAndThreeOnly)
{
    const std::pair<int, int> cases[] = {{0, 480}, {1, 480}, {2, 320}, {3, 320}, {4, 480}};
    for (const auto& [kind, size] : cases)
        EXPECT_EQ(speechMessageSize(kind), size) << kind;
}

TEST_F(Edt, DecodesTheUnitsOfMessageZero)
{
    struct Case {
        QByteArray head;
        int kind;
        QString text;
    };
    const Case cases[] = {
        {bytesOf({0x42, 0, 0x43, 0, 0, 0}), 1, u"AB"_s},
        {bytesOf({0x42, 0, 0x43, 0, 0, 0}), 3, u"AB"_s},
        {bytesOf({0x42, 0, 0x43, 0, 0, 0}), 4, u"AB"_s},
        // 21 is a space (code 20), 00 01 is "я", 01 is code 0 and adds nothing.
        {bytesOf({0x21, 0, 0, 1, 0x42, 0, 0, 0}), 1, u" яA"_s},
        {bytesOf({0x21, 0, 0, 1, 0x42, 0, 0, 0}), 4, u" яA"_s},
        // A byte 20 is a space itself, not the character of code 1F.
        {bytesOf({0x20, 0, 0x42, 0, 0, 0}), 1, u" A"_s},
        // Codes above 127 go through Windows-1251: C1 is "А", E2 is "б".
        {bytesOf({0xC1, 0, 0xE2, 0, 0, 0}), 1, u"Аб"_s},
        // Code 0 never enters the text.
        {bytesOf({0x01, 0, 0x01, 0, 0x42, 0, 0, 0}), 1, u"A"_s},
        // An empty message.
        {bytesOf({0, 0, 0, 0x42, 0}), 1, QString()},
    };
    for (const Case& c : cases) {
        const EdtMessage m = readEdtMessage(write(fileBytes(480, c.head)), 0, c.kind);
        EXPECT_EQ(m.status, EdtStatus::Ok);
        EXPECT_EQ(m.text, c.text) << "kind " << c.kind << ": " << c.head.toHex(' ').constData();
    }
}

TEST_F(Edt, OnlyCommentsEndAtAZeroByteBeforeAUnitOtherThanYa)
{
    const QByteArray head05 = bytesOf({0x42, 0, 0, 5, 0, 0x43, 0, 0, 0});
    const QByteArray head21 = bytesOf({0x42, 0, 0, 0x21, 0x43, 0, 0, 0});
    struct Case {
        QByteArray head;
        int kind;
        QString text;
    };
    const Case cases[] = {
        {head05, 4, u"A"_s},
        // Elsewhere the zero byte adds nothing and the 05 is read as the character of code 4.
        {head05, 1, u"A\u0004B"_s},
        {head05, 3, u"A\u0004B"_s},
        {head21, 4, u"A"_s},
        {head21, 1, u"A B"_s},
        {head21, 3, u"A B"_s},
    };
    for (const Case& c : cases) {
        const EdtMessage m = readEdtMessage(write(fileBytes(480, c.head)), 0, c.kind);
        EXPECT_EQ(m.status, EdtStatus::Ok);
        EXPECT_EQ(m.text, c.text) << "kind " << c.kind << ": " << c.head.toHex(' ').constData();
    }
}

// Bytes of value 20 (spaces) throughout, with marks at some positions (from 1).
QByteArray spaces(qsizetype length, std::initializer_list<std::pair<qsizetype, char>> marks)
{
    QByteArray bytes(length, '\x20');
    for (const auto& [position, character] : marks)
        bytes[position - 1] = static_cast<char>(character + 1);
    return bytes;
}

TEST_F(Edt, MessageZeroIsPositionsOneTo480)
{
    const QString path = write(spaces(960, {{1, 'A'}, {480, 'C'}, {481, 'D'}}));
    const EdtMessage m = readEdtMessage(path, 0, 1);
    ASSERT_EQ(m.status, EdtStatus::Ok);
    EXPECT_EQ(m.text, u'A' + QString(478, u' ') + u'C');
}

TEST_F(Edt, MessageTwoIsPositions960To1440)
{
    const QByteArray bytes = spaces(1440, {{959, 'X'}, {960, 'B'}, {1440, 'C'}});
    const EdtMessage m = readEdtMessage(write(bytes), 2, 1);
    ASSERT_EQ(m.status, EdtStatus::Ok);
    EXPECT_EQ(m.text, u'B' + QString(479, u' ') + u'C');

    // One byte less and the message no longer lies wholly in the file.
    EXPECT_EQ(readEdtMessage(write(bytes.left(1439)), 2, 1).status, EdtStatus::NotInFile);
}

TEST_F(Edt, CivilianMessagesAre320Bytes)
{
    // Message 1 of kind 3 is positions 320 to 640.
    const QString path = write(spaces(640, {{319, 'X'}, {320, 'B'}, {640, 'C'}}));
    const EdtMessage m = readEdtMessage(path, 1, 3);
    ASSERT_EQ(m.status, EdtStatus::Ok);
    EXPECT_EQ(m.text, u'B' + QString(319, u' ') + u'C');
    // The same file holds only message 0 of 480 bytes.
    EXPECT_EQ(readEdtMessage(path, 1, 1).status, EdtStatus::NotInFile);
}

TEST_F(Edt, AZeroLastByteLooksIntoTheNextMessage)
{
    // Message 0 ends in a zero byte; the next bytes, 00 01, are the next message's first unit.
    QByteArray bytes = spaces(960, {});
    bytes[479] = '\0';
    bytes[480] = '\0';
    bytes[481] = '\x01';
    EXPECT_EQ(readEdtMessage(write(bytes), 0, 1).text, QString(479, u' ') + u'я');
    // At the end of the file there is nothing to look at: reading stops.
    EXPECT_EQ(readEdtMessage(write(bytes.left(480)), 0, 1).text, QString(479, u' '));
}

TEST_F(Edt, AFileShorterThanOneMessageHoldsNone)
{
    const QString path = write(spaces(300, {{1, 'A'}}));
    EXPECT_EQ(readEdtMessage(path, 0, 1).status, EdtStatus::NotInFile);
    EXPECT_EQ(readEdtMessage(path, 0, 3).status, EdtStatus::NotInFile);
    EXPECT_EQ(readEdtMessage(path, 0, 4).status, EdtStatus::NotInFile);
    EXPECT_TRUE(readEdtMessage(path, 0, 1).text.isEmpty());
    EXPECT_EQ(readEdtMessage(write(spaces(320, {{1, 'A'}})), 0, 3).status, EdtStatus::Ok);
}

TEST_F(Edt, MessagesFarIntoALongFileAreRead)
{
    // Message 100 ends at position 48480, beyond what a 16-bit position could address.
    const QString path = write(spaces(48480, {{48000, 'B'}, {48480, 'C'}}));
    const EdtMessage m = readEdtMessage(path, 100, 1);
    ASSERT_EQ(m.status, EdtStatus::Ok);
    EXPECT_EQ(m.text, u'B' + QString(479, u' ') + u'C');
    EXPECT_EQ(readEdtMessage(path, 100, 4).status, EdtStatus::Ok);
    EXPECT_EQ(readEdtMessage(path, 101, 1).status, EdtStatus::NotInFile);

    // Message 102 of 320 bytes, beyond the old limit of 101.
    const QString civilian = write(spaces(103 * 320, {{102 * 320 + 1, 'A'}}));
    const EdtMessage c = readEdtMessage(civilian, 102, 3);
    ASSERT_EQ(c.status, EdtStatus::Ok);
    EXPECT_EQ(c.text, u" A"_s + QString(319, u' ')); // position 32640 is the space before
}

TEST_F(Edt, NegativeAndMissingGiveNothing)
{
    const QString path = write(spaces(960, {}));
    EXPECT_EQ(readEdtMessage(path, -1, 1).status, EdtStatus::NotInFile);
    EXPECT_EQ(readEdtMessage(dir.filePath(u"gone.edt"_s), 0, 1).status, EdtStatus::NotInFile);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"gone.edt"_s)));
}

TEST_F(Edt, AnUnreadablePathIsAReadError)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.edt"_s));
    const EdtMessage m = readEdtMessage(dir.filePath(u"folder.edt"_s), 0, 1);
    EXPECT_EQ(m.status, EdtStatus::ReadError);
    EXPECT_EQ(m.errorString, u"not a regular file (a directory)"_s);

    const EdtMessage gone = readEdtMessage(dir.filePath(u"gone.edt"_s), 0, 1);
    EXPECT_EQ(gone.fault, FileFault::NoSuchFile);
}

TEST_F(Edt, AFifoOrADeviceIsAReadErrorAndNeverBlocks)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs and /dev/zero are POSIX only";
#else
    const QString fifo = dir.filePath(u"fifo.edt"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    for (const QString& special : {fifo, u"/dev/zero"_s}) {
        testing_child::ChildLimits limits;
        limits.alarmSeconds = 10;
        const testing_child::ChildExit exit = testing_child::runInChild(
            [&] {
                const EdtMessage m = readEdtMessage(special, 0, 1);
                return m.status == EdtStatus::ReadError && m.fault == FileFault::NotRegularFile ? 0 : 1;
            },
            limits);
        EXPECT_TRUE(exit.exited) << special.toStdString() << " blocked (signal " << exit.signal << ")";
        EXPECT_EQ(exit.code, 0) << special.toStdString();
    }
#endif
}

} // namespace
