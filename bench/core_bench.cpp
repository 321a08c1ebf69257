// The core's hot paths, as the window and the tool run them: a file's bytes into the
// document, the 21 readings of every record, the seven View lists, one .edt message, a
// kind conversion; the readings and the lists once more with English in use. Run with
// --benchmark_min_time=... for steadier figures.

#include "document/npc_file.h"
#include "language/language.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "speech/edt.h"
#include "tables/view_lists.h"

#include "sample_npc.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

const QByteArray& fileBytes()
{
    static const QByteArray bytes = bench::sampleNpcFile(20240917u);
    return bytes;
}

void BM_LoadBytes(benchmark::State& state)
{
    const QByteArray& bytes = fileBytes();
    for (auto _ : state) {
        NpcDocument document;
        document.loadBytes(bytes);
        benchmark::DoNotOptimize(document.RecordHex.back().data());
    }
}
BENCHMARK(BM_LoadBytes)->Unit(benchmark::kMicrosecond);

// The cells of the 50 records, cut once outside the timed loop.
std::array<Cells, npc::RecordCount> allCells()
{
    NpcDocument document;
    document.loadBytes(fileBytes());
    std::array<Cells, npc::RecordCount> cells;
    for (int n = 1; n <= npc::RecordCount; ++n)
        cells[static_cast<size_t>(n - 1)] = document.cellsOfRecord(n);
    return cells;
}

// Puts a language in use for one benchmark and Russian back afterwards.
class LanguageInUse {
public:
    LanguageInUse(benchmark::State& state, const QString& code)
    {
        if (!language::useLanguage(code))
            state.SkipWithError("the language cannot be put in use");
    }
    ~LanguageInUse() { language::useLanguage(language::SourceLanguage); }
};

void BM_AllReadingsAllRecords(benchmark::State& state)
{
    const auto cells = allCells();
    for (auto _ : state) {
        qsizetype total = 0;
        for (const Cells& record : cells)
            for (int f = 0; f < FieldCount; ++f)
                total += fieldReading(f, record).size();
        benchmark::DoNotOptimize(total);
    }
    state.counters["readings"] = benchmark::Counter(double(FieldCount) * npc::RecordCount);
}
BENCHMARK(BM_AllReadingsAllRecords)->Unit(benchmark::kMicrosecond);

void BM_AllReadingsAllRecordsEnglish(benchmark::State& state)
{
    const LanguageInUse english(state, u"en"_s);
    BM_AllReadingsAllRecords(state);
}
BENCHMARK(BM_AllReadingsAllRecordsEnglish)->Unit(benchmark::kMicrosecond);

void BM_ViewList(benchmark::State& state, ViewList list)
{
    qsizetype lines = 0;
    for (auto _ : state) {
        const QStringList built = viewListLines(list);
        lines = built.size();
        benchmark::DoNotOptimize(built.constData());
    }
    state.counters["lines"] = benchmark::Counter(double(lines));
}
BENCHMARK_CAPTURE(BM_ViewList, ActionCodes, ViewList::ActionCodes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ViewList, InputCodes, ViewList::InputCodes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ViewList, Items, ViewList::Items)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ViewList, NpcNames, ViewList::NpcNames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ViewList, QuestsGive, ViewList::QuestsGive)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ViewList, QuestsTake, ViewList::QuestsTake)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ViewList, Facts, ViewList::Trigers)->Unit(benchmark::kMicrosecond);

void BM_ViewListEnglish(benchmark::State& state, ViewList list)
{
    const LanguageInUse english(state, u"en"_s);
    BM_ViewList(state, list);
}
BENCHMARK_CAPTURE(BM_ViewListEnglish, Items, ViewList::Items)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ViewListEnglish, Facts, ViewList::Trigers)->Unit(benchmark::kMicrosecond);

// An .edt file of 40 NPC dialogue messages (480 bytes each) of two-byte units, each
// message's text followed by its zero end.
class EdtFixture {
public:
    EdtFixture()
    {
        if (!dir_.isValid())
            std::abort();
        path_ = dir_.filePath(u"bench.edt"_s);
        constexpr int MessageSize = 480;
        constexpr int Messages = 40;
        QByteArray bytes(qsizetype(MessageSize) * Messages, '\0');
        bench::Lcg rng(7u);
        for (int m = 0; m < Messages; ++m) {
            const qsizetype base = qsizetype(m) * MessageSize;
            const int letters = 150 + rng.below(80); // two bytes each, inside the message
            for (int i = 0; i < letters; ++i) {
                // Cyrillic letters (0xC0..0xFF in Windows-1251) and now and then a space,
                // each as a little-endian unit of its code plus 1.
                const int unit = rng.below(7) == 0 ? 0x20 : 0xC1 + rng.below(64);
                bench::putWord(bytes, base + 2 * i, unit);
            }
        }
        QFile file(path_);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

const EdtFixture& edtFixture()
{
    static const EdtFixture fixture;
    return fixture;
}

void BM_EdtMessage(benchmark::State& state)
{
    const QString& path = edtFixture().path();
    constexpr int NpcDialogues = 1;
    qsizetype chars = 0;
    for (auto _ : state) {
        const EdtMessage message = readEdtMessage(path, 17, NpcDialogues);
        if (message.status != EdtStatus::Ok) {
            state.SkipWithError("the fixture's message did not decode");
            break;
        }
        chars = message.text.size();
        benchmark::DoNotOptimize(message.text.constData());
    }
    state.counters["chars"] = benchmark::Counter(double(chars));
}
BENCHMARK(BM_EdtMessage)->Unit(benchmark::kMicrosecond);

void BM_ConvertToBuka(benchmark::State& state)
{
    const QByteArray& bytes = fileBytes();
    for (auto _ : state) {
        const QByteArray converted = convertBytes(bytes, FileKind::Buka);
        benchmark::DoNotOptimize(converted.constData());
    }
}
BENCHMARK(BM_ConvertToBuka)->Unit(benchmark::kMicrosecond);

void BM_ConvertHexToJa2Ub(benchmark::State& state)
{
    const QString buka = bytesToHex(convertBytes(fileBytes(), FileKind::Buka));
    for (auto _ : state) {
        const QString converted = convertHex(buka, FileKind::Buka, FileKind::Ja2Ub);
        benchmark::DoNotOptimize(converted.constData());
    }
}
BENCHMARK(BM_ConvertHexToJa2Ub)->Unit(benchmark::kMicrosecond);

} // namespace

// As BENCHMARK_MAIN, under the application that a translator needs.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
