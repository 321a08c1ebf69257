// The build installed into a temporary prefix (cmake --install) and packed as a Debian package
// (cpack -G DEB): the programs, the desktop entry, the NPC file type, the icons and the manual
// pages, each where a desktop or man looks for it, and checked with the desktop's own tools,
// man and lintian.

#include <QByteArray>
#include "support/process_run.h"
#include "support/qstring_print.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMimeDatabase>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>

using namespace Qt::StringLiterals;
using testing::Contains;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

namespace {

const QString NpcType = u"application/x-ja2-npc"_s;
const int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

using ProcessRun = testing_process::Run;

// A run that does not finish reports why in its standard error.
ProcessRun run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    testing_process::Options options;
    options.environment = environment;
    options.timeoutMs = 600000;
    ProcessRun result = testing_process::run(program, arguments, options);
    if (!result.finished)
        result.err = program + u": "_s + result.failure;
    return result;
}

// A desktop tool the checks run; scripts/install-deps installs each of them.
QString desktopTool(const QString& name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        ADD_FAILURE() << name << " is not installed (scripts/install-deps installs it)";
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file an installation holds, relative to its prefix.
QStringList expectedFiles()
{
    QStringList files = {
        u"bin/corvane"_s,
        u"bin/corvane-tool"_s,
        u"share/applications/corvane.desktop"_s,
        u"share/mime/packages/corvane.xml"_s,
        u"share/icons/hicolor/scalable/apps/corvane.svg"_s,
        u"share/icons/hicolor/scalable/mimetypes/application-x-ja2-npc.svg"_s,
        u"share/man/man1/corvane.1.gz"_s,
        u"share/man/man1/corvane-tool.1.gz"_s,
        u"share/doc/corvane/copyright"_s,
        u"share/doc/corvane/changelog.gz"_s,
    };
    for (const int size : IconSizes)
        files << u"share/icons/hicolor/%1x%1/apps/corvane.png"_s.arg(size);
    return files;
}

QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    return files;
}

// The keys of a desktop entry's [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    bool inGroup = false;
    for (const QString& line : QString::fromUtf8(readFile(path)).split(u'\n')) {
        if (line.startsWith(u'['))
            inGroup = line == u"[Desktop Entry]"_s;
        else if (inGroup && line.contains(u'=') && !line.startsWith(u'#'))
            keys.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
    }
    return keys;
}

// The types a shared-mime-info package declares.
QStringList declaredMimeTypes(const QString& path)
{
    QStringList types;
    QXmlStreamReader xml(readFile(path));
    while (xml.readNextStartElement()) {
        if (xml.name() == u"mime-info"_s)
            continue;
        if (xml.name() == u"mime-type"_s)
            types << xml.attributes().value(u"type"_s).toString();
        xml.skipCurrentElement();
    }
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString();
    return types;
}

// Width and height from a PNG file's header chunk; {0, 0} for anything else.
std::pair<int, int> pngSize(const QByteArray& bytes)
{
    if (bytes.size() < 24 || !bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR")
        return {0, 0};
    auto be32 = [&](int at) {
        return (uchar(bytes[at]) << 24) | (uchar(bytes[at + 1]) << 16) | (uchar(bytes[at + 2]) << 8)
               | uchar(bytes[at + 3]);
    };
    return {be32(16), be32(20)};
}

// One installation of the build per test program, shared by its tests.
class InstalledTree : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prefix_ = std::make_unique<QTemporaryDir>();
#ifdef Q_OS_WIN
        return; // the installation of a Linux desktop; Windows has the installer instead
#endif
        install_ = run(QStringLiteral(CORVANE_CMAKE_COMMAND),
                       {u"--install"_s, QStringLiteral(CORVANE_BUILD_DIR), u"--prefix"_s, prefix_->path()});
    }
    static void TearDownTestSuite() { prefix_.reset(); }

    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "the installation for Linux desktops (desktop entry, shared-mime-info, icons)";
