// The core's hot paths, as the window and the tool run them, over 170 different sample files
// of both kinds (made once from fixed seeds, the same in every run): each iteration takes the
// next file, so a figure is the time for one file, averaged over varied files. The readings,
// the dump text and the lists run once more with English in use. Run with
// --benchmark_min_time=... for steadier figures.

#include "document/file_info.h"
#include "text/json_writer.h"
#include "document/npc_file.h"
#include "document/npc_record.h"
#include "text/text_out.h"
#include "language/language.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "semantics/record_check.h"
#include "formats/record_dump.h"
#include "formats/script_text.h"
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
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int SampleFiles = 170;

const std::vector<QByteArray>& sampleFiles()
{
    static const std::vector<QByteArray> files = [] {
        std::vector<QByteArray> f;
        for (int i = 1; i <= SampleFiles; ++i)
            f.push_back(bench::sampleFile(i));
        return f;
    }();
    return files;
}

// The next of the sample files, round and round.
class NextFile {
public:
    const QByteArray& operator()()
    {
        const QByteArray& file = sampleFiles()[next_];
        next_ = (next_ + 1) % sampleFiles().size();
        return file;
    }

private:
    std::size_t next_ = 0;
};

void perFile(benchmark::State& state)
{
    state.counters["files"] = benchmark::Counter(double(sampleFiles().size()));
}

void BM_LoadBytes(benchmark::State& state)
{
    NextFile next;
    for (auto _ : state) {
        NpcDocument document;
        document.loadBytes(next());
        benchmark::DoNotOptimize(document.RecordHex.back().data());
    }
    perFile(state);
}
BENCHMARK(BM_LoadBytes)->Unit(benchmark::kMicrosecond);

// The sample files loaded into documents, outside the timed loops.
const std::vector<NpcDocument>& sampleDocuments()
{
    static const std::vector<NpcDocument> documents = [] {
        std::vector<NpcDocument> d(sampleFiles().size());
        for (std::size_t i = 0; i < d.size(); ++i)
            d[i].loadBytes(sampleFiles()[i]);
        return d;
    }();
    return documents;
}

// The 50 records' cells of one document, as the window shows them.
void BM_CellsOfRecord50(benchmark::State& state)
{
    const std::vector<NpcDocument>& documents = sampleDocuments();
    std::size_t i = 0;
    for (auto _ : state) {
        const NpcDocument& document = documents[i];
        i = (i + 1) % documents.size();
        for (int n = 1; n <= npc::RecordCount; ++n) {
            const Cells cells = document.cellsOfRecord(n);
            benchmark::DoNotOptimize(cells[0].constData());
        }
    }
    perFile(state);
}
BENCHMARK(BM_CellsOfRecord50)->Unit(benchmark::kMicrosecond);

