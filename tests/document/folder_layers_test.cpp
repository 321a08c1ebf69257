// The source folders form layers: each folder says in its own CMakeLists.txt which target its
// files belong to, a file includes only headers of its own target's folders or of the targets
// that target is built on, and no two folders include each other, not even through others.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using FolderGraph = QHash<QString, QSet<QString>>; // folder -> the folders it includes from

// Every folder loop of `graph`, each as the path that closes it ("a -> b -> a"), one per loop
// found by a depth-first walk from the folders in name order.
QStringList folderLoops(const FolderGraph& graph)
{
    enum class Mark { New, OnPath, Done };
    QHash<QString, Mark> marks;
    QStringList path;
    QStringList loops;
    std::function<void(const QString&)> visit = [&](const QString& folder) {
        marks[folder] = Mark::OnPath;
        path.append(folder);
        QStringList next(graph.value(folder).cbegin(), graph.value(folder).cend());
        std::sort(next.begin(), next.end());
        for (const QString& to : next) {
            const Mark mark = marks.value(to, Mark::New);
            if (mark == Mark::OnPath) {
                QStringList loop = path.mid(path.indexOf(to));
                loop.append(to);
                loops.append(loop.join(u" -> "_s));
            } else if (mark == Mark::New) {
                visit(to);
            }
        }
        path.removeLast();
        marks[folder] = Mark::Done;
    };
    QStringList folders(graph.keyBegin(), graph.keyEnd());
    std::sort(folders.begin(), folders.end());
    for (const QString& folder : folders)
        if (marks.value(folder, Mark::New) == Mark::New)
            visit(folder);
    return loops;
}

TEST(FolderLayers, TheLoopFinderFindsLoopsAndOnlyLoops)
{
    const struct {
        const char* name;
        FolderGraph graph;
        QStringList loops;
    } cases[] = {
        {"a chain", {{u"a"_s, {u"b"_s}}, {u"b"_s, {u"c"_s}}}, {}},
        {"a diamond", {{u"a"_s, {u"b"_s, u"c"_s}}, {u"b"_s, {u"d"_s}}, {u"c"_s, {u"d"_s}}}, {}},
        {"two folders", {{u"formats"_s, {u"tables"_s}}, {u"tables"_s, {u"formats"_s}}},
         {u"formats -> tables -> formats"_s}},
        {"through a third", {{u"a"_s, {u"b"_s}}, {u"b"_s, {u"c"_s}}, {u"c"_s, {u"a"_s}}},
         {u"a -> b -> c -> a"_s}},
        {"a loop beside a chain", {{u"x"_s, {u"y"_s}}, {u"y"_s, {u"z"_s}}, {u"z"_s, {u"y"_s}}},
         {u"y -> z -> y"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folderLoops(c.graph), c.loops) << c.name;
}

const QString& sourceRoot()
{
    static const QString root = QStringLiteral(CORVANE_SOURCE_DIR) + u"/src"_s;
    return root;
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The folders of src/ and what each of their files includes from the other folders.
FolderGraph sourceFolderGraph()
{
    static const QRegularExpression include(uR"(^\s*#\s*include\s*"([a-z_0-9]+)/)"_s,
                                            QRegularExpression::MultilineOption);
    FolderGraph graph;
    const QStringList folders = QDir(sourceRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& folder : folders) {
        graph[folder];
        QDirIterator it(sourceRoot() + u'/' + folder, {u"*.cpp"_s, u"*.h"_s}, QDir::Files);
        while (it.hasNext()) {
            const QString text = readText(it.next());
            for (auto m = include.globalMatch(text); m.hasNext();) {
                const QString to = m.next().captured(1);
                if (to != folder && folders.contains(to))
                    graph[folder].insert(to);
            }
        }
    }
    return graph;
}

TEST(FolderLayers, NoTwoFoldersIncludeEachOther)
{
    const FolderGraph graph = sourceFolderGraph();
    ASSERT_GT(graph.size(), 10) << "the sources were not found under " << sourceRoot().toStdString();
    const QStringList loops = folderLoops(graph);
    EXPECT_TRUE(loops.isEmpty()) << "include loops between folders:\n"
                                 << loops.join(u'\n').toStdString();
}

// The target each folder's CMakeLists.txt puts its files into.
QString folderTarget(const QString& folder)
{
    static const QRegularExpression target(
        uR"(\bcorvane_sources\(\s*([A-Za-z_-]+))"_s);
    const QRegularExpressionMatch m =
        target.match(readText(sourceRoot() + u'/' + folder + u"/CMakeLists.txt"_s));
    return m.hasMatch() ? m.captured(1) : QString();
}

// What each target is built on, itself included.
const QHash<QString, QSet<QString>>& targetsBelow()
{
    static const QHash<QString, QSet<QString>> below = {
        {u"corvane_core"_s, {u"corvane_core"_s}},
        {u"corvane_logic"_s, {u"corvane_core"_s, u"corvane_logic"_s}},
        {u"corvane_widgets"_s, {u"corvane_core"_s, u"corvane_logic"_s, u"corvane_widgets"_s}},
        {u"corvane"_s, {u"corvane_core"_s, u"corvane_logic"_s, u"corvane_widgets"_s, u"corvane"_s}},
        {u"corvane-tool"_s, {u"corvane_core"_s, u"corvane-tool"_s}},
    };
    return below;
}

TEST(FolderLayers, EveryFolderNamesItsTargetAndIncludesOnlyFromTheLayersBelow)
{
    const FolderGraph graph = sourceFolderGraph();
    ASSERT_GT(graph.size(), 10) << "the sources were not found under " << sourceRoot().toStdString();
    QStringList faults;
    for (auto it = graph.cbegin(); it != graph.cend(); ++it) {
        const QString target = folderTarget(it.key());
        if (!targetsBelow().contains(target)) {
            faults.append(it.key() + u": its CMakeLists.txt names no known target"_s);
            continue;
        }
        for (const QString& to : it.value()) {
            const QString toTarget = folderTarget(to);
            if (!targetsBelow().value(target).contains(toTarget))
                faults.append(u"%1 (%2) includes from %3 (%4)"_s.arg(it.key(), target, to, toTarget));
        }
    }
    faults.sort();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