#endif
        ASSERT_TRUE(prefix_->isValid());
        ASSERT_TRUE(install_.finished && install_.exitCode == 0) << "cmake --install failed:\n" << install_.all();
    }

    static QString installed(const QString& relative) { return prefix_->filePath(relative); }

    static std::unique_ptr<QTemporaryDir> prefix_;
    static ProcessRun install_;
};

std::unique_ptr<QTemporaryDir> InstalledTree::prefix_;
ProcessRun InstalledTree::install_;

TEST_F(InstalledTree, HoldsTheProgramsTheDesktopEntryTheFileTypeAndTheIconsAndNothingElse)
{
    EXPECT_THAT(filesUnder(prefix_->path()), UnorderedElementsAreArray(expectedFiles()));
    for (const QString& program : {u"bin/corvane"_s, u"bin/corvane-tool"_s})
        EXPECT_TRUE(QFileInfo(installed(program)).isExecutable()) << program;
}

TEST_F(InstalledTree, InstalledToolRunsFromThePrefix)
{
    const ProcessRun version = run(installed(u"bin/corvane-tool"_s), {u"--version"_s});
    EXPECT_EQ(version.exitCode, 0) << version.all();
    EXPECT_THAT(version.out.toStdString(), testing::HasSubstr(CORVANE_PROJECT_VERSION));
}

TEST_F(InstalledTree, IconsAreSvgAndPngsOfTheirDirectorysSize)
{
    for (const QString& svg : {u"share/icons/hicolor/scalable/apps/corvane.svg"_s,
                              u"share/icons/hicolor/scalable/mimetypes/application-x-ja2-npc.svg"_s}) {
        QXmlStreamReader xml(readFile(installed(svg)));
        ASSERT_TRUE(xml.readNextStartElement()) << svg << ": " << xml.errorString();
        EXPECT_EQ(xml.name(), u"svg"_s) << svg;
        EXPECT_EQ(xml.namespaceUri(), u"http://www.w3.org/2000/svg"_s) << svg;
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << svg << ": " << xml.errorString();
    }
    for (const int size : IconSizes) {
        const QString png = u"share/icons/hicolor/%1x%1/apps/corvane.png"_s.arg(size);
        EXPECT_EQ(pngSize(readFile(installed(png))), std::make_pair(size, size)) << png;
    }
}

TEST_F(InstalledTree, DesktopEntryPassesDesktopFileValidateWithoutAHint)
{
    const QString validate = desktopTool(u"desktop-file-validate"_s);
    ASSERT_FALSE(validate.isEmpty());
    const ProcessRun check = run(validate, {installed(u"share/applications/corvane.desktop"_s)});
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.all(), QString());
}

TEST_F(InstalledTree, DesktopEntryStartsTheInstalledEditorOnOneNpcFileWithTheInstalledIcon)
{
    const auto entry = desktopEntry(installed(u"share/applications/corvane.desktop"_s));

    // %f: one file per editor, as the editor opens one document at a time.
    EXPECT_EQ(entry.value(u"Exec"_s), u"corvane %f"_s);
    EXPECT_EQ(entry.value(u"TryExec"_s), u"corvane"_s);
    EXPECT_TRUE(QFileInfo(installed(u"bin/"_s + entry.value(u"TryExec"_s))).isExecutable());

    // The entry handles exactly the type the installed package declares.
    const QStringList declared = declaredMimeTypes(installed(u"share/mime/packages/corvane.xml"_s));
    EXPECT_EQ(declared, QStringList{NpcType});
    EXPECT_EQ(entry.value(u"MimeType"_s), NpcType + u';');

    const QString icon = entry.value(u"Icon"_s);
    EXPECT_EQ(icon, u"corvane"_s);
    EXPECT_TRUE(QFileInfo::exists(installed(u"share/icons/hicolor/scalable/apps/"_s + icon + u".svg"_s)));
    EXPECT_THAT(entry.value(u"Categories"_s).split(u';', Qt::SkipEmptyParts), Contains(u"Development"_s));
}

