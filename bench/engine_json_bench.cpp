// import-engine's reading of the open engine's JSON on the inputs shaped to cost the most: a
// long array of values that are no entries ("[0,0,...]"), many keys in one object (a record's
// and an entry's), one string of millions of characters. Each at sizes from 1 to 16 MiB: the
// time per byte and the heap at its highest per byte of input should not grow with the size.
// Beside them, the everyday work: a mod's scripts of 150 characters, 50 records each with
// most of their keys, exported to the JSON and imported back.
//
// The heap is counted by this program's own malloc, which every library's allocations go
// through (glibc); the counter "heap/byte" is the highest heap in use during one reading, less
// what was in use before it, per byte of the JSON.

#include "formats/engine_json.h"
#include "tables/game_codes.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <algorithm>
#include <atomic>
#include <cstddef>

#include <malloc.h>

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
void* __libc_memalign(size_t, size_t);
}

namespace {

std::atomic<long long> inUse{0};
std::atomic<long long> highest{0};

void added(void* p)
{
    if (!p)
        return;
    const long long now = inUse += static_cast<long long>(malloc_usable_size(p));
    long long seen = highest.load(std::memory_order_relaxed);
    while (now > seen && !highest.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

void removed(void* p)
{
    if (p)
        inUse -= static_cast<long long>(malloc_usable_size(p));
}

} // namespace

extern "C" {
void* malloc(size_t n)
{
    void* p = __libc_malloc(n);
    added(p);
    return p;
}
void* calloc(size_t n, size_t size)
{
    void* p = __libc_calloc(n, size);
    added(p);
    return p;
}
void* realloc(void* old, size_t n)
{
    removed(old);
    void* p = __libc_realloc(old, n);
    added(p ? p : (n == 0 ? nullptr : old));
    return p;
}
void free(void* p)
{
    removed(p);
    __libc_free(p);
}
void* memalign(size_t alignment, size_t n)
{
    void* p = __libc_memalign(alignment, n);
    added(p);
    return p;
}
void* aligned_alloc(size_t alignment, size_t n)
{
    return memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n)
{
    *out = memalign(alignment, n);
    return *out ? 0 : 12; // ENOMEM
}
}

namespace {

QByteArray zeros(qsizetype size)
{
    QByteArray json;
    json.reserve(size + 2);
    json += "[0";
    while (json.size() < size)
        json += ",0";
    return json + "]";
}

QByteArray keysIn(qsizetype size, bool inRecord)
{
    QByteArray json = inRecord ? R"([{"profile": "BLOOD", "records": [{"index": 0)" : R"([{"profile": "BLOOD")";
    json.reserve(size + 16);
    for (int i = 0; json.size() < size; ++i)
        json += ", \"k" + QByteArray::number(i) + "\": 0";
    return json + (inRecord ? "}]}]" : "}]");
}

QByteArray longString(qsizetype size)
{
    return "[{\"profile\": \"" + QByteArray(size, 'A') + "\"}]";
}

void read(benchmark::State& state, QByteArray (*make)(qsizetype))
{
    const QByteArray json = make(state.range(0));
    for (auto _ : state) {
        const long long before = inUse.load();
        highest = before;
        const engine_json::ImportResult result = engine_json::importScripts(json, FileKind::Ja2Ub);
        benchmark::DoNotOptimize(result.errors.size());
        state.counters["heap/byte"] = double(highest.load() - before) / double(json.size());
        if (result.ok())
            state.SkipWithError("a refusal was expected");
    }
    state.SetBytesProcessed(state.iterations() * json.size());
    state.SetComplexityN(json.size());
}

void ZerosArray(benchmark::State& state)
{
    read(state, zeros);
}
void KeysInARecord(benchmark::State& state)
{
    read(state, [](qsizetype size) { return keysIn(size, true); });
}
void KeysInAnEntry(benchmark::State& state)
{
    read(state, [](qsizetype size) { return keysIn(size, false); });
}
void LongString(benchmark::State& state)
{
    read(state, longString);
}

// A script whose every record has a form in the engine's JSON and most keys set: flags,
// facts, days, an opinion, a quote, a fact set, a move and an action code.
QByteArray exportableFile(int seed)
{
    QByteArray bytes(npc::FileSize, '\0');
    int flags = 0;
    for (const GameCodes::NamedCode& flag : GameCodes::quoteFlags())
        flags |= flag.code;
    const auto word = [&](qsizetype at, int v) {
        bytes[at] = char(v & 0xFF);
        bytes[at + 1] = char((v >> 8) & 0xFF);
    };
    for (int i = 0; i < npc::RecordCount; ++i) {
        const qsizetype r = qsizetype(i) * npc::RecordBytes;
        const int v = (seed * 31 + i * 7) % 200;
        word(r + 0, (i % 2) ? flags : 0);
        word(r + 2, 0);
        word(r + 4, v);
        word(r + 6, i % 3 ? 0xFFFF : v + 1);
        bytes[r + 8] = char(0xFF);
        bytes[r + 9] = char(i % 5);
        bytes[r + 10] = char(i % 4 ? 0xFF : 100 + i);
        bytes[r + 12] = char(i % 7);
        bytes[r + 13] = char(i);
        bytes[r + 14] = char(1 + i % 3);
        bytes[r + 15] = char(0xFF);
        bytes[r + 16] = char(0xFF);
        bytes[r + 17] = char(0xFF);
        bytes[r + 18] = char(0xFF);
        word(r + 20, i % 2 ? v : 0xFFFF);
        word(r + 22, 0);
        word(r + 24, i % 3 ? 0xFFFF : 1000 + v);
        word(r + 26, i % 4 ? 0 : 5 + v % 20);
    }
    return bytes;
}

QList<engine_json::ExportFile> aMod()
{
    QList<engine_json::ExportFile> files;
    for (int profile = 0; files.size() < 150 && profile < 256; ++profile)
        if (!engine_json::profileName(profile).isEmpty())
            files.append({QString::number(profile) + u".npc", profile, exportableFile(profile)});
    return files;
}

void ExportAMod(benchmark::State& state)
{
    const QList<engine_json::ExportFile> files = aMod();
    qsizetype size = 0;
    for (auto _ : state) {
        const engine_json::ExportResult result = engine_json::exportScripts(files);
        if (!result.ok())
            state.SkipWithError("the mod was refused");
        size = result.json.size();
        benchmark::DoNotOptimize(result.json.data());
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void ImportAMod(benchmark::State& state)
{
    const QByteArray json = engine_json::exportScripts(aMod()).json;
    for (auto _ : state) {
        const long long before = inUse.load();
        highest = before;
        const engine_json::ImportResult result = engine_json::importScripts(json, FileKind::Ja2Ub);
        state.counters["heap/byte"] = double(highest.load() - before) / double(json.size());
        if (!result.ok() || result.scripts.size() != 150)
            state.SkipWithError("the mod was refused");
        benchmark::DoNotOptimize(result.scripts.data());
    }
    state.SetBytesProcessed(state.iterations() * json.size());
}

constexpr long long MiB = 1 << 20;

} // namespace

BENCHMARK(ZerosArray)->RangeMultiplier(4)->Range(MiB, 16 * MiB)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(KeysInARecord)->RangeMultiplier(4)->Range(MiB, 16 * MiB)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(KeysInAnEntry)->RangeMultiplier(4)->Range(MiB, 16 * MiB)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(LongString)->RangeMultiplier(4)->Range(MiB, 16 * MiB)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK(ExportAMod)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportAMod)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
