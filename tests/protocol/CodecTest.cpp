/*
 * Pins down the byte layout of the protocol's messages, from the client's requests to the server's
 * replies. Expected payloads are built by hand with small byte-writing helpers, then compared with
 * what the encoders write or handed to the decoders and read back field by field. Fixed-size
 * messages must match their length exactly and leave the output untouched when refused, whereas
 * lists yield as many whole records as fit, up to a cap. The last tests cover the two building
 * blocks, ByteReader and FixedText.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "client/protocol/Protocol.h"

using namespace protocol;

namespace {

// Takes ints so that values such as 0xff can be listed without casts; only the low eight bits of
// each are kept.
std::vector<BYTE> Bytes(std::initializer_list<int> values)
{
    std::vector<BYTE> out;
    for (int v : values)
        out.push_back(static_cast<BYTE>(v));
    return out;
}

// Copies the characters without a terminator. The buffer must already be long enough, and a text
// ends only where a zero byte follows it, either from a zero-filled buffer or written by the test.
void Put(std::vector<BYTE>& buf, size_t at, const char* text)
{
    std::memcpy(buf.data() + at, text, std::strlen(text));
}

// Fixes the 56 bytes one by one: kind at 0, two 20-byte texts at 2 and 22, count at 42, odds at
// 44, type at 48, position at 50, attribute at 52 and session tag at 54. Comparing with
// hand-written bytes catches a mistake that encoder and decoder share, which a round trip alone
// would miss.
TEST(RequestCodecTest, BetMessageGoldenBytes)
{
    BetMessage bet;
    bet.wLotteryKind = 2;
    bet.szIssue.Set("20150105005");
    bet.szNumbers.Set("1,3,8");
    bet.wBetCount = 0x0102;
    bet.fOdds = 195.0f;  // 0x43430000
    bet.wBetType = BET_TYPE_ZUSAN;
    bet.wPosition = 3;
    bet.wAttribute = 0;
    bet.wSessionTag = 0xBEEF;

    std::vector<BYTE> expected(56, 0);
    expected[0] = 2;
    Put(expected, 2, "20150105005");
    Put(expected, 22, "1,3,8");
    // The low byte comes first, so 0x0102 is written as 02 01 and the float's 0x43430000 as 00 00
    // 43 43.
    expected[42] = 0x02; expected[43] = 0x01;
    expected[44] = 0x00; expected[45] = 0x00; expected[46] = 0x43; expected[47] = 0x43;
    expected[48] = 3;
    expected[50] = 3;
    expected[54] = 0xEF; expected[55] = 0xBE;

    std::vector<BYTE> wire = EncodeBetMessage(bet);
    EXPECT_EQ(wire, expected);

    BetMessage back;
    ASSERT_TRUE(DecodeBetMessage(wire, back));
    EXPECT_EQ(back.szIssue.Text(), "20150105005");
    EXPECT_EQ(back.szNumbers.Text(), "1,3,8");
    EXPECT_EQ(back.wBetCount, 0x0102);
    EXPECT_FLOAT_EQ(back.fOdds, 195.0f);
    EXPECT_EQ(back.wSessionTag, 0xBEEF);
}

TEST(RequestCodecTest, SmallRequestsHaveTheirSizesAndPadding)
{
    EXPECT_EQ(EncodeRequestDate({5}), Bytes({5, 0}));
    EXPECT_EQ(EncodeRequestDate32({4}), Bytes({4, 0, 0, 0}));
    EXPECT_EQ(EncodeHistoryMessage({3, 2, 11}), Bytes({3, 0, 2, 0, 11, 0}));
    EXPECT_EQ(EncodeQueryMessage({2, 1, 7, 10, 9, 3}), Bytes({2, 0, 1, 0, 7, 0, 10, 0, 9, 0, 3, 0}));
    ReceiveMessage claim;
    claim.wLotteryKind = 1;
    claim.dwRecordID = 0x01020304;
    // The kind takes two bytes and is followed by two zero bytes of padding, so the 32-bit record
    // id starts at offset 4.
    EXPECT_EQ(EncodeReceiveMessage(claim), Bytes({1, 0, 0, 0, 4, 3, 2, 1}));

    BeiTouMessage rebet;
    rebet.wLotteryKind = 5;  // Pai Lie San: no issue
    // An issue that is never set goes out as zeros: two bytes of kind, then 20 empty ones.
    std::vector<BYTE> wire = EncodeBeiTouMessage(rebet);
    std::vector<BYTE> expected(22, 0);
    expected[0] = 5;
    EXPECT_EQ(wire, expected);
}

// Lists carry no count or header, so their size is the number of records times the record size:
// three issue bets give 228 bytes.
TEST(CodecSizeTest, EveryEncoderWritesTheWireSize)
{
    struct Case {
        const char* what;
        size_t size, expected;
    } cases[] = {
        {"RequestDate", EncodeRequestDate({}).size(), 2},
        {"RequestDate32", EncodeRequestDate32({}).size(), 4},
        {"BetMessage", EncodeBetMessage({}).size(), 56},
        {"QueryMessage", EncodeQueryMessage({}).size(), 12},
        {"HistoryMessage", EncodeHistoryMessage({}).size(), 6},
        {"ReceiveMessage", EncodeReceiveMessage({}).size(), 8},
        {"BeiTouMessage", EncodeBeiTouMessage({}).size(), 22},
        {"tagSessionTime", EncodeSessionTime({}).size(), 8},
        {"result code", EncodeResultCode(0).size(), 4},
        {"tagIssueStart", EncodeIssueStart({}).size(), 48},
        {"tagIssueNumber", EncodeIssueNumber({}).size(), 21},
        {"OddsTable", EncodeOddsTable({}).size(), 168},
        {"tagKindInfo", EncodeKindInfoList(std::vector<tagKindInfo>(1)).size(), 62},
        {"tagMyBetRecord", EncodeMyBetList(std::vector<tagMyBetRecord>(1)).size(), 108},
        {"tagDrawRecord", EncodeDrawHistoryList(std::vector<tagDrawRecord>(1)).size(), 60},
        {"tagIssueBet", EncodeIssueBetList(std::vector<tagIssueBet>(3)).size(), 3 * 76},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.size, c.expected) << c.what;
}

// The wrong payloads are filled with ones, so a decoder that wrote before checking the length
// would turn the 77 into 0x0101, or 257.
TEST(RequestCodecTest, DecodersAcceptOnlyTheExactSize)
{
    std::vector<BYTE> bet(56, 0);
    BetMessage out;
    out.wBetCount = 77;
    for (size_t size : {0u, 55u, 57u}) {
        std::vector<BYTE> wrong(size, 1);
        EXPECT_FALSE(DecodeBetMessage(wrong, out)) << size;
    }
    EXPECT_EQ(out.wBetCount, 77);
    RequestDate d{9};
    // Four bytes are the size of the 32-bit variant, which the two-byte decoder must refuse rather
    // than read the first half of.
    EXPECT_FALSE(DecodeRequestDate(Bytes({1, 0, 0, 0}), d));
    EXPECT_EQ(d.wLotteryKind, 9);
    RequestDate32 d32{};
    EXPECT_TRUE(DecodeRequestDate32(Bytes({0xff, 0xff, 0xff, 0xff}), d32));
    // The 32-bit kind is signed, so four 0xff bytes read as -1.
    EXPECT_EQ(d32.nLotteryKind, -1);
}

TEST(ReplyCodecTest, FixedSizeRepliesOfTheWrongSizeAreRejected)
{
    struct Case {
        const char* what;
        size_t goodSize;
        std::vector<size_t> badSizes;
        // The lambdas capture nothing and therefore convert to a plain function pointer, which
        // lets decoders with different output types share one table.
        bool (*decode)(std::span<const BYTE>);
    };
    const Case cases[] = {
        {"session time", 8, {0, 7, 10}, [](std::span<const BYTE> p) { tagSessionTime r; return DecodeSessionTime(p, r); }},
        {"bet result", 4, {0, 2, 8}, [](std::span<const BYTE> p) { int32_t c; return DecodeBetResult(p, c); }},
        {"claim result", 4, {0, 2, 8}, [](std::span<const BYTE> p) { int32_t c; return DecodeClaimResult(p, c); }},
        {"issue start", 48, {0, 47, 49}, [](std::span<const BYTE> p) { tagIssueStart r; return DecodeIssueStart(p, r); }},
        {"issue number", 21, {0, 20, 22}, [](std::span<const BYTE> p) { tagIssueNumber r; return DecodeIssueNumber(p, r); }},
        {"odds table", 168, {0, 164, 172}, [](std::span<const BYTE> p) { OddsTable r; return DecodeOddsTable(p, r); }},
    };
    for (const Case& c : cases) {
        // Zeros of the right length are accepted, so these decoders judge a payload by its size,
        // not its contents.
        EXPECT_TRUE(c.decode(std::vector<BYTE>(c.goodSize, 0))) << c.what;
        for (size_t bad : c.badSizes)
            EXPECT_FALSE(c.decode(std::vector<BYTE>(bad, 0))) << c.what << " " << bad;
    }
}

// The payload is one byte too long and filled with 0xff, so a partial decode would show up as -1
// seconds or a changed issue.
TEST(ReplyCodecTest, RejectedReplyLeavesTheOutputAlone)
{
    tagIssueStart start;
    start.nSeconds = 42;
    start.szIssue.Set("2015355");
    EXPECT_FALSE(DecodeIssueStart(std::vector<BYTE>(49, 0xff), start));
    EXPECT_EQ(start.nSeconds, 42);
    EXPECT_EQ(start.szIssue.Text(), "2015355");
    int32_t code = 9;
    EXPECT_FALSE(DecodeBetResult(Bytes({1, 0}), code));
    EXPECT_EQ(code, 9);
}

TEST(ReplyCodecTest, FieldsComeFromTheirOffsetsLittleEndian)
{
    std::vector<BYTE> p(8, 0);
    p[0] = 0x34; p[1] = 0x12; p[2] = 0xAA; p[3] = 0xAA;  // padding is never read
    // Low byte first: 10 0e 00 00 is 0x0e10, or 3600 seconds.
    p[4] = 0x10; p[5] = 0x0e; p[6] = 0; p[7] = 0;
    tagSessionTime t;
    ASSERT_TRUE(DecodeSessionTime(p, t));
    EXPECT_EQ(t.wSessionTag, 0x1234);
    EXPECT_EQ(t.nRemainSeconds, 3600);

    std::vector<BYTE> s(48, 0);
    Put(s, 0, "20150105006");
    Put(s, 20, "20150105005");
    // The seconds are signed, so four 0xff bytes give -1.
    s[40] = 0xff; s[41] = 0xff; s[42] = 0xff; s[43] = 0xff;
    s[44] = 1;
    tagIssueStart st;
    ASSERT_TRUE(DecodeIssueStart(s, st));
    EXPECT_EQ(st.szIssue.Text(), "20150105006");
    EXPECT_EQ(st.szLastIssue.Text(), "20150105005");
    EXPECT_EQ(st.nSeconds, -1);
    EXPECT_EQ(st.bBetClosed, 1);

    // Entry i of the 42 holds i + 1, so each value names its own offset: reading 30 from
    // nZuSanPermit[8] means it was taken from byte 4 * 29 = 116. The single fields come first,
    // then each array is followed by its permits.
    std::vector<BYTE> o(168, 0);
    for (int i = 0; i < 42; ++i)
        o[static_cast<size_t>(4 * i)] = static_cast<BYTE>(i + 1);
    OddsTable odds;
    ASSERT_TRUE(DecodeOddsTable(o, odds));
    EXPECT_EQ(odds.nDaXiao, 1);
    EXPECT_EQ(odds.nDaXiaoPermit, 2);
    EXPECT_EQ(odds.nDanZhu, 3);
    EXPECT_EQ(odds.nLiangMa, 4);
    EXPECT_EQ(odds.nDanZhuPermit, 5);
    EXPECT_EQ(odds.nLiangMaPermit, 6);
    EXPECT_EQ(odds.nDingWei[0], 7);
    EXPECT_EQ(odds.nDingWeiPermit[0], 10);
    EXPECT_EQ(odds.nZuSan[0], 13);
    EXPECT_EQ(odds.nZuSanPermit[8], 30);
    EXPECT_EQ(odds.nZuLiu[0], 31);
    EXPECT_EQ(odds.nZuLiuPermit[5], 42);
    // Encoding the table again also covers the entries not checked one by one above.
    EXPECT_EQ(EncodeOddsTable(odds), o);
}

// The expected count is the payload size divided by the record size, rounded down and then capped.
// 130 bytes hold two kind records with 6 bytes left over; 25 issue bets plus 75 bytes hold 25
// records, cut to 20. The caps are 11 for kind infos and draws, 10 for my bets and 20 for issue
// bets.
TEST(ReplyCodecTest, ListRepliesYieldWholeRecordsUpToTheCap)
{
    struct Case {
        const char* what;
        size_t recordSize;
        size_t payloadSize;
        size_t expected;
        size_t (*decode)(std::span<const BYTE>);
    };
    auto kinds = [](std::span<const BYTE> p) { return DecodeKindInfoList(p).size(); };
    auto mine = [](std::span<const BYTE> p) { return DecodeMyBetList(p).size(); };
    auto draws = [](std::span<const BYTE> p) { return DecodeDrawHistoryList(p).size(); };
    auto bets = [](std::span<const BYTE> p) { return DecodeIssueBetList(p).size(); };
    const Case cases[] = {
        {"kind info 130 bytes", 62, 130, 2, kinds},
        {"kind info empty", 62, 0, 0, kinds},
        {"kind info short", 62, 61, 0, kinds},
        {"kind info 15 records", 62, 15 * 62, 11, kinds},
        {"my bets empty", 108, 0, 0, mine},
        {"my bets 10 + part", 108, 10 * 108 + 50, 10, mine},
        {"my bets 12", 108, 12 * 108, 10, mine},
        {"draws empty", 60, 0, 0, draws},
        {"draws 11", 60, 11 * 60, 11, draws},
        {"draws 30", 60, 30 * 60, 11, draws},
        {"issue bets empty", 76, 0, 0, bets},
        {"issue bets 20", 76, 20 * 76, 20, bets},
        {"issue bets 25", 76, 25 * 76 + 75, 20, bets},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.decode(std::vector<BYTE>(c.payloadSize, 'x')), c.expected) << c.what;
    // A null pointer counts as an empty payload even when the given length would hold one record.
    EXPECT_TRUE(DecodeKindInfoList(PayloadSpan(nullptr, 62)).empty());
}

// Each record is 62 bytes with texts at 2, 22 and 42, so the second record's texts start at 64, 84
// and 104. The six bytes after it belong to no record and are missing when the list is encoded
// again, which leaves 124.
TEST(ReplyCodecTest, KindInfoRecordsAreReadAtTheirOwnOffsets)
{
    std::vector<BYTE> p(130, 0);
    Put(p, 2, "2015355");
    Put(p, 22, "1,2,3");
    Put(p, 62 + 22, "张三");
    Put(p, 62 + 42, "50000");
    std::vector<tagKindInfo> list = DecodeKindInfoList(p);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].szIssue.Text(), "2015355");
    EXPECT_EQ(list[0].szNumbers.Text(), "1,2,3");
    EXPECT_EQ(list[1].szNumbers.Text(), "张三");
    // Length is counted in bytes: two Chinese characters in GBK make 4.
    EXPECT_EQ(list[1].szNumbers.Text().GetLength(), 4);
    EXPECT_EQ(list[1].szWinGold.Text(), "50000");
    EXPECT_EQ(EncodeKindInfoList(list), std::vector<BYTE>(p.begin(), p.begin() + 124));
}

TEST(ReplyCodecTest, UnterminatedTextsAreReadWholeAndNoFurther)
{
    // Every text field filled to the brim, the bytes after it different, so a
    // read past the field would show.
    std::vector<BYTE> p(60);
    for (size_t i = 0; i < 20; ++i) {
        p[i] = 'A';
        p[20 + i] = 'B';
        p[40 + i] = 'C';
    }
    std::vector<tagDrawRecord> draws = DecodeDrawHistoryList(p);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].szIssue.Text(), CString('A', 20));
    EXPECT_EQ(draws[0].szNumbers.Text(), CString('B', 20));
    EXPECT_EQ(draws[0].szDrawTime.Text(), CString('C', 20));

    // The last field of the payload, unterminated, in a buffer of exactly that size
    // (the sanitizer build catches any byte read beyond it).
    std::vector<BYTE> bets(76, 'Z');
    std::vector<tagIssueBet> list = DecodeIssueBetList(bets);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].szDrawNumbers.Text().GetLength(), 20);
    EXPECT_EQ(list[0].szNumbers.Length(), 20);

    // The issue takes up the whole 21-byte message here, one byte more than the 20-byte texts of
    // the other records.
    std::vector<BYTE> number(21, '7');
    tagIssueNumber n;
    ASSERT_TRUE(DecodeIssueNumber(number, n));
    EXPECT_EQ(n.szIssue.Text(), CString('7', 21));
}

// Writes the low byte first and drops anything above 16 bits; the buffer must already reach to at
// + 1.
void Put16(std::vector<BYTE>& b, size_t at, unsigned v)
{
    b[at] = static_cast<BYTE>(v);
    b[at + 1] = static_cast<BYTE>(v >> 8);
}

// Shifting instead of copying memory gives the same order on any host: 0xA1B2C3D4 becomes D4 C3 B2
// A1.
void Put32(std::vector<BYTE>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<BYTE>(v >> (8 * i));
}

// Records start out filled with 0xCC instead of zeros, so a field read from a wrong offset or from
// padding gives a visibly wrong value. Each text therefore needs its own terminator, written
// straight after its last character: the eleven characters at 36 end with the zero at 47.
TEST(ReplyCodecTest, ListRecordFieldsComeFromTheirOffsets)
{
    std::vector<BYTE> bet(76, 0xCC);  // padding and unused bytes are noise
    Put(bet, 0, "1,3,8");
    bet[5] = 0;
    Put32(bet, 20, 150);
    Put16(bet, 24, BET_TYPE_ZULIU);
    Put16(bet, 26, 6);
    Put16(bet, 28, 3);
    float odds = 2.5f;
    uint32_t bits;
    // Copies the float's bit pattern into an integer, so that it can be written low byte first
    // like the other numbers.
    std::memcpy(&bits, &odds, 4);
    Put32(bet, 32, bits);
    Put(bet, 36, "20150105005");
    bet[47] = 0;
    bet[56] = 0;  // not drawn yet
    std::vector<tagIssueBet> list = DecodeIssueBetList(bet);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].szNumbers.Text(), "1,3,8");
    EXPECT_EQ(list[0].nBetCount, 150);
    EXPECT_EQ(list[0].wBetType, BET_TYPE_ZULIU);
    EXPECT_EQ(list[0].wAttribute, 6);
    EXPECT_EQ(list[0].wPosition, 3);
    EXPECT_FLOAT_EQ(list[0].fOdds, 2.5f);
    EXPECT_EQ(list[0].szIssue.Text(), "20150105005");
    EXPECT_TRUE(list[0].szDrawNumbers.Text().IsEmpty());

    std::vector<BYTE> mine(108, 0xCC);
    Put32(mine, 0, 0xA1B2C3D4);
    Put(mine, 4, "12-31 23:59:59");
    mine[18] = 0;
    Put(mine, 24, "2015123121");
    mine[34] = 0;
    Put(mine, 44, "7");
    mine[45] = 0;
    Put16(mine, 64, BET_TYPE_DANZHU);
    // The amount is signed: -5 travels as 0xFFFFFFFB and must come back negative.
    Put32(mine, 68, static_cast<uint32_t>(-5));
    Put32(mine, 72, 200);
    Put32(mine, 76, bits);
    Put(mine, 80, "7,0,1");
    mine[85] = 0;
    Put16(mine, 100, 1);
    // Won and claimed are single bytes side by side. Their different values show whether the two
    // are swapped or read as one 16-bit number.
    mine[102] = 1;
    mine[103] = 0;
    Put16(mine, 104, 2);
    Put16(mine, 106, 4);
    std::vector<tagMyBetRecord> rows = DecodeMyBetList(mine);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].dwRecordID, 0xA1B2C3D4u);
    EXPECT_EQ(rows[0].szBetTime.Text(), "12-31 23:59:59");
    EXPECT_EQ(rows[0].szIssue.Text(), "2015123121");
    EXPECT_EQ(rows[0].szNumbers.Text(), "7");
    EXPECT_EQ(rows[0].wBetType, BET_TYPE_DANZHU);
    EXPECT_EQ(rows[0].nAmount, -5);
    EXPECT_EQ(rows[0].nBetCount, 200);
    EXPECT_FLOAT_EQ(rows[0].fOdds, 2.5f);
    EXPECT_EQ(rows[0].szDrawNumbers.Text(), "7,0,1");
    EXPECT_EQ(rows[0].wDrawn, 1);
    EXPECT_EQ(rows[0].cbWon, 1);
    EXPECT_EQ(rows[0].cbClaimed, 0);
    EXPECT_EQ(rows[0].wPosition, 2);
    EXPECT_EQ(rows[0].wAttribute, 4);

    // Bytes 2 and 3 keep the noise, which must not leak into the kind or the record id.
    std::vector<BYTE> claim(8, 0xCC);
    Put16(claim, 0, 3);
    Put32(claim, 4, 99);
    ReceiveMessage r;
    ASSERT_TRUE(DecodeReceiveMessage(claim, r));
    EXPECT_EQ(r.wLotteryKind, 3);
    EXPECT_EQ(r.dwRecordID, 99u);
}

// Two records that differ only in their id show that the second is written and read 108 bytes
// further on, not repeated from the first. The closing comparison requires the same bytes after
// decoding and encoding again, padding included.
TEST(ReplyCodecTest, MyBetRecordRoundTrip)
{
    tagMyBetRecord r;
    r.dwRecordID = 123456;
    r.szBetTime.Set("01-05 10:20");
    r.szIssue.Set("20150105005");
    r.szNumbers.Set("4,*,9");
    r.wBetType = BET_TYPE_DINGWEI;
    r.nAmount = -20000;
    r.nBetCount = 3;
    r.fOdds = 1.95f;
    r.szDrawNumbers.Set("4,1,9,0,2");
    r.wDrawn = 1;
    r.cbWon = 1;
    r.cbClaimed = 0;
    r.wPosition = 2;
    r.wAttribute = 5;
    std::vector<tagMyBetRecord> in{r, r};
    in[1].dwRecordID = 7;
    std::vector<BYTE> wire = EncodeMyBetList(in);
    ASSERT_EQ(wire.size(), 216u);
    EXPECT_EQ(wire[64], BET_TYPE_DINGWEI);
    EXPECT_EQ(wire[102], 1);
    std::vector<tagMyBetRecord> out = DecodeMyBetList(wire);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].dwRecordID, 123456u);
    EXPECT_EQ(out[1].dwRecordID, 7u);
    EXPECT_EQ(out[0].szNumbers.Text(), "4,*,9");
    EXPECT_EQ(out[0].nAmount, -20000);
    EXPECT_FLOAT_EQ(out[0].fOdds, 1.95f);
    EXPECT_EQ(out[0].szDrawNumbers.Text(), "4,1,9,0,2");
    EXPECT_EQ(out[0].wAttribute, 5);
    EXPECT_EQ(EncodeMyBetList(out), wire);
}

// Three bytes hold one 16-bit value, 0x0201. The second read finds one byte where it needs two, so
// it returns 0 and marks the reader as failed. From then on even the remaining byte 3 is not
// handed out, which lets a decoder read its fields in a row and check Failed once at the end.
TEST(ByteReaderTest, ReadPastTheEndFailsAndReadsNothing)
{
    std::vector<BYTE> p = Bytes({1, 2, 3});
    ByteReader in(p);
    EXPECT_EQ(in.ReadU16(), 0x0201);
    EXPECT_EQ(in.ReadU16(), 0);
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(in.ReadU8(), 0);  // failed stays failed
    FixedText<4> t;
    t.Set("abc");
    // A failed text read clears its target, so the earlier "abc" does not survive as if it had
    // been received.
    in.ReadText(t);
    EXPECT_TRUE(t.IsEmpty());
    // With a null buffer the length of 100 is ignored and the reader is empty.
    ByteReader none(nullptr, 100);
    EXPECT_EQ(none.Size(), 0u);
}

// Of the 24 characters 19 are kept and byte 19 holds the terminator. This limit applies to Set; a
// decoded text may fill all 20 bytes, as the unterminated case above shows.
TEST(FixedTextTest, SetKeepsATerminator)
{
    FixedText<20> t;
    t.Set("012345678901234567890123");
    EXPECT_EQ(t.Length(), 19);
    EXPECT_EQ(t.bytes[19], 0);
    t.Set(nullptr);
    EXPECT_TRUE(t.IsEmpty());
}

} // namespace
