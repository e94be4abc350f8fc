// Decoding one message of each reply the server sends, and encoding each
// request the client sends.
#include <benchmark/benchmark.h>

#include "client/protocol/ReplyCodec.h"
#include "client/protocol/RequestCodec.h"

#include <cstdio>
#include <vector>

namespace
{
    using namespace protocol;

    // Makes the records first and then passes each to fill with its index, so that a filler can
    // vary them by position.
    template <typename Record>
    std::vector<Record> Records(size_t count, void (*fill)(Record&, size_t))
    {
        std::vector<Record> records(count);
        for (size_t i = 0; i < count; ++i)
            fill(records[i], i);
        return records;
    }

    void FillKindInfo(tagKindInfo& r, size_t i)
    {
        r.szIssue.Set("20150105004");
        // Only record 0 carries drawn digits. In a list of 11, records 1 to 10 carry the word
        // instead, so the message mixes two text lengths.
        r.szNumbers.Set(i == 0 ? "3,1,4,1,5" : "winner");
        r.szWinGold.Set("1950000");
    }
    void FillMyBet(tagMyBetRecord& r, size_t i)
    {
        // Ten records get the IDs 1000 to 1009; the other fields are the same in each.
        r.dwRecordID = static_cast<DWORD>(1000 + i);
        r.szBetTime.Set("2015-01-05 05:10:00");
        r.szIssue.Set("20150105004");
        r.szNumbers.Set("1,2,3");
        r.wBetType = 4;
        // Five bets at the client's price of 10000 gold each.
        r.nAmount = 50000;
        r.nBetCount = 5;
        r.fOdds = 1.95f;
        r.szDrawNumbers.Set("3,1,4,1,5");
    }
    // The index is unused, so the records of a draw list are identical.
    void FillDraw(tagDrawRecord& r, size_t)
    {
        r.szIssue.Set("20150105004");
        r.szNumbers.Set("3,1,4,1,5");
        r.szDrawTime.Set("2015-01-05 05:10:00");
    }
    void FillIssueBet(tagIssueBet& r, size_t i)
    {
        r.szNumbers.Set("1,*,3");
        // Counts start at 1, not 0: a list of 20 runs from 1 to 20.
        r.nBetCount = static_cast<int32_t>(i + 1);
        r.wBetType = 2;
        r.fOdds = 9.5f;
        r.szIssue.Set("20150105004");
    }

