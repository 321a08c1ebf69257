// corvane-tool graph, run as a process: the dot text, SVG and PNG drawn by Graphviz, and the
// errors, each one line with exit status 2.

#include "cli/tool_runner.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Runs corvane-tool graph as a child process and judges it from outside: the exit status, what it
// prints, and the files it leaves. The fixture scripts give the expected dot text and a folder to
// draw, while the error cases write their own inputs in the test's folder. CORVANE_WITH_GRAPHVIZ
// decides which picture checks are built: without it a picture format must be refused, with it the
// SVG and PNG bytes are read back through contentOf. The test of a large folder first writes its
// scripts with writeLargeFolder, then draws them more than once.
const QString Fixtures = QStringLiteral(CORVANE_FIXTURES_DIR "/flow");

QByteArray contentOf(const QString& path)
{
    // A file that cannot be opened reads as empty, so a picture that was not written shows up as a
    // failed content check in the caller.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GraphTool : public ToolTest {};

TEST_F(GraphTool, PrintsTheDotTextByDefaultAndDrawsSvgAndPngThroughGraphviz)
{
    const ToolRun dot = runTool({u"graph"_s, Fixtures + u"/057.npc"_s});
    EXPECT_EQ(dot.exitCode, 0);
    EXPECT_EQ(dot.err, QString());
    EXPECT_EQ(dot.out, QString::fromUtf8(contentOf(Fixtures + u"/057.dot"_s)));
    EXPECT_EQ(runTool({u"graph"_s, Fixtures + u"/057.npc"_s, u"--format"_s, u"dot"_s}).out, dot.out);

    // A folder: a cluster for every file.
    const ToolRun folder = runTool({u"graph"_s, Fixtures});
    EXPECT_EQ(folder.exitCode, 0);
    for (const char* name : {"057.npc", "060.npc", "070.npc"})
        EXPECT_TRUE(folder.out.contains(u"label=\""_s + QLatin1StringView(name) + u"\";"_s)) << name;

#ifndef CORVANE_WITH_GRAPHVIZ
    const ToolRun without = runTool({u"graph"_s, Fixtures, u"--format"_s, u"svg"_s});
    EXPECT_EQ(without.exitCode, 2);
    EXPECT_TRUE(without.err.contains(u"built without Graphviz"_s));
#else
    const QString svg = path(u"flow.svg"_s);
    const ToolRun drawn = runTool({u"graph"_s, Fixtures, u"--format"_s, u"svg"_s, u"--output"_s, svg});
    EXPECT_EQ(drawn.exitCode, 0);
    EXPECT_EQ(drawn.out, QString());
    const QByteArray svgBytes = contentOf(svg);
    EXPECT_TRUE(svgBytes.contains("<svg"));
    // The script named here is not in the folder; the picture says so in a note and the run still
    // counts as a success.
    EXPECT_TRUE(svgBytes.contains("no 061.npc in this folder"));

    ToolRunOptions toFile;
    // The picture goes from standard output straight to a file because ToolRun::out is text, and
    // decoding would damage PNG bytes.
    toFile.standardOutputFile = path(u"flow.png"_s);
    const ToolRun png = runToolWithOptions({u"graph"_s, Fixtures, u"--format"_s, u"png"_s}, toFile);
    EXPECT_EQ(png.exitCode, 0);
    // The eight signature bytes contain CR LF and a lone LF, so newline translation on standard
    // output would fail this check.
    EXPECT_TRUE(contentOf(path(u"flow.png"_s)).startsWith("\x89PNG\r\n\x1a\n"));
#endif
}

TEST_F(GraphTool, WhatCannotBeReadOrWrittenIsOneErrorLineAndStatus2)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs are POSIX only";
#else
    const QString good = Fixtures + u"/057.npc"_s;
    const QString fifo = path(u"pipe.npc"_s);
    // Opening a FIFO that nobody holds at the other end blocks, so the tool has to look at the
    // file's type before it opens it, both as source and as output.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QStringList args;
        QString error; // the first line of standard error holds it
        // True for the one case that mixes a readable script with a missing one: the good graph is
        // printed although the status is 2.
        bool graphPrinted;
    };
    const Case cases[] = {
        {{path(u"gone.npc"_s)}, u"no such file"_s, false},
        {{fifo}, u"not a regular file (a FIFO)"_s, false},
        {{good, path(u"gone.npc"_s)}, u"no such file"_s, true},
        {{file(u"short.npc"_s, QByteArray(10, '\0'))}, u"short.npc"_s, false},
        {{good, u"--format"_s, u"gif"_s}, u"--format must be dot, svg or png"_s, false},
        {{good, u"--output"_s, path(u"no/such/folder/x.dot"_s)}, u"cannot write the file"_s, false},
        {{good, u"--output"_s, fifo}, u"cannot write the file"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const ToolRun r = runTool(QStringList{u"graph"_s} + c.args);
        EXPECT_EQ(r.exitCode, 2);
        ASSERT_FALSE(r.errLines().isEmpty());
        EXPECT_TRUE(r.errLines().first().startsWith(u"corvane-tool: "_s));
        EXPECT_TRUE(r.errLines().first().contains(c.error)) << r.err.toStdString();
        if (!c.args.contains(u"--format"_s)) { // a usage error adds its usage lines
            EXPECT_EQ(r.errLines().size(), 1) << r.err.toStdString();
        }
        EXPECT_EQ(r.out.startsWith(u"digraph flow {"_s), c.graphPrinted);
    }
#endif
}