// The installed package built into a mime database the way a desktop does it, then asked the way
// a file manager asks: NPC files by name, in either case, get the type and its comment.
TEST_F(InstalledTree, MimePackageGivesNpcFilesTheirOwnType)
{
    const QString update = desktopTool(u"update-mime-database"_s);
    ASSERT_FALSE(update.isEmpty());
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(u"mime/packages"_s));
    ASSERT_TRUE(QFile::copy(installed(u"share/mime/packages/corvane.xml"_s),
                            data.filePath(u"mime/packages/corvane.xml"_s)));

    // The data folders a desktop would search: ours before the system's, and an empty home.
    QTemporaryDir home;
    const QString dataDirs = data.path() + u":/usr/share"_s;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_DATA_HOME"_s, home.path());
    environment.insert(u"XDG_DATA_DIRS"_s, dataDirs);

    const ProcessRun built = run(update, {data.filePath(u"mime"_s)}, environment);
    ASSERT_EQ(built.exitCode, 0) << built.all();
    EXPECT_EQ(built.err, QString());
    EXPECT_THAT(QString::fromUtf8(readFile(data.filePath(u"mime/globs2"_s))).split(u'\n'),
                Contains(u"50:application/x-ja2-npc:*.npc"_s));

    // Nothing else in this program asks QMimeDatabase, so it first reads the folders set here.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_DIRS", dataDirs.toUtf8());
    const QMimeDatabase db;
    for (const QString& name : {u"101.npc"_s, u"057.NPC"_s, u"/games/ja2/NPCData/130.Npc"_s}) {
        const QMimeType type = db.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        EXPECT_EQ(type.name(), NpcType) << name;
        EXPECT_EQ(type.comment(), u"Jagged Alliance 2 NPC script"_s) << name;
    }
    EXPECT_NE(db.mimeTypeForFile(u"101.npc.bak"_s, QMimeDatabase::MatchExtension).name(), NpcType);
}

// The headings of one of the docs (docs/NAME.md), but its title: the manual page made from it
// has them all.
QStringList docHeadings(const QString& name)
{
    QStringList headings;
    bool inCode = false;
    const QByteArray doc = readFile(QStringLiteral(CORVANE_SOURCE_DIR "/docs/") + name);
    EXPECT_FALSE(doc.isEmpty()) << name;
    for (const QString& line : QString::fromUtf8(doc).split(u'\n')) {
        if (line.startsWith(u"```"_s))
            inCode = !inCode;
        else if (!inCode && line.startsWith(u"##"_s))
            headings << line.section(u' ', 1).trimmed();
    }
    return headings;
}

// A manual page as man shows it on a terminal of 80 columns, with groff's warnings in err.
ProcessRun manPage(const QString& path)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    environment.insert(u"MANWIDTH"_s, u"80"_s);
    environment.insert(u"MANROFFSEQ"_s, QString());
    environment.insert(u"MAN_KEEP_FORMATTING"_s, QString());
    const QString man = desktopTool(u"man"_s);
    if (man.isEmpty())
        return {};
    return run(man, {u"--warnings"_s, u"-E"_s, u"UTF-8"_s, u"-l"_s, u"-Tutf8"_s, u"-Z"_s, path}, environment);
}