    // The payload is encoded once by the caller, so only decoding is timed. A temporary payload is
    // fine here, as it lives until this call returns. DoNotOptimize keeps the compiler from
    // dropping a decode whose result nobody reads.
    template <typename Decode>
    void DecodeBench(benchmark::State& state, const std::vector<BYTE>& payload, Decode decode)
    {
        for (auto _ : state)
            benchmark::DoNotOptimize(decode(std::span<const BYTE>(payload)));
        // The library divides this total by the time to report throughput: 1000 iterations over a
        // payload of 40 bytes count as 40,000 bytes.
        state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size()));
    }

    void DecodeSessionTimeBench(benchmark::State& state)
    {
        const std::vector<BYTE> payload = EncodeSessionTime(tagSessionTime{3, 120});
        // This decoder fills an out parameter and returns whether it succeeded. Testing a decoded
        // field as well makes the result depend on the contents, not just on the success flag.
        DecodeBench(state, payload, [](std::span<const BYTE> p) {
            tagSessionTime r;
            return DecodeSessionTime(p, r) && r.nRemainSeconds > 0;
        });
    }
    // The given name replaces the function's in reports and filters, so --benchmark_filter=Decode/
    // picks the decoders and Encode/ the encoders.
    BENCHMARK(DecodeSessionTimeBench)->Name("Decode/0_SessionTime");

    // The list decoders return what they decoded instead of filling an out parameter, so building
    // and destroying that result is part of the timed work.
    void DecodeKindInfoBench(benchmark::State& state)
    {
        const auto records = Records<tagKindInfo>(11, FillKindInfo);
        DecodeBench(state, EncodeKindInfoList(records), [](std::span<const BYTE> p) { return DecodeKindInfoList(p); });
    }
    BENCHMARK(DecodeKindInfoBench)->Name("Decode/9_KindInfoList");

    void DecodeBetResultBench(benchmark::State& state)
    {
        DecodeBench(state, EncodeResultCode(1), [](std::span<const BYTE> p) {
            // Starts at a value other than the encoded 1, so the comparison holds only if the
            // decoder wrote the code.
            int32_t code = 0;
            return DecodeBetResult(p, code) && code == 1;
        });
    }
    BENCHMARK(DecodeBetResultBench)->Name("Decode/10_BetResult");

    void DecodeMyBetBench(benchmark::State& state)
    {
        // Ten records, the page size that EncodeQueryBench puts into its request.
        const auto records = Records<tagMyBetRecord>(10, FillMyBet);
        DecodeBench(state, EncodeMyBetList(records), [](std::span<const BYTE> p) { return DecodeMyBetList(p); });
    }
    BENCHMARK(DecodeMyBetBench)->Name("Decode/11_MyBetList");

    void DecodeDrawHistoryBench(benchmark::State& state)
    {
        // Eleven records, the page size that EncodeHistoryBench puts into its request.
        const auto records = Records<tagDrawRecord>(11, FillDraw);
        DecodeBench(state, EncodeDrawHistoryList(records),
                    [](std::span<const BYTE> p) { return DecodeDrawHistoryList(p); });
    }
    BENCHMARK(DecodeDrawHistoryBench)->Name("Decode/12_DrawHistoryList");

    void DecodeClaimResultBench(benchmark::State& state)
    {
        DecodeBench(state, EncodeResultCode(0), [](std::span<const BYTE> p) {
            // Zero is the encoded code here, so the start value has to be something else; -1 can't
            // be mistaken for it.
            int32_t code = -1;
            return DecodeClaimResult(p, code) && code == 0;
        });
    }
    BENCHMARK(DecodeClaimResultBench)->Name("Decode/13_ClaimResult");

    void DecodeIssueBetBench(benchmark::State& state)
    {
        // The longest list here, with 20 records against 10 or 11 in the others.
        const auto records = Records<tagIssueBet>(20, FillIssueBet);
        DecodeBench(state, EncodeIssueBetList(records), [](std::span<const BYTE> p) { return DecodeIssueBetList(p); });
    }
    BENCHMARK(DecodeIssueBetBench)->Name("Decode/14_IssueBetList");

    void DecodeIssueStartBench(benchmark::State& state)
    {
        // The new issue directly follows the last one, 005 after 004. The record is filled and
        // encoded before the timing starts.
        tagIssueStart start;
        start.szIssue.Set("20150105005");
        start.szLastIssue.Set("20150105004");
        start.nSeconds = 300;
        DecodeBench(state, EncodeIssueStart(start), [](std::span<const BYTE> p) {
            tagIssueStart r;
            return DecodeIssueStart(p, r) && r.nSeconds > 0;
        });
    }
    BENCHMARK(DecodeIssueStartBench)->Name("Decode/101_102_IssueStart");

    void DecodeIssueNumberBench(benchmark::State& state)
    {
        tagIssueNumber number;
        number.szIssue.Set("20150105004");
        DecodeBench(state, EncodeIssueNumber(number), [](std::span<const BYTE> p) {
            tagIssueNumber r;
            // A fresh record in each iteration, so the text tested below can't be left over from
            // an earlier decode.
            return DecodeIssueNumber(p, r) && !r.szIssue.IsEmpty();
        });
    }
    BENCHMARK(DecodeIssueNumberBench)->Name("Decode/103_IssueNumber");

    void DecodeOddsTableBench(benchmark::State& state)
    {
        // Three fields get different values and the rest stay as the type's defaults leave them;
        // the test below reads back the first.
        OddsTable odds;
        odds.nDaXiao = 195;
        odds.nDanZhu = 950;
        odds.nLiangMa = 9000;
        DecodeBench(state, EncodeOddsTable(odds), [](std::span<const BYTE> p) {
            OddsTable r;
            return DecodeOddsTable(p, r) && r.nDaXiao == 195;
        });
    }
    BENCHMARK(DecodeOddsTableBench)->Name("Decode/105_OddsTable");

    // The encoder returns a new vector on each call, so creating and freeing it is timed too.
    // Record is deduced from both the record and the encoder, so a mismatched pair doesn't
    // compile. No byte total is set, so these report time without throughput.
    template <typename Record>
    void EncodeBench(benchmark::State& state, const Record& record, std::vector<BYTE> (*encode)(const Record&))
    {
        for (auto _ : state)
            benchmark::DoNotOptimize(encode(record));
    }

    void EncodeRequestDateBench(benchmark::State& state)
    {
        RequestDate r;
        // Kind 2 is Chongqing, used for each request here so that the encoders work on the same
        // lottery.
        r.wLotteryKind = 2;
        EncodeBench(state, r, EncodeRequestDate);
    }
    BENCHMARK(EncodeRequestDateBench)->Name("Encode/RequestDate");

    // The same request with the lottery kind in the field nLotteryKind in place of wLotteryKind,
    // through an encoder of its own.
    void EncodeRequestDate32Bench(benchmark::State& state)
    {
        RequestDate32 r;
        r.nLotteryKind = 2;
        EncodeBench(state, r, EncodeRequestDate32);
    }
    BENCHMARK(EncodeRequestDate32Bench)->Name("Encode/RequestDate32");

    void EncodeBetBench(benchmark::State& state)
    {
        BetMessage r;
        r.wLotteryKind = 2;
        // The issue that DecodeIssueStartBench announces as the new one, so the bet is for the
        // issue after the last drawn.
        r.szIssue.Set("20150105005");
        r.szNumbers.Set("1,2,3");
        r.wBetCount = 5;
        r.fOdds = 195.0f;
        r.wBetType = 4;
        EncodeBench(state, r, EncodeBetMessage);
    }
    BENCHMARK(EncodeBetBench)->Name("Encode/BetMessage");

    void EncodeQueryBench(benchmark::State& state)
    {
        QueryMessage r;
        r.wLotteryKind = 2;
        r.wPage = 1;
        r.wPageSize = 10;
        EncodeBench(state, r, EncodeQueryMessage);
    }
    BENCHMARK(EncodeQueryBench)->Name("Encode/QueryMessage");

    void EncodeHistoryBench(benchmark::State& state)
    {
        HistoryMessage r;
        r.wLotteryKind = 2;
        r.wPage = 1;
        // One more than the page size of the query above, matching the 11 records of the draw list
        // that is decoded.
        r.wPageSize = 11;
        EncodeBench(state, r, EncodeHistoryMessage);
    }
    BENCHMARK(EncodeHistoryBench)->Name("Encode/HistoryMessage");

    void EncodeReceiveBench(benchmark::State& state)
    {
        ReceiveMessage r;
        r.wLotteryKind = 2;
        // The ID FillMyBet gives its second record, 1000 + 1.
        r.dwRecordID = 1001;
        EncodeBench(state, r, EncodeReceiveMessage);
    }
    BENCHMARK(EncodeReceiveBench)->Name("Encode/ReceiveMessage");

    // Names only a lottery and an issue; no picks or counts are set.
    void EncodeBeiTouBench(benchmark::State& state)
    {
        BeiTouMessage r;
        r.wLotteryKind = 2;
        r.szIssue.Set("20150105005");
        EncodeBench(state, r, EncodeBeiTouMessage);
    }
    BENCHMARK(EncodeBeiTouBench)->Name("Encode/BeiTouMessage");
}