TEST_F(GraphTool, AFullDiskLeavesNoHalfWrittenPicture)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a full disk is a child process with RLIMIT_FSIZE, POSIX only";
#else
    const QString out = path(u"flow.dot"_s);
    ToolRunOptions options;
    options.childSetup = [] {
        ::signal(SIGXFSZ, SIG_IGN);
        // The limit of 512 bytes is below the size of the text, so writing stops part way. SIGXFSZ
        // would end the process by default; once it is ignored, the write fails with EFBIG and the
        // tool can report it.
        const rlimit limit{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    // The dot text of the folder is about 2.5 KB.
    const ToolRun r = runToolWithOptions({u"graph"_s, Fixtures, u"--output"_s, out}, options);
    EXPECT_EQ(r.exitCode, 2);
    ASSERT_EQ(r.errLines().size(), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(u"file too large"_s)) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
#endif
}

#ifdef CORVANE_WITH_GRAPHVIZ
// A folder of 100 scripts of 20 records each, every fifth handing over to another's.
void writeLargeFolder(ToolTest& test, const std::function<QString(const QString&, const QByteArray&)>& put)
{
    (void)test;
    const int quiet[32] = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x01, 0x00, 0x0C, 0x01, 0xFF,
                           0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    constexpr int Files = 100;
    for (int f = 0; f < Files; ++f) {
        // The 20 records of 32 bytes fill the first 640 bytes, and the rest of the 1600 stays
        // zero.
        QByteArray bytes(1600, '\0');
        for (int r = 0; r < 20; ++r) {
            char* at = bytes.data() + 32 * r;
            for (int b = 0; b < 32; ++b)
                at[b] = static_cast<char>(quiet[b]);
            at[11] = 2;
            if (r % 5 == 4) {
                // The sum gives 100 to 199, the numbers the files are named by. Script f = 99 at r
                // = 4 gives 100 + 103 % 100 = 103, and since r is 4 to 19 here, a script never
                // points at itself. The cast keeps the bits of values above 127.
                at[17] = static_cast<char>(100 + (f + r) % Files);
                at[18] = static_cast<char>(r % 7);
            }
        }
        put(u"%1.npc"_s.arg(100 + f), bytes);
    }
}

// Over 400 boxes: the same SVG from run to run, and a PNG too large for image viewers drawn
// smaller, with a line that says so, not Graphviz's own error.
TEST_F(GraphTool, ALargeFolderDrawsTheSameSvgEveryRunAndAPngScaledToFit)
{
    writeLargeFolder(*this, [this](const QString& name, const QByteArray& bytes) { return file(name, bytes); });
    const QString folder = QFileInfo(path(u"100.npc"_s)).absolutePath();
    // Both SVG runs print to standard output, so the folder they read is unchanged between them.
    const ToolRun first = runTool({u"graph"_s, folder, u"--format"_s, u"svg"_s});
    const ToolRun second = runTool({u"graph"_s, folder, u"--format"_s, u"svg"_s});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.err, QString());
    ASSERT_TRUE(first.out.contains(u"</svg>"_s));
    EXPECT_TRUE(first.out == second.out);

#ifdef Q_OS_WIN
    GTEST_SKIP() << "the PNG half: Graphviz's GDI+ plugin measures these boxes otherwise, and refuses a PNG "
                    "over the limit instead of scaling it (FlowGraphTest.ALargePicture… covers that)";
#endif
    const QString png = path(u"flow.png"_s);
    const ToolRun drawn = runTool({u"graph"_s, folder, u"--format"_s, u"png"_s, u"--output"_s, png});
    EXPECT_EQ(drawn.exitCode, 0);
    ASSERT_EQ(drawn.errLines().size(), 1) << drawn.err.toStdString();
    EXPECT_TRUE(drawn.err.startsWith(u"corvane-tool: the picture, "_s)) << drawn.err.toStdString();
    EXPECT_TRUE(drawn.err.contains(u"8000 pixels a side"_s)) << drawn.err.toStdString();
    const QByteArray bytes = contentOf(png);
    ASSERT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    // Reads a big-endian 32-bit number; a PNG has its width at offset 16 and its height at 20. The
    // uchar casts keep bytes from 0x80 up from being sign-extended. The bytes 00 00 1F 40 give
    // 8000.
    const auto word = [&](int at) {
        return (static_cast<uchar>(bytes[at]) << 24) | (static_cast<uchar>(bytes[at + 1]) << 16)
               | (static_cast<uchar>(bytes[at + 2]) << 8) | static_cast<uchar>(bytes[at + 3]);
    };
    EXPECT_LE(std::max(word(16), word(20)), 8000);
    EXPECT_TRUE(drawn.err.contains(u"scaled to %1x%2 "_s.arg(word(16)).arg(word(20))))
        << drawn.err.toStdString() << word(16) << "x" << word(20);
}
#endif

} // namespace
