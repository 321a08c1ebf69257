// corvane-tool's find and links, and check on folders, run as a process on a folder of files.

#include "cli/tool_runner.h"

#include "folder/folder_scan.h"
#include "formats/printable_line.h"

#include "support/language_scope.h"
#include "support/npc_bytes.h"
#include "support/random_npc.h"

#include <QDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

const QByteArray Header("\x39\x00\x35\x00", 4);

// A record that check and links leave alone: says nothing, tests nothing, hands on nowhere.
// Fires once (02 00), on approach 0, so that neither a later copy of it is passed over nor a
// hand-over to it does nothing.
const int Quiet[32] = {0x02, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x0C, 0x01, 0xFF,
                       0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// The quiet record with changes (byte 1..32, value) as record `record` at the file's records.
void putRecord(QByteArray& bytes, int record, std::vector<std::pair<int, int>> changes, bool buka = false)
{
    const int start = (buka ? 4 : 0) + 32 * (record - 1);
    const int length = buka && record == 50 ? 28 : 32;
    for (int b = 1; b <= length; ++b)
        bytes[start + b - 1] = static_cast<char>(Quiet[b - 1]);
    for (const auto& [b, v] : changes)
        if (b <= length)
            bytes[start + b - 1] = static_cast<char>(v);
}

class FolderTool : public ToolTest {
protected:
    // mods/: 057.npc gives and asks for item 45 and links to 060.NPC, to 062.npc (Buka) and to
    // a file that is not there; 060.NPC asks for item 45 too; 062.npc holds item 45 only in its
    // short record 50, the game's whole 50th record, searched on its 28 bytes.
    QString makeMods()
    {
        EXPECT_TRUE(QDir(path(QString())).mkpath(u"mods"_s));
        QByteArray a(1600, '\0');
        putRecord(a, 2, {{3, 45}, {18, 60}, {19, 1}}); // lands on record 2 of 060.NPC
        putRecord(a, 5, {{23, 45}, {18, 61}, {19, 0}}); // no 061.npc
        putRecord(a, 6, {{18, 62}, {19, 49}});           // Buka's short record 50: lands
        putRecord(a, 7, {{18, 60}, {19, 7}});            // record 8 of 060.NPC is all zero
        file(u"mods/057.npc"_s, a);

        QByteArray b(1600, '\0');
        putRecord(b, 1, {});
        putRecord(b, 2, {{3, 45}, {4, 0}});
        file(u"mods/060.NPC"_s, b);

        QByteArray c = Header + QByteArray(1596, '\0');
        putRecord(c, 1, {}, true);
        putRecord(c, 50, {{3, 45}, {4, 0}, {18, 60}, {19, 0}}, true); // lands on record 1 of 060.NPC
        file(u"mods/062.npc"_s, c);

        file(u"mods/readme.txt"_s, a);
        return path(u"mods"_s);
    }

    // The reading that `show FILE RECORD` prints for the field.
    static QString shownReading(const QString& file, int record, const QString& heading)
    {
        const ToolRun show = runTool({u"show"_s, file, QString::number(record)});
        for (const QString& line : show.outLines())
            if (line.startsWith(heading + u'\t'))
                return line.section(u'\t', 2);
        ADD_FAILURE() << "show printed no " << heading.toStdString();
        return QString();
    }
};

TEST_F(FolderTool, FindPrintsOneTabSeparatedLinePerFieldInFileThenRecordOrder)
{
    const QString mods = makeMods();
    const QString a = mods + u"/057.npc"_s;
    const QString b = mods + u"/060.NPC"_s;
    const QString c = mods + u"/062.npc"_s;
    const ToolRun run = runTool({u"find"_s, u"--item"_s, u"45"_s, mods});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(run.outLines(), (QStringList{
                                  a + u"\tRecord #2\tBytes 03-04\t"_s + shownReading(a, 2, u"Bytes 03-04"_s),
                                  a + u"\tRecord #5\tBytes 23-24\t"_s + shownReading(a, 5, u"Bytes 23-24"_s),
                                  b + u"\tRecord #2\tBytes 03-04\t"_s + shownReading(b, 2, u"Bytes 03-04"_s),
                                  c + u"\tRecord #50\tBytes 03-04\t"_s + shownReading(c, 50, u"Bytes 03-04"_s),
                              }));
    EXPECT_EQ(run.outLines()[0].section(u'\t', 3), u"Предмет №_45 <Когти Молодой Самки | H&K PSG1> должен быть у НПЦ"_s);

    // A file is shown as given; a folder ending in "/" gets no second one.
    const ToolRun one = runTool({u"find"_s, u"--field"_s, u"Byte 18"_s, u"--value"_s, u"60"_s, b, a});
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.outLines(), (QStringList{a + u"\tRecord #2\tByte 18\t"_s + shownReading(a, 2, u"Byte 18"_s),
                                           a + u"\tRecord #7\tByte 18\t"_s + shownReading(a, 7, u"Byte 18"_s)}));
    const ToolRun slash = runTool({u"find"_s, u"--npc=62"_s, mods + u'/'});
    EXPECT_EQ(slash.outLines(), QStringList{a + u"\tRecord #6\tByte 18\t"_s + shownReading(a, 6, u"Byte 18"_s)});
}

