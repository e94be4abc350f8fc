// Text work of the client outside drawing: wrapping the summary of a bet
// batch, and the issue picker's list of later issues.
#include <benchmark/benchmark.h>

#include "client/tools/CTools.h"
#include "view/IssueList.h"

#include <string>

namespace
{
    // The summary of a grid batch with a bet in every cell of the Chongqing grid.
    std::string LongSummary()
    {
        const char* positions[] = {"万位", "千位", "百位", "十位", "个位", "总和"};
        const char* columns[] = {"单", "双", "大", "小", "质", "合"};
        std::string text;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < (r < 5 ? 6 : 4); ++c)
                text += std::string("投注大小:") + positions[r] + "," + columns[c] + std::to_string(100 + c) +
                        "注成功;";
        return text;
    }

    void WrapLongSummary(benchmark::State& state)
    {
        const std::string text = LongSummary();
        for (auto _ : state)
            benchmark::DoNotOptimize(CTools().WrapText(text.c_str(), 290, 7));
        state.counters["bytes"] = static_cast<double>(text.size());
    }
    BENCHMARK(WrapLongSummary);

    void BuildIssueListBench(benchmark::State& state, int mode, const char* current)
    {
        issuelist::Rows rows;
        for (auto _ : state) {
            benchmark::DoNotOptimize(issuelist::BuildIssueList(mode, current, rows));
            benchmark::ClobberMemory();
        }
    }
    BENCHMARK_CAPTURE(BuildIssueListBench, chongqing_midday, 2, "20150105060");
    BENCHMARK_CAPTURE(BuildIssueListBench, chongqing_day_end, 2, "20151231115");
    BENCHMARK_CAPTURE(BuildIssueListBench, threed_year_end, 1, "2015355");
}