// corvane(1) is the user guide and corvane-tool(1) the tool's manual, each with its NAME
// (the line whatis and apropos read), its every section, and no warning from groff at the
// width of an ordinary terminal.
TEST_F(InstalledTree, ManualPagesAreTheDocsAndRenderWithoutAWarning)
{
    struct Case {
        QString page;
        QString name;
        QString doc;
    };
    const Case cases[] = {
        {u"corvane.1.gz"_s, u"corvane"_s, u"user-guide.md"_s},
        {u"corvane-tool.1.gz"_s, u"corvane-tool"_s, u"tool.md"_s},
    };
    for (const Case& c : cases) {
        const QString path = installed(u"share/man/man1/"_s + c.page);
        const ProcessRun shown = manPage(path);
        ASSERT_TRUE(shown.finished && shown.exitCode == 0) << c.page << ": " << shown.all();
        EXPECT_EQ(shown.err, QString()) << c.page;

        // -Tutf8 -Z is groff's own output; its text lines are what a terminal shows.
        const ProcessRun text = run(u"sh"_s, {u"-c"_s, u"MANWIDTH=80 man -l \"$0\" | col -bx"_s, path});
        ASSERT_EQ(text.exitCode, 0) << text.all();
        // Lines as typed: groff shows ' as ’ and spreads a filled line's words.
        const QStringList lines = QString(text.out).replace(u'\u2019', u'\'').split(u'\n');
        const QRegularExpression nameLine(u"^       "_s + QRegularExpression::escape(c.name) + u" +- +\\S"_s);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return nameLine.match(l).hasMatch(); }))
            << c.page << ":\n" << text.out.left(600);
        for (const QString& section : {u"NAME"_s, u"SYNOPSIS"_s, u"DESCRIPTION"_s, u"OPTIONS"_s, u"COPYRIGHT"_s,
                                       u"SEE ALSO"_s})
            EXPECT_THAT(lines, Contains(section)) << c.page;
        const QStringList headings = docHeadings(c.doc);
        EXPECT_FALSE(headings.isEmpty()) << c.doc;
        for (const QString& heading : headings)
            EXPECT_THAT(lines, Contains(u"   "_s + heading)) << c.page << " lacks the section " << heading << " of " << c.doc;
    }
}

// The Debian package of this build, made once per test program.
class DebianPackage : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        out_ = std::make_unique<QTemporaryDir>();
#ifdef Q_OS_WIN
        return; // Debian packaging
#endif
        cpack_ = run(QStringLiteral(CORVANE_CPACK_COMMAND),
                     {u"-G"_s, u"DEB"_s, u"--config"_s, QStringLiteral(CORVANE_BUILD_DIR "/CPackConfig.cmake"),
                      u"-B"_s, out_->path()});
        const QStringList debs = QDir(out_->path()).entryList({u"*.deb"_s}, QDir::Files);
        if (debs.size() == 1)
            deb_ = out_->filePath(debs.first());
    }
    static void TearDownTestSuite() { out_.reset(); }

    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "Debian packaging";
#endif
        ASSERT_TRUE(cpack_.finished && cpack_.exitCode == 0) << "cpack failed:\n" << cpack_.all();
        ASSERT_FALSE(deb_.isEmpty()) << "cpack made no single .deb:\n" << cpack_.all();
    }

    static QString field(const QString& name)
    {
        const ProcessRun f = run(u"dpkg-deb"_s, {u"--field"_s, deb_, name});
        EXPECT_EQ(f.exitCode, 0) << f.all();
        return f.out.trimmed();
    }

    static std::unique_ptr<QTemporaryDir> out_;
    static ProcessRun cpack_;
    static QString deb_;
};

std::unique_ptr<QTemporaryDir> DebianPackage::out_;
ProcessRun DebianPackage::cpack_;
QString DebianPackage::deb_;

TEST_F(DebianPackage, HoldsTheInstallationUnderUsr)
{
    const ProcessRun contents = run(u"dpkg-deb"_s, {u"--contents"_s, deb_});
    ASSERT_EQ(contents.exitCode, 0) << contents.all();
    QStringList files;
    for (const QString& line : contents.out.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'-'))  // a regular file; the path is the last column
            files << line.section(u' ', -1);
    }
    QStringList expected;
    for (const QString& file : expectedFiles())
        expected << u"./usr/"_s + file;
    EXPECT_THAT(files, UnorderedElementsAreArray(expected));
}