TEST_F(FolderTool, FindExitsWithOneWhenNothingMatches)
{
    const QString mods = makeMods();
    for (const QStringList& criterion : {QStringList{u"--item"_s, u"46"_s}, QStringList{u"--npc"_s, u"61"_s, u"--"_s}}) {
        const ToolRun run = runTool(QStringList{u"find"_s} + criterion + QStringList{mods + u"/062.npc"_s});
        EXPECT_EQ(run.exitCode, 1) << criterion.join(u' ');
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, QString());
    }
    // An empty folder holds nothing to match.
    ASSERT_TRUE(QDir(path(QString())).mkpath(u"empty"_s));
    EXPECT_EQ(runTool({u"find"_s, u"--item"_s, u"45"_s, path(u"empty"_s)}).exitCode, 1);
}

TEST_F(FolderTool, AnUnusableFileGetsOneErrorLineAndTheSearchGoesOnToExitTwo)
{
    const QString mods = makeMods();
    const QString broken = file(u"mods/058.npc"_s, QByteArray(1599, '\0'));
    const QString missing = path(u"gone.npc"_s);
    const ToolRun run = runTool({u"find"_s, u"--item"_s, u"45"_s, missing, mods});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.outLines().size(), 4) << run.out; // the files after the broken one still searched
    ASSERT_EQ(run.errLines().size(), 2) << run.err;
    EXPECT_EQ(run.errLines()[0], u"corvane-tool: "_s + missing + u": не удалось прочитать файл: нет такого файла"_s)
        << run.err;
    EXPECT_EQ(run.errLines()[1],
              u"corvane-tool: "_s + broken + u": Неверный размер файла (1599 байт, а у файла NPC их 1600)"_s);

    // Links and check report it the same way.
    for (const QString& command : {u"links"_s, u"check"_s}) {
        const ToolRun other = runTool({command, mods});
        EXPECT_EQ(other.exitCode, 2) << command;
        EXPECT_EQ(other.errLines(), QStringList{run.errLines()[1]}) << command;
    }
}

TEST_F(FolderTool, FindRefusesBadCriteriaWithTheUsage)
{
    const QString mods = makeMods();
    const struct {
        QStringList arguments;
        QString reason;
    } cases[] = {
        {{mods}, u"no criterion"_s},
        {{u"--item"_s, u"45"_s, u"--fact"_s, u"3"_s, mods}, u"--item, --fact"_s},
        {{u"--npc"_s, u"1"_s, u"--npc"_s, u"2"_s, mods}, u"--npc, --npc"_s},
        {{u"--item"_s, u"45"_s, u"--value"_s, u"3"_s, mods}, u"--value"_s},
        {{u"--field"_s, u"Byte 18"_s, mods}, u"--value"_s},
        {{u"--field"_s, u"Bytes 29-32"_s, u"--value"_s, u"0"_s, mods}, u"Bytes 29-32"_s},
        {{u"--field"_s, u"byte 18"_s, u"--value"_s, u"0"_s, mods}, u"\"byte 18\""_s},
        {{u"--field"_s, u"Byte 18"_s, u"--value"_s, u"256"_s, mods}, u"0..255"_s},
        {{u"--npc"_s, u"256"_s, mods}, u"0..255"_s},
        {{u"--quest"_s, u"x"_s, mods}, u"\"x\""_s},
        {{u"--item"_s, u"65536"_s, mods}, u"0..65535"_s},
        {{u"--action"_s, u""_s, mods}, u"0..65535"_s},
        {{u"--item"_s, u"45"_s}, u"too few"_s},
        {{u"--item"_s}, u"--item"_s},
    };
    for (const auto& c : cases) {
        const std::string name = c.arguments.join(u' ').toStdString();
        const ToolRun run = runTool(QStringList{u"find"_s} + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(run.out, QString()) << name;
        ASSERT_FALSE(run.errLines().isEmpty()) << name;
        EXPECT_TRUE(run.errLines()[0].startsWith(u"corvane-tool: "_s)) << name;
        EXPECT_TRUE(run.errLines()[0].contains(c.reason)) << name << ": " << run.errLines()[0].toStdString();
        EXPECT_TRUE(run.err.contains(u"Usage: corvane-tool find "_s)) << name;
    }
}

TEST_F(FolderTool, LinksPrintWhatDoesNotLandAndExitOne)
{
    const QString mods = makeMods();
    const QString a = mods + u"/057.npc"_s;
    const QStringList expected = {
        a + u": Record #5: Byte 18: no 061.npc in this folder"_s,
        a + u": Record #7: Byte 19: Record #8 of 060.npc is empty"_s,
    };
    const ToolRun run = runTool({u"links"_s, mods});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.outLines(), expected);
    EXPECT_EQ(run.err, QString());

    // The file alone finds its targets in its folder.
    const ToolRun alone = runTool({u"links"_s, a});
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_EQ(alone.outLines(), expected);
}

