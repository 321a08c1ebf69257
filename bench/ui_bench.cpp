// Filling the main window's list box from the View menu: the logic builds the lines, the
// widget puts them into its QListWidget. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.

#include "widgets/corvane_window.h"
#include "widgets/records_window.h"
#include "records_table/record_findings.h"
#include "sample_npc.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

CorvaneWindow* window = nullptr;

// Each timed fill starts from a short list, so the widget always has all lines to replace.
void fillFromShortList(benchmark::State& state, ViewList list, bool paint)
{
    CorvaneWindow& w = *window;
    qsizetype lines = 0;
    for (auto _ : state) {
        w.logic().showViewList(ViewList::QuestsGive);
        w.render();
        QCoreApplication::processEvents();

        const auto start = std::chrono::steady_clock::now();
        w.logic().showViewList(list);
        w.render();
        if (paint) {
            QCoreApplication::processEvents();
            w.listWidget()->viewport()->repaint();
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        lines = w.listWidget()->count();
    }
    state.counters["lines"] = benchmark::Counter(double(lines));
}

void BM_FillItems(benchmark::State& state) { fillFromShortList(state, ViewList::Items, false); }
void BM_FillFacts(benchmark::State& state) { fillFromShortList(state, ViewList::Trigers, false); }
void BM_FillAndPaintItems(benchmark::State& state) { fillFromShortList(state, ViewList::Items, true); }
void BM_FillAndPaintFacts(benchmark::State& state) { fillFromShortList(state, ViewList::Trigers, true); }

BENCHMARK(BM_FillItems)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillFacts)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndPaintItems)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillAndPaintFacts)->UseManualTime()->Unit(benchmark::kMillisecond);

// The records window: the table filled for a whole document (the model rebuilt, the columns
// fitted to their contents, laid out and painted), and brought up to date after one record
// changed. Every fill is of a document not seen before and of the other kind than the last, so
// that the model is rebuilt whole and no cell's text has been laid out yet.
QByteArray sampleFile(bool buka, int seed = 0)
{
    QByteArray bytes(npc::FileSize, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 37 + 11 + seed * 101) & 0xFF);
    if (buka)
        bytes.replace(0, 4, QByteArray("\x39\x00\x35\x00", 4));
    return bytes;
}

// The posted layout and paint events: what the desktop would see of the change.
void paintRecords(CorvaneWindow& w)
{
    QCoreApplication::processEvents();
    (void)w;
}

void BM_RecordsTableFill(benchmark::State& state)
{
    CorvaneWindow& w = *window;
    w.showRecordsWindow();
    int seed = 0;
    for (auto _ : state) {
        ++seed;
        const QByteArray file = sampleFile(seed % 2 == 1, seed);
        const auto start = std::chrono::steady_clock::now();
        w.logic().Document.createWith(file);
        w.render();
        paintRecords(w);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["rows"] = benchmark::Counter(double(w.recordsWindow()->model().rowCount()));
}

void BM_RecordsTableRefreshAfterEdit(benchmark::State& state)
{
    CorvaneWindow& w = *window;
    w.showRecordsWindow();
    OpenDocument& doc = w.logic().Document;
    doc.createWith(sampleFile(false));
    w.render();
    paintRecords(w);
    int value = 0;
    for (auto _ : state) {
        // One byte of record 10 changes, as an Apply of the byte editor leaves it.
        Cells cells = doc.cellsOfRecord(10);
        cellAt(cells, 18) = QString::asprintf("%02X", value);
        value = (value + 1) & 0xFF;
        doc.showRecord(10);

        const auto start = std::chrono::steady_clock::now();
        doc.commitCells(cells);
        w.render();
        QCoreApplication::processEvents(); // the changed row is painted
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

// The main window drawn again with the document as it was (a pointer move, a hint): the records
// table sees the same revision and has nothing to do.
void BM_RecordsTableRenderUnchanged(benchmark::State& state)
{
    CorvaneWindow& w = *window;
    w.showRecordsWindow();
    w.logic().Document.createWith(sampleFile(false));
    w.render();
    paintRecords(w);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.render();
        QCoreApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

BENCHMARK(BM_RecordsTableFill)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsTableRefreshAfterEdit)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsTableRenderUnchanged)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The records table's marks for a document of a folder of 170 NPC files (000.npc..169.npc):
// made after an edit of the document (the folder's other files kept), and made with the
// folder read again (after the editor wrote one of its files).
struct MarksFolder {
    QTemporaryDir dir;
    MarksFolder()
    {
        for (int n = 0; n <= 169; ++n) {
            QFile f(dir.filePath(QString::asprintf("%03d.npc", n)));
            if (f.open(QIODevice::WriteOnly))
                f.write(bench::sampleFile(n + 1));
        }
    }
};

void BM_RecordsMarksAfterEdit(benchmark::State& state)
{
    MarksFolder folder;
    RecordFindings findings;
    QByteArray doc = bench::sampleNpcFile(58);
    findings.findings(folder.dir.path(), u"058.npc"_s, doc);
    int value = 0;
    qsizetype found = 0;
    for (auto _ : state) {
        doc[9 * 32 + 17] = static_cast<char>(value); // byte 18 of record 10
        value = (value + 1) % 170;
        found = findings.findings(folder.dir.path(), u"058.npc"_s, doc).size();
    }
    state.counters["findings"] = benchmark::Counter(double(found));
    state.counters["folderReads"] = benchmark::Counter(double(findings.folderReads()));
}

void BM_RecordsMarksWithTheFolderRead(benchmark::State& state)
{
    MarksFolder folder;
    RecordFindings findings;
    const QByteArray doc = bench::sampleNpcFile(58);
    const QString written = folder.dir.filePath(u"059.npc"_s);
    for (auto _ : state) {
        findings.fileWritten(written);
        benchmark::DoNotOptimize(findings.findings(folder.dir.path(), u"058.npc"_s, doc).size());
    }
    state.counters["folderReads"] = benchmark::Counter(double(findings.folderReads()));
}

BENCHMARK(BM_RecordsMarksAfterEdit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordsMarksWithTheFolderRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto w = std::make_unique<CorvaneWindow>();
    w->show();
    QCoreApplication::processEvents();
    window = w.get();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
