// The frame of the busiest page, the client's against the bare replay of its
// renderer calls. FrameRatio alternates the two in one loop, so that both see
// the same machine and the ratio holds even when the machine is busy.
#include <benchmark/benchmark.h>

#include "bench/BusyPage.h"

#include <ctime>

namespace
{
    double NowUs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
    }

    void ClientFrame(benchmark::State& state)
    {
        BusyPage& page = BusyPage::Instance();
        for (auto _ : state)
            page.ClientFrame();
        state.counters["calls"] = static_cast<double>(page.RecordedCalls());
    }
    BENCHMARK(ClientFrame)->Unit(benchmark::kMicrosecond);

    void BareFrame(benchmark::State& state)
    {
        BusyPage& page = BusyPage::Instance();
        for (auto _ : state)
            page.BareFrame();
        state.counters["calls"] = static_cast<double>(page.RecordedCalls());
        state.counters["copies"] = static_cast<double>(page.RecordedTextureCopies());
    }
    BENCHMARK(BareFrame)->Unit(benchmark::kMicrosecond);

    void FrameRatio(benchmark::State& state)
    {
        BusyPage& page = BusyPage::Instance();
        double client = 0;
        double bare = 0;
        for (auto _ : state) {
            const double a = NowUs();
            page.ClientFrame();
            const double b = NowUs();
            page.BareFrame();
            const double c = NowUs();
            client += b - a;
            bare += c - b;
        }
        const double n = static_cast<double>(state.iterations());
        const double clientUs = client / n;
        const double bareUs = bare / n;
        state.counters["client_us"] = clientUs;
        state.counters["bare_us"] = bareUs;
        state.counters["ratio"] = bareUs > 0 ? clientUs / bareUs : 0.0;
    }
    BENCHMARK(FrameRatio)->Unit(benchmark::kMicrosecond);
}

// Fixed counts of frames, for instruction counts under callgrind
// (--toggle-collect='BusyPage::ClientFrame*' with --benchmark_filter=Fixed).
namespace
{
    void ClientFrameFixed(benchmark::State& state)
    {
        BusyPage& page = BusyPage::Instance();
        for (auto _ : state)
            page.ClientFrame();
    }
    BENCHMARK(ClientFrameFixed)->Iterations(20)->Unit(benchmark::kMicrosecond);

    void BareFrameFixed(benchmark::State& state)
    {
        BusyPage& page = BusyPage::Instance();
        for (auto _ : state)
            page.BareFrame();
    }
    BENCHMARK(BareFrameFixed)->Iterations(20)->Unit(benchmark::kMicrosecond);
}