TEST_F(FolderTool, LinksThatAllLandPrintNothingAndExitZero)
{
    const QString mods = makeMods();
    const ToolRun run = runTool({u"links"_s, mods + u"/060.NPC"_s, mods + u"/062.npc"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QString());

    EXPECT_EQ(runTool({u"links"_s}).exitCode, 2);
    const ToolRun missingFolder = runTool({u"links"_s, path(u"nowhere"_s)});
    EXPECT_EQ(missingFolder.exitCode, 2);
    EXPECT_EQ(missingFolder.errLines().size(), 1);
}

// check writes its lines' readings from the files' bytes itself: they must be the findings'
// texts that the folder scan makes for the window, in every language.
TEST_F(FolderTool, CheckLinesHoldTheReadingsThatTheFolderScanMakes)
{
    // Random files of both kinds (many findings, every field), one under a name that is not
    // ASCII and, where names may hold one, one under a name that is printed escaped.
    ASSERT_TRUE(QDir(path(QString())).mkpath(u"many"_s));
    file(u"many/010.npc"_s, randomFile(FileKind::Ja2Ub, 7));
    file(u"many/011.npc"_s, randomFile(FileKind::Buka, 8));
    file(u"many/Файл №_3.npc"_s, randomFile(FileKind::Buka, 10));
#ifdef Q_OS_UNIX
    file(u"many/tab\tname.npc"_s, randomFile(FileKind::Ja2Ub, 9));
#endif
    const QString folder = path(u"many"_s);
    for (const QString& language : {u"ru"_s, u"en"_s}) {
        QStringList expected;
        {
            const LanguageScope scope(language);
            for (const folder::FolderResult& r : folder::FolderScan::check({folder}).run().results)
                expected.append(printableLine(r.file) + u": Record #"_s + QString::number(r.record) + u": "_s
                                + r.heading() + u": "_s + r.text);
        }
        ASSERT_GT(expected.size(), 100);
        const ToolRun run = runTool({u"--lang"_s, language, u"check"_s, folder});
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(run.outLines(), expected) << language.toStdString();
    }
}

TEST_F(FolderTool, CheckTakesFoldersAsWell)
{
    const QString mods = makeMods();
    const QString a = mods + u"/057.npc"_s;
    QByteArray faulty(1600, '\0');
    putRecord(faulty, 4, {{11, 0x00}});
    const QString f = file(u"mods/faulty.npc"_s, faulty);
    const ToolRun run = runTool({u"check"_s, mods});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.outLines(), QStringList{f + u": Record #4: Byte 11: Данная запись не сработает никогда!"_s});
    // The same lines as for the file named alone.
    EXPECT_EQ(runTool({u"check"_s, f}).outLines(), run.outLines());
    EXPECT_EQ(runTool({u"check"_s, a, mods + u"/062.npc"_s}).exitCode, 0);
}

} // namespace

// A folder written the system's way, with or without its separator at the end, names its
// files the same way: one separator between the folder and the name, the system's own.
TEST_F(FolderTool, AFolderGivenWithTheSystemsSeparatorNamesItsFilesWithIt)
{
    const QString native = QDir::toNativeSeparators(makeMods());
    const QString expectedFile = native + QDir::separator() + u"057.npc"_s;
    for (const QString& given : QStringList{native, native + QDir::separator()}) {
        const ToolRun links = runTool({u"links"_s, given});
        EXPECT_EQ(links.exitCode, 1) << links.err;
        ASSERT_FALSE(links.outLines().isEmpty()) << given;
        for (const QString& line : links.outLines())
            EXPECT_TRUE(line.startsWith(expectedFile + u": Record #"_s)) << line << " from " << given;
        const ToolRun find = runTool({u"find"_s, u"--item"_s, u"45"_s, given});
        EXPECT_EQ(find.exitCode, 0) << find.err;
        ASSERT_FALSE(find.outLines().isEmpty()) << given;
        for (const QString& line : find.outLines())
            EXPECT_TRUE(line.section(u'\t', 0, 0).startsWith(native + QDir::separator() + u"0"_s)
                        && !line.section(u'\t', 0, 0).mid(native.size() + 1).contains(QDir::separator()))
                << line << " from " << given;
    }
}
