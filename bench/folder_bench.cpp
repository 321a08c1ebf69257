// find, check and links over a whole folder, as `corvane-tool find/check/links FOLDER` and
// the editor's folder window run them: the folder listed, every file read and answered. Two
// generated folders, written once per run: 170 files (000.npc .. 169.npc, every NPC there)
// and 10,000 files (the same 170 and 9,830 more). The files stay in the page cache between
// iterations, so the figures are those of a folder read recently.

#include "folder/folder_files.h"
#include "folder/folder_scan.h"
#include "semantics/never_fires.h"

#include "sample_npc.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A folder of `count` sample files, made on first use and kept until the program ends.
const QString& sampleFolder(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    static std::map<int, QString> paths;
    auto found = paths.find(count);
    if (found != paths.end())
        return found->second;
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        std::abort();
    for (int i = 0; i < count; ++i) {
        const QString name = i <= 169 ? u"%1.npc"_s.arg(i, 3, 10, QChar(u'0')) : u"n%1.npc"_s.arg(i, 5, 10, QChar(u'0'));
        QFile file(dir->filePath(name));
        const QByteArray bytes = bench::sampleNpcFile(static_cast<std::uint32_t>(1000 + i));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    const QString path = dir->path();
    folders[count] = std::move(dir);
    return paths[count] = path;
}

template <typename MakeScan>
void runFolderScan(benchmark::State& state, MakeScan makeScan)
{
    const QString& folder = sampleFolder(static_cast<int>(state.range(0)));
    qsizetype results = 0;
    qsizetype files = 0;
    for (auto _ : state) {
        folder::FolderScan scan = makeScan(folder);
        const folder::ScanReport report = scan.run();
        if (!report.failures.isEmpty())
            state.SkipWithError("a sample file could not be read");
        results = report.results.size();
        files = scan.stepCount();
        benchmark::DoNotOptimize(report.results.constData());
    }
    state.counters["files"] = benchmark::Counter(double(files));
    state.counters["results"] = benchmark::Counter(double(results));
}

void BM_FolderFind(benchmark::State& state)
{
    runFolderScan(state, [](const QString& folder) {
        return folder::FolderScan::find({folder}, {folder::CriterionKind::Item, 45});
    });
}
BENCHMARK(BM_FolderFind)->Arg(170)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FolderCheck(benchmark::State& state)
{
    runFolderScan(state, [](const QString& folder) { return folder::FolderScan::check({folder}); });
}
BENCHMARK(BM_FolderCheck)->Arg(170)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FolderLinks(benchmark::State& state)
{
    runFolderScan(state, [](const QString& folder) { return folder::FolderScan::links({folder}); });
}
BENCHMARK(BM_FolderLinks)->Arg(170)->Arg(10000)->Unit(benchmark::kMillisecond);

// What check's reasoning over the records' logic adds to it: every file's script made, the
// folder's hand-overs gathered, and each script judged within its folder (the files' bytes
// read before the clock starts).
void BM_FolderReasoning(benchmark::State& state)
{
    const QString& folder = sampleFolder(static_cast<int>(state.range(0)));
    std::vector<std::pair<int, QByteArray>> files;
    for (const QString& name : folder::npcFileNames(folder)) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        files.emplace_back(reach::profileOfFileName(name), file.readAll());
    }
    qsizetype found = 0;
    for (auto _ : state) {
        reach::FolderScripts scripts;
        for (const auto& [profile, bytes] : files)
            scripts.add(bytes, profile);
        found = 0;
        for (const auto& [profile, bytes] : files) {
            // As check does: the folder's own copy of the file.
            const reach::Script* script = scripts.script(profile);
            std::optional<reach::Script> own;
            if (!script)
                own = reach::scriptOf(bytes, profile);
            const QList<reach::Finding> findings = reach::scriptFindings(script ? *script : *own, scripts);
            found += findings.size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["files"] = benchmark::Counter(double(files.size()));
    state.counters["findings"] = benchmark::Counter(double(found));
}
BENCHMARK(BM_FolderReasoning)->Arg(170)->Arg(10000)->Unit(benchmark::kMillisecond);

// What every scan pays before it reads a file: the folder listed and sorted.
void BM_FolderList(benchmark::State& state)
{
    const QString& dir = sampleFolder(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(folder::npcFileNames(dir).constData());
}
BENCHMARK(BM_FolderList)->Arg(170)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
