// The conversation simulator: one step over a 50-record script, and a 20-step plan across a
// folder of 170 scripts (every character's), the scripts made from their bytes each time.

#include "conversation/conversation.h"
#include "conversation/conversation_text.h"

#include "sample_npc.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

constexpr int Npc = 97;

// A script in which no record takes a friendly approach: a step looks at all 50 records and
// passes each over with its reason, the longest step there is.
QByteArray nothingFires()
{
    QByteArray bytes = bench::sampleNpcFile(7);
    for (int n = 0; n < 50; ++n) {
        bytes[n * 32 + 11] = 3; // threaten
        bytes[n * 32] = 0;      // no "said" mark
        bytes[n * 32 + 1] = 0;
    }
    return bytes;
}

void BM_ConversationStep(benchmark::State& state)
{
    conversation::Scripts scripts;
    scripts.add(Npc, state.range(0) == 0 ? nothingFires() : bench::sampleNpcFile(11));
    conversation::Simulator sim(&scripts);
    if (state.range(0) == 2) {
        // The desire computed from its parts on each step.
        conversation::DesireParts parts;
        parts.opinion = 10;
        parts.loyalty = 60;
        parts.attachment = 50;
        parts.leadership = 45;
        parts.approachValues = {50, 50, 30, 20};
        sim.state().desireParts = parts;
    }
    for (auto _ : state) {
        conversation::StepResult r = sim.step(Npc, {logic::approach::Friendly, 0, 0});
        benchmark::DoNotOptimize(r);
    }
}
// 0: no record fires (all 50 passed over); 1: a sample script; 2: the sample script with the
// desire from its parts.
BENCHMARK(BM_ConversationStep)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The step with its transcript in words, as `corvane-tool try` prints it.
void BM_ConversationStepWithTranscript(benchmark::State& state)
{
    conversation::Scripts scripts;
    scripts.add(Npc, nothingFires());
    conversation::Simulator sim(&scripts);
    for (auto _ : state) {
        const conversation::StepResult r = sim.step(Npc, {logic::approach::Friendly, 0, 0});
        QStringList lines = conversation::transcriptLines(r);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ConversationStepWithTranscript)->Unit(benchmark::kMicrosecond);

void BM_PlanAcrossFolder(benchmark::State& state)
{
    std::vector<QByteArray> files;
    for (int i = 0; i < 170; ++i)
        files.push_back(bench::sampleNpcFile(static_cast<std::uint32_t>(1000 + i)));
    const int approaches[] = {1, 2, 3, 4, 1, 2, 6, 1, 3, 8, 1, 2, 4, 1, 6, 2, 3, 1, 2, 1};
    for (auto _ : state) {
        conversation::Scripts scripts;
        for (int i = 0; i < 170; ++i)
            scripts.add(i, files[static_cast<std::size_t>(i)]);
        conversation::Simulator sim(&scripts);
        int fired = 0;
        for (int s = 0; s < 20; ++s) {
            const int character = (s * 37) % 170;
            const conversation::StepResult r = sim.step(character, {approaches[s], 0, 219});
            fired += static_cast<int>(r.fired().size());
            if (s % 5 == 4)
                sim.endConversation();
        }
        benchmark::DoNotOptimize(fired);
    }
}
BENCHMARK(BM_PlanAcrossFolder)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
