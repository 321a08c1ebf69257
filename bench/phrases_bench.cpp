// Exporting the phrases of every character for translators, as `corvane-tool phrases export
// FOLDER/*.edt --output all.po` does it: 170 NNN.edt files (150 messages of Russian text each)
// read and decoded, the NNN.npc beside each read for the translators' comments (every rule
// made; the records say one to three phrases each, as real scripts do), the PO text made and written atomically. The files are written once per run and stay
// in the page cache between iterations.

#include "document/file_access.h"
#include "document/npc_file.h"
#include "speech/phrase_codec.h"
#include "speech/phrase_exchange.h"
#include "speech/phrase_file.h"

#include "sample_npc.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int Characters = 170;
constexpr int Messages = 150;

// The first call makes the folder and fills it; later calls return the stored path, so both
// benchmarks share one set of files. Any failure on the way ends the process, so a set dir on a
// later call means that path is filled too. The static dir owns the folder and removes it when it
// is destroyed at a normal exit.
const QString& sampleFolder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    static QString path;
    if (dir)
        return path;
    dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        std::abort();
    const QString words[] = {u"наёмник"_s, u"Привет,"_s, u"деньги"_s, u"Арулько"_s, u"Дейдрана"_s, u"пиво!"_s,
                             u"«Омерта»"_s, u"— да."_s, u"Что"_s, u"тебе"_s, u"нужно?"_s, u"Я"_s, u"занят."_s};
    // The fixed seed gives the same texts, and so the same amount of work, in every run.
    bench::Lcg random(42);
    for (int c = 0; c < Characters; ++c) {
        const QString base = dir->filePath(u"%1"_s.arg(c, 3, 10, QChar(u'0')));
        QByteArray edt;
        for (int m = 0; m < Messages; ++m) {
            QString text;
            // The length aimed at is 20 to 219 characters. The loop below adds whole words, so the
            // text can end a little past it.
            const int length = 20 + random.below(200);
            while (text.size() < length)
                text += words[random.below(13)] + u' ';
            // Cut to what one 480-byte message can hold before it is encoded at that size.
            text.truncate(phraseRoom(480));
            edt += encodeMessage(text, PhraseEncoding::Russian, 480);
        }
        // The sample records with the counts of phrases that real scripts give (byte 15: 1..3).
        QByteArray npc = bench::sampleNpcFile(static_cast<std::uint32_t>(c));
        // Offsets count from the first record, so a file with the 4-byte header needs them
        // shifted: the byte set in record 1 is at 14 without a header and at 18 with one. The
        // counts run 1, 2, 3, 1 and so on, and the records that the sample leaves all zero get one
        // as well.
        const qsizetype header = kindOfBytes(npc) == FileKind::Buka ? 4 : 0;
        for (int r = 0; r < npc::RecordCount && header + r * 32 + 14 < npc.size(); ++r)
            npc[header + r * 32 + 14] = static_cast<char>(1 + r % 3);
        for (const auto& [name, bytes] : {std::pair{QString(base + u".edt"_s), edt}, std::pair{QString(base + u".npc"_s), npc}}) {
            QFile file(name);
            // A short write counts as a failure, because a cut file would change what is measured.
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(file.errorString()));
                std::abort();
            }
        }
    }
    path = dir->path();
    return path;
}

void BM_PhrasesExportPo170(benchmark::State& state)
{
    // Called before the timed loop, so that making the files is not measured.
    const QDir folder(sampleFolder());
    const QString output = folder.filePath(u"all.po"_s);
    qint64 written = 0;
    for (auto _ : state) {
        // Made anew in each iteration, so building and freeing the list are part of the measured
        // time.
        QList<ExportedPhrases> files;
        files.reserve(Characters);
        for (int c = 0; c < Characters; ++c) {
            const QString base = u"%1"_s.arg(c, 3, 10, QChar(u'0'));
            PhraseRead read = readPhraseFile(folder.filePath(base + u".edt"_s), PhraseEncoding::Russian, 480, PhraseStamp::Skip);
            const NpcReadResult npc = readNpcFile(folder.filePath(base + u".npc"_s), ReadStamp::Skip);
            // SkipWithError only marks the run as failed; the function has to leave the loop
            // itself.
            if (!read.ok() || npc.status != ReadStatus::Ok) {
                state.SkipWithError("a sample file could not be read");
                return;
            }
            std::array<NpcRecord, 50> records;
            const NpcFileView view(npc.bytes);
            // Records are numbered from 1 and the array from 0, so record 50 goes to index 49.
            for (int r = 1; r <= npc::RecordCount; ++r)
                records[static_cast<size_t>(r - 1)] = view.record(r);
            files.append({base + u".edt"_s, std::move(read.file), records});
        }
        const QByteArray po = phrasesAsPo(files);
        if (!writeFileSafely(output, po).ok()) {
            state.SkipWithError("the PO could not be written");
            return;
        }
        written = po.size();
    }
    state.counters["po_bytes"] = static_cast<double>(written);
}
BENCHMARK(BM_PhrasesExportPo170)->Unit(benchmark::kMillisecond);

void BM_PhrasesDecodeEncode170(benchmark::State& state)
{
    const QDir folder(sampleFolder());
    for (auto _ : state) {
        qsizetype bytes = 0;
        for (int c = 0; c < Characters; ++c) {
            const PhraseRead read = readPhraseFile(folder.filePath(u"%1.edt"_s.arg(c, 3, 10, QChar(u'0'))),
                                                   PhraseEncoding::Russian, 480);
            // A copy, since read is const and setText changes the file.
            PhraseFile file = read.file;
            file.setText(0, file.text(0) + u'!'); // one message made anew
            bytes += file.edtBytes().size();
        }
        // Makes the sum count as used, so that the compiler cannot drop the work behind it.
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_PhrasesDecodeEncode170)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    // Initialize has taken out the options it knows; anything left over is refused before a
    // benchmark runs.
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