// Every sample file's records as the window's cells, made once outside the timed loop; the
// short record of a Buka file is left out (the window shows "Record no exist" for it).
const std::vector<std::vector<Cells>>& sampleCells()
{
    static const std::vector<std::vector<Cells>> cells = [] {
        std::vector<std::vector<Cells>> all;
        for (const NpcDocument& document : sampleDocuments()) {
            std::vector<Cells> records;
            const int last = document.Kind == FileKind::Buka ? npc::RecordCount - 1 : npc::RecordCount;
            for (int n = 1; n <= last; ++n)
                records.push_back(document.cellsOfRecord(n));
            all.push_back(std::move(records));
        }
        return all;
    }();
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

// The window's way: each reading a QString from the 32 cell texts.
void BM_AllReadingsAllRecords(benchmark::State& state)
{
    const auto& cells = sampleCells();
    std::size_t i = 0;
    for (auto _ : state) {
        qsizetype total = 0;
        for (const Cells& record : cells[i])
            for (int f = 0; f < FieldCount; ++f)
                total += fieldReading(f, record).size();
        i = (i + 1) % cells.size();
        benchmark::DoNotOptimize(total);
    }
    perFile(state);
}
BENCHMARK(BM_AllReadingsAllRecords)->Unit(benchmark::kMicrosecond);

// The tool's way: the records straight from the file's bytes, the readings into UTF-8 output.
void BM_AllReadingsFromBytes(benchmark::State& state)
{
    NextFile next;
    Utf8Text out;
    for (auto _ : state) {
        const NpcFileView file(next());
        const int last = file.kind() == FileKind::Buka ? npc::RecordCount - 1 : npc::RecordCount;
        out.clear();
        for (int n = 1; n <= last; ++n) {
            const NpcRecord record = file.record(n);
            for (int f = 0; f < FieldCount; ++f)
                writeFieldReading(out, f, record);
        }
        benchmark::DoNotOptimize(out.data());
    }
    perFile(state);
}
BENCHMARK(BM_AllReadingsFromBytes)->Unit(benchmark::kMicrosecond);

// The whole text of one file's dump (1150 lines, about 84 KB of UTF-8), ready to be written.
void BM_DumpText(benchmark::State& state)
{
    NextFile next;
    Utf8Text out;
    qsizetype bytes = 0;
    for (auto _ : state) {
        out.clear();
        writeDumpText(out, NpcFileView(next()));
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(bytes);
    perFile(state);
}
BENCHMARK(BM_DumpText)->Unit(benchmark::kMicrosecond);

// The JSON document of one file's dump (about 270 KB), ready to be written.
void BM_DumpJson(benchmark::State& state)
{
    NextFile next;
    Utf8Text out;
    qsizetype bytes = 0;
    const QString name = u"npc/bench_001.npc"_s;
    for (auto _ : state) {
        out.clear();
        JsonWriter json(out);
        writeDumpJson(json, name, NpcFileView(next()));
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(bytes);
    perFile(state);
}
BENCHMARK(BM_DumpJson)->Unit(benchmark::kMicrosecond);

// build from a dump's JSON: the text read whole and checked, then the file put together.
void BM_BuildFromJson(benchmark::State& state)
{
    std::vector<QByteArray> dumps;
    for (const QByteArray& file : sampleFiles()) {
        Utf8Text out;
        JsonWriter json(out);
        writeDumpJson(json, u"npc/bench.npc"_s, NpcFileView(file));
        dumps.push_back(out.take());
    }
    std::size_t next = 0;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray& json = dumps[next];
        next = (next + 1) % dumps.size();
        const BuiltFile built = buildFromJson(json);
        if (!built.ok())
            state.SkipWithError("a dump was refused");
        bytes += json.size();
        benchmark::DoNotOptimize(built.bytes.data());
    }
    state.SetBytesProcessed(bytes);
    perFile(state);
}
BENCHMARK(BM_BuildFromJson)->Unit(benchmark::kMicrosecond);

// What check does for one file: the findings of every record, and the reading of each.
void BM_Check(benchmark::State& state)
{
    NextFile next;
    qsizetype findings = 0;
    qsizetype files = 0;
    for (auto _ : state) {
        const NpcFileView file(next());
        qsizetype total = 0;
        for (int n = 1; n <= npc::RecordCount; ++n) {
            const NpcRecord record = file.record(n);
            for (const int i : unusableFields(record, file.kind()))
                total += fieldReading(i, record).size() + 1;
        }
        findings += total > 0;
        ++files;
        benchmark::DoNotOptimize(total);
    }
    state.counters["files with findings %"] = benchmark::Counter(files ? 100.0 * double(findings) / double(files) : 0);
    perFile(state);
}
BENCHMARK(BM_Check)->Unit(benchmark::kMicrosecond);

// The file report of info.
void BM_Info(benchmark::State& state)
{
    NextFile next;
    for (auto _ : state) {
        const QString text = fileInfoText(NpcFileView(next()));
        benchmark::DoNotOptimize(text.constData());
    }
    perFile(state);
}
BENCHMARK(BM_Info)->Unit(benchmark::kMicrosecond);

void BM_AllReadingsAllRecordsEnglish(benchmark::State& state)
{
    const LanguageInUse english(state, u"en"_s);
    BM_AllReadingsAllRecords(state);
}
BENCHMARK(BM_AllReadingsAllRecordsEnglish)->Unit(benchmark::kMicrosecond);

void BM_DumpTextEnglish(benchmark::State& state)
{
    const LanguageInUse english(state, u"en"_s);
    BM_DumpText(state);
}
BENCHMARK(BM_DumpTextEnglish)->Unit(benchmark::kMicrosecond);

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

// A kind conversion of a 1600-byte file, to the other kind.
void BM_ConvertBytes(benchmark::State& state)
{
    NextFile next;
    for (auto _ : state) {
        const QByteArray& bytes = next();
        const FileKind to = kindOfBytes(bytes) == FileKind::Buka ? FileKind::Ja2Ub : FileKind::Buka;
        const QByteArray converted = convertBytes(bytes, to);
        benchmark::DoNotOptimize(converted.constData());
    }
    perFile(state);
}
BENCHMARK(BM_ConvertBytes)->Unit(benchmark::kMicrosecond);

void BM_ConvertHexToJa2Ub(benchmark::State& state)
{
    const QString buka = bytesToHex(bench::sampleBukaFile(20240917u));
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