TEST_F(DebianPackage, NamesItselfAndDeclaresTheQtRuntime)
{
    EXPECT_EQ(field(u"Package"_s), u"corvane"_s);
    EXPECT_EQ(field(u"Version"_s), QStringLiteral(CORVANE_PROJECT_VERSION));
    const ProcessRun arch = run(u"dpkg"_s, {u"--print-architecture"_s});
    EXPECT_EQ(field(u"Architecture"_s), arch.out.trimmed());
    EXPECT_FALSE(field(u"Maintainer"_s).isEmpty());

    // "libqt6core6 (>= 6.4.0), libc6 (>= 2.34), ..." -> the package names.
    QStringList depends;
    for (const QString& item : field(u"Depends"_s).split(u',', Qt::SkipEmptyParts))
        depends << item.trimmed().section(u' ', 0, 0);
    EXPECT_THAT(depends, IsSupersetOf({u"libqt6core6"_s, u"libqt6gui6"_s, u"libqt6widgets6"_s,
                                       u"qt6-qpa-plugins"_s, u"libstdc++6"_s, u"libc6"_s}));
#ifdef CORVANE_WITH_GRAPHVIZ
    // Graphviz's library lays out the flow; its package brings the layout and render plugins.
    EXPECT_THAT(depends, IsSupersetOf({u"libgvc6"_s, u"libcgraph6"_s}));
#endif
}

// What Debian's archive checks a package with: no error and no warning (and no override that
// hides one).
TEST_F(DebianPackage, PassesLintianWithoutAnErrorOrAWarning)
{
    const QString lintian = desktopTool(u"lintian"_s);
    ASSERT_FALSE(lintian.isEmpty());
    const ProcessRun check = run(lintian, {u"--fail-on"_s, u"error,warning"_s, u"--show-overrides"_s, deb_});
    ASSERT_TRUE(check.finished) << check.all();
    EXPECT_EQ(check.exitCode, 0) << check.all();
    QStringList tags;
    for (const QString& line : check.out.split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(u"E: "_s) || line.startsWith(u"W: "_s) || line.startsWith(u"O: "_s))
            tags << line;
    EXPECT_EQ(tags, QStringList()) << check.all();
}

// The changelog's latest entry is this version (lintian does not compare them in a binary
// package), and the copyright file is in the machine-readable form, for the whole package.
TEST_F(DebianPackage, ChangelogNamesThisVersionAndTheCopyrightCoversEveryFile)
{
    QTemporaryDir tree;
    const ProcessRun unpacked = run(u"dpkg-deb"_s, {u"--extract"_s, deb_, tree.path()});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.all();

    const ProcessRun changelog = run(u"sh"_s, {u"-c"_s, u"gzip -dc \"$0\" | dpkg-parsechangelog -l - -S Version"_s,
                                               tree.filePath(u"usr/share/doc/corvane/changelog.gz"_s)});
    ASSERT_EQ(changelog.exitCode, 0) << changelog.all();
    EXPECT_EQ(changelog.out.trimmed(), QStringLiteral(CORVANE_PROJECT_VERSION));

    const QStringList copyright =
        QString::fromUtf8(readFile(tree.filePath(u"usr/share/doc/corvane/copyright"_s))).split(u'\n');
    ASSERT_FALSE(copyright.isEmpty());
    EXPECT_EQ(copyright.first(), u"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"_s);
    EXPECT_THAT(copyright, Contains(u"Files: *"_s));
    EXPECT_THAT(copyright, Contains(u"Copyright: "_s + QStringLiteral(CORVANE_COPYRIGHT_YEARS) + u" the Corvane developers"_s));
    EXPECT_THAT(copyright, Contains(u"License: GPL-3+"_s));
    EXPECT_THAT(copyright, Contains(u" version 3 can be found in \"/usr/share/common-licenses/GPL-3\"."_s));
}

}  // namespace
