#include "tools/assetgen/AssetGenerator.h"

#include "tools/assetgen/AssetPainter.h"
#include "tools/assetgen/SoundWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
    // One palette for every picture: deep red and gold, cream work areas.
    constexpr uint32_t kDeep = 0xFF3E060Au;
    constexpr uint32_t kDark = 0xFF5C0A10u;
    constexpr uint32_t kRed = 0xFF9E1B22u;
    constexpr uint32_t kRedLight = 0xFFD0363Eu;
    constexpr uint32_t kGold = 0xFFF0C050u;
    constexpr uint32_t kGoldLight = 0xFFFFE6A0u;
    constexpr uint32_t kGoldDark = 0xFFB8862Au;
    constexpr uint32_t kCream = 0xFFFBF4E4u;
    constexpr uint32_t kCreamDark = 0xFFEBDCBCu;
    constexpr uint32_t kBrown = 0xFF5A2A0Au;
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    constexpr uint32_t kGrey = 0xFF9A9A9Au;
    constexpr uint32_t kGreyLight = 0xFFD0D0D0u;

    const char* U(const char8_t* text)
    {
        return reinterpret_cast<const char*>(text);
    }

    std::string Digit(int d)
    {
        return std::string(1, static_cast<char>('0' + d));
    }
}

AssetGenerator::AssetGenerator(const std::string& outRoot) : mOutRoot(outRoot) {}

std::string AssetGenerator::PathOf(const AssetEntry& entry) const
{
    return mOutRoot + "/" + entry.path;
}

int AssetGenerator::GenerateAll()
{
    int failed = 0;
    for (const AssetEntry& entry : AssetManifest::Entries())
        if (!Generate(entry))
            ++failed;
    return failed;
}

bool AssetGenerator::Generate(const AssetEntry& e)
{
    switch (e.kind) {
    case AssetKind::WarningSound:
        return WriteWarningSound(e);
    case AssetKind::Music:
        return WriteMusic(e);
    case AssetKind::MusicList:
        return WriteMusicList(e);
    default:
        break;
    }

    AssetPainter p(AssetManifest::Width(e), AssetManifest::Height(e));
    switch (e.kind) {
    case AssetKind::Page: DrawPage(p); break;
    case AssetKind::MyGuessPage: DrawMyGuessPage(p); break;
    case AssetKind::Logo: DrawLogo(p, e); break;
    case AssetKind::TimeTitle: DrawTimeTitle(p, e); break;
    case AssetKind::IssueBar: DrawIssueBar(p, e); break;
    case AssetKind::IssueSeqLabel: DrawIssueSeqLabel(p, e); break;
    case AssetKind::Rules: DrawRules(p, e); break;
    case AssetKind::History: DrawHistory(p, e); break;
    case AssetKind::NoticeBox: DrawNoticeBox(p, e); break;
    case AssetKind::IssueBox:
        // The text field of the issue combo box; the issue or "预投" is
        // written on it in dark brown, its drop-down button stands at its right.
        p.RoundBox(0, 0, p.Width(), p.Height(), 4, kWhite, 0xFFF6EEDCu);
        p.Fill(2, 1, p.Width() - 4, 2, 0x18000000u);
        p.RoundFrame(0, 0, p.Width(), p.Height(), 4, 1, kGoldDark);
        break;
    case AssetKind::DigitStrip: DrawDigitStrip(p, e); break;
    case AssetKind::BallStrip: DrawBallStrip(p, e); break;
    case AssetKind::Ball:
        p.Ball(0, 0, e.frameWidth, 0xFFE8E8E8u, 0xFF8A8A8Au);
        p.TextInBox(0, 0, e.frameWidth, e.frameHeight, e.caption, e.frameHeight * 6 / 10, 0xFF5A5A5Au, true);
        break;
    case AssetKind::TabStrip: DrawTabStrip(p, e); break;
    case AssetKind::RangeStrip: DrawRangeStrip(p, e); break;
    case AssetKind::TwoStateTab: DrawTwoStateTab(p, e); break;
    case AssetKind::CheckHalves: DrawCheckHalves(p, e); break;
    case AssetKind::ClaimHalves: DrawClaimHalves(p, e); break;
    case AssetKind::Box: DrawBox(p, e); break;
    case AssetKind::GridHeader: DrawGridHeader(p); break;
    case AssetKind::Note: DrawNote(p); break;
    case AssetKind::PickerRow:
        p.VerticalGradient(0, 0, p.Width(), p.Height(), 0xFF6A0E14u, 0xFF4A080Cu);
        p.Fill(0, p.Height() - 1, p.Width(), 1, kGoldDark);
        break;
    case AssetKind::PickerHighlight:
        // Under the white row text: a brighter red with gold edges.
        p.VerticalGradient(0, 0, p.Width(), p.Height(), 0xFFE04A52u, 0xFFA8202Au);
        p.Fill(0, 0, p.Width(), 1, kGold);
        p.Fill(0, p.Height() - 1, p.Width(), 1, kGold);
        break;
    case AssetKind::BetListWindow: DrawBetListWindow(p, e); break;
    case AssetKind::BetListRow:
        // The row's texts stand at y 20 (about 18 high) and its delete
        // button at y 11..41: the card is centred on them, the rest of the
        // 68-pixel pitch is the gap to the next row.
        p.RoundBox(0, 4, p.Width(), 50, 6, kCream, kCreamDark);
        p.RoundFrame(0, 4, p.Width(), 50, 6, 1, kGoldDark);
        break;
    case AssetKind::ScrollThumb: {
        // The scroll area tiles this picture down the marker and cuts the
        // last tile short, so every row is the same: a rod lit from the left.
        const int w = p.Width();
        const uint32_t light = e.variant ? kGoldLight : kGold;
        for (int x = 0; x < w; ++x) {
            uint32_t c = x == 0 || x == w - 1 ? kBrown : x <= w / 3 ? light : kGoldDark;
            if (x > 0 && x < w - 1 && x == w / 3 + 1)
                c = kGold;
            p.Fill(x, 0, 1, p.Height(), c);
        }
        break;
    }
    case AssetKind::Waiting:
        p.RoundBox(0, 0, p.Width(), p.Height(), 8, 0xFF7A7A7Au, 0xFF555555u);
        p.TextInBox(0, 0, p.Width(), p.Height(), e.caption, 18, kWhite, true);
        break;
    case AssetKind::Button: DrawButton(p, e); break;
    case AssetKind::CloseButton: DrawCloseButton(p, e); break;
    case AssetKind::ArrowButton: DrawArrowButton(p, e); break;
    case AssetKind::Animation: DrawAnimation(p, e); break;
    case AssetKind::Icon: DrawIcon(p); break;
    default: break;
    }
    return p.SavePng(PathOf(e));
}

void AssetGenerator::DrawPage(AssetPainter& p)
{
    p.VerticalGradient(0, 0, 1000, 700, 0xFF7A1016u, 0xFF2E0408u);
    // Faint rays behind the header.
    for (int i = 0; i < 24; ++i) {
        double a = i * 3.14159265 / 24;
        p.Line(500, -300, 500 + static_cast<int>(1400 * std::cos(a)), -300 + static_cast<int>(1400 * std::sin(a)),
               0x10FFD070u, 6.0f);
    }
    // Header band with the issue, the countdown and the logo.
    p.RoundBox(4, 4, 992, 180, 12, 0xC0500810u, 0xC0300408u);
    p.RoundFrame(4, 4, 992, 180, 12, 2, kGoldDark);
    // Bet area: light, for the dark texts of the bet kinds.
    p.RoundBox(6, 190, 702, 505, 10, kCream, 0xFFF1E2C2u);
    p.RoundFrame(6, 190, 702, 505, 10, 2, kGold);
    p.Fill(14, 260, 686, 1, kCreamDark);
    // Right column: gold, last draw and winners on dark red.
    p.RoundBox(714, 190, 280, 505, 10, 0xFF5A0C12u, 0xFF360508u);
    p.RoundFrame(714, 190, 280, 505, 10, 2, kGold);
    p.Text(722, 218, U(u8"我的金币:"), 16, kGold, 0, true);
    p.Text(722, 268, U(u8"上期开奖:"), 14, kGold);
    p.RoundBox(718, 284, 272, 54, 8, 0x60000000u, 0x40000000u);
    p.Fill(722, 432, 264, 1, kGoldDark);
    p.RoundBox(718, 438, 272, 252, 8, 0x50000000u, 0x30000000u);
    // A few gold dots as ornaments on the header's edge.
    for (int x = 30; x < 1000; x += 60)
        p.Disc(static_cast<float>(x), 184.0f, 2.0f, 0xA0F0C050u);
}

void AssetGenerator::DrawMyGuessPage(AssetPainter& p)
{
    p.VerticalGradient(0, 0, 1000, 700, 0xFF7A1016u, 0xFF2E0408u);
    p.RoundBox(4, 4, 992, 60, 10, 0xC0500810u, 0xC0300408u);
    p.RoundFrame(4, 4, 992, 60, 10, 2, kGoldDark);
    p.Text(24, 16, U(u8"我的竞猜"), 26, kGold, 0, true, false, 2, kDeep);
    p.Text(660, 22, U(u8"我的金币:"), 16, kGold, 0, true);
    // Tabs sit on a rail at y 74..114.
    p.Fill(4, 114, 992, 2, kGold);
    // Filter row and the query button.
    p.RoundBox(4, 160, 380, 46, 8, 0x50000000u, 0x30000000u);
    p.Text(16, 173, U(u8"筛选:"), 16, kGold, 0, true);
    // The two filter marks stand at (66, 171) and (196, 171), 26 high, and a
    // click anywhere on their 90-wide halves takes them: the names follow
    // the marks. The first asks for the won bets only, the second for all.
    {
        const int th = AssetPainter::TextHeight(15);
        p.Text(96, 171 + (26 - th) / 2, U(u8"已中奖"), 15, kGoldLight, 0, true);
        p.Text(226, 171 + (26 - th) / 2, U(u8"全部"), 15, kGoldLight, 0, true);
    }
    // Table: header row, then ten rows 39 apart from y 268.
    p.RoundBox(4, 220, 992, 446, 8, kCream, 0xFFF1E2C2u);
    p.RoundFrame(4, 220, 992, 446, 8, 2, kGold);
    p.RoundBox(6, 222, 988, 36, 6, kGold, kGoldDark);
    static const int placeX[] = {22, 146, 272, 443, 538, 608, 692, 805, 865};
    static const char8_t* titles[] = {u8"投注时间", u8"期号",     u8"投注内容", u8"注数", u8"赔率",
                                      u8"金额",     u8"开奖号码", u8"状态",     u8"领奖"};
    static const int centres[] = {70, 175, 342, 486, 568, 651, 747, 830, 920};
    for (int i = 0; i < 9; ++i) {
        (void)placeX[i];
        p.Text(centres[i], 230, U(titles[i]), 16, kBrown, 1, true);
    }
    for (int r = 0; r < 10; ++r) {
        int y = 268 + 39 * r;
        if (r % 2 == 1)
            p.Fill(6, y - 2, 988, 39, 0x20B8862Au);
        p.Fill(10, y + 36, 980, 1, kCreamDark);
    }
    // Pager at the bottom.
    p.RoundBox(360, 668, 200, 30, 8, 0x60000000u, 0x40000000u);
}

void AssetGenerator::DrawLogo(AssetPainter& p, const AssetEntry& e)
{
    int w = p.Width();
    int h = p.Height();
    p.RoundBox(0, 0, w, h, 12, kRedLight, kRed);
    p.RoundFrame(0, 0, w, h, 12, 3, kGold);
    p.Disc(18.0f, h / 2.0f, 11.0f, kGold);
    p.Text(18, h / 2 - 10, U(u8"彩"), 16, kRed, 1, true);
    p.TextInBox(30, 4, w - 34, h * 6 / 10, e.caption, 22, kGoldLight, true, 1, kDeep);
    p.TextInBox(30, h * 6 / 10 - 2, w - 34, h * 4 / 10, e.caption2, 11, kGold);
}

void AssetGenerator::DrawTimeTitle(AssetPainter& p, const AssetEntry& e)
{
    const int top = e.variant; // the y the pages draw this picture at
    // Drawn at x 175; the issue's sequence label (LessTime.png, Jiezhi.png)
    // stands at (170, 94) and ends at x 350, so the countdown's panel begins
    // right of it (picture x 176) and the picture is clear where the label is.
    const int left = 176;
    const int panelW = p.Width() - left;
    p.RoundBox(left, 0, panelW, p.Height(), 10, 0xE0600A12u, 0xE03A060Au);
    p.RoundFrame(left, 0, panelW, p.Height(), 10, 1, kGoldDark);
    p.Text(left + panelW / 2, 4, e.caption, 16, kGold, 1, true);
    // The countdown digits stand at x 358, 443, 528, 613 of the page with
    // their bottom at y 150, two 18-pixel glyphs each.
    static const int fieldX[] = {358, 443, 528, 613};
    static const char8_t* units[] = {u8"天", u8"时", u8"分", u8"秒"};
    const int bottom = 150 - top;
    for (int i = 0; i < 4; ++i) {
        int x = fieldX[i] - 175;
        p.RoundBox(x - 3, bottom - 34, 42, 37, 5, 0xFF200204u, 0xFF3A0608u);
        p.RoundFrame(x - 3, bottom - 34, 42, 37, 5, 1, kGoldDark);
        p.Text(x + 42, bottom - 26, U(units[i]), 18, kGoldLight, 0, true);
    }
}

void AssetGenerator::DrawIssueBar(AssetPainter& p, const AssetEntry& e)
{
    // Drawn as two halves: the left half under the issue digits, the right
    // half further right. On the 3D pages the right half lies over the left
    // half's end, so both are opaque: the left half's rim must not show
    // through.
    const int half = p.Width() / 2;
    const int h = p.Height();
    p.RoundBox(0, 0, half, h, 10, 0xFF701018u, 0xFF480810u);
    p.RoundFrame(0, 0, half, h, 10, 2, kGold);
    p.Text(6, (h - AssetPainter::TextHeight(18)) / 2, e.caption, 18, kGoldLight, 0, true);
    p.RoundBox(half, 0, half, h, 10, 0xFF701018u, 0xFF480810u);
    p.RoundFrame(half, 0, half, h, 10, 2, kGold);
    // The issue digits end up to 36 pixels before the right half begins, so
    // its "期" stands at its very start.
    p.Text(half + 4, (h - AssetPainter::TextHeight(18)) / 2, e.caption2, 18, kGoldLight, 0, true);
    p.Text(2 * half - 14, (h - AssetPainter::TextHeight(14)) / 2, U(u8"祝您好运"), 14, 0xC0F0C050u, 2);
}

void AssetGenerator::DrawIssueSeqLabel(AssetPainter& p, const AssetEntry& e)
{
    const int w = p.Width();
    const int h = p.Height();
    p.RoundBox(0, 0, w, h, 8, e.variant ? 0xFF555555u : 0xFF7A1018u, e.variant ? 0xFF333333u : 0xFF4A080Cu);
    p.RoundFrame(0, 0, w, h, 8, 1, kGold);
    // Sequence digits: x 35..95 (open) or 17..77 (closed) of this picture.
    const int digitsLeft = e.variant ? 17 : 35;
    const int digitsRight = e.variant ? 77 : 95;
    p.RoundBox(digitsLeft - 2, 6, digitsRight - digitsLeft + 4, h - 8, 4, 0xFF200204u, 0xFF300406u);
    int th = AssetPainter::TextHeight(14);
    if (digitsLeft > 20)
        p.Text(digitsLeft - 4, (h - th) / 2, e.caption, 14, kGoldLight, 2, true);
    p.Text(digitsRight + 5, (h - th) / 2, e.caption2, 16, e.variant ? kWhite : kGoldLight, 0, true);
}

void AssetGenerator::DrawRules(AssetPainter& p, const AssetEntry& e)
{
    const int w = p.Width();
    const int h = p.Height();
    p.RoundBox(0, 0, w, h, 16, 0xFFFDF7EAu, 0xFFF0E0C0u);
    p.RoundFrame(0, 0, w, h, 16, 4, kGold);
    p.RoundBox(4, 4, w - 8, 56, 12, kRedLight, kRed);
    p.Text(w / 2, 14, std::string(e.caption) + U(u8" 玩法说明"), 26, kGoldLight, 1, true, false, 1, kDeep);
    int y = 90;
    for (const char* line : AssetManifest::RulesLines(e)) {
        p.Text(40, y, line, 18, kBrown);
        y += 44;
    }
    p.Text(w / 2, h - 50, U(u8"祝您好运！"), 22, kRed, 1, true);
}

void AssetGenerator::DrawHistory(AssetPainter& p, const AssetEntry& e)
{
    // Drawn at (370, 160). The rows' texts stand at page y 220 + 31 i
    // (picture y 60 + 31 i), 14 pixels high, so each row's band runs from
    // 8 pixels above its text; the page number (white, 18) sits at page
    // (500..505, 567) between the pager buttons at page x 430 and 530.
    const int w = p.Width();
    const int h = p.Height();
    p.RoundBox(0, 0, w, h, 12, 0xFFFDF7EAu, 0xFFF0E0C0u);
    p.RoundFrame(0, 0, w, h, 12, 3, kGold);
    p.RoundBox(3, 3, w - 6, 31, 10, kRedLight, kRed);
    p.Text(w / 2, 6, e.caption, 20, kGoldLight, 1, true);
    const int headerTop = 34;
    const int rowsTop = 52;
    p.Fill(6, headerTop, w - 12, rowsTop - headerTop, kCreamDark);
    const int th = AssetPainter::TextHeight(14);
    const int titleY = headerTop + (rowsTop - headerTop - th) / 2;
    if (e.variant == 0) {
        // Issue at page x 426, numbers at 556.
        p.Text(80, titleY, U(u8"期号"), 14, kBrown, 1, true);
        p.Text(204, titleY, U(u8"开奖号码"), 14, kBrown, 1, true);
    } else {
        // Issue at page x 385, time at 490, numbers at 563.
        p.Text(53, titleY, U(u8"期号"), 14, kBrown, 1, true);
        p.Text(138, titleY, U(u8"时间"), 14, kBrown, 1, true);
        p.Text(226, titleY, U(u8"开奖号码"), 14, kBrown, 1, true);
    }
    for (int r = 0; r < 11; ++r) {
        int y = rowsTop + 31 * r;
        if (r % 2 == 1)
            p.Fill(6, y, w - 12, 31, 0x20B8862Au);
        p.Fill(10, y + 30, w - 20, 1, kCreamDark);
    }
    // Pager: buttons at picture x 60..120 and 160..220, y 403; the page
    // number between them on a dark plate.
    p.RoundBox(123, 400, 34, 30, 6, kRed, kDeep);
    p.RoundFrame(123, 400, 34, 30, 6, 1, kGoldDark);
}

void AssetGenerator::DrawNoticeBox(AssetPainter& p, const AssetEntry& e)
{
    const int w = p.Width();
    const int h = p.Height();
    p.RoundBox(0, 0, w, h, 14, 0xFFFDF3DCu, 0xFFF3DDB0u);
    p.RoundFrame(0, 0, w, h, 14, 3, kGold);
    p.RoundBox(3, 3, w - 6, 36, 12, kRedLight, kRed);
    p.Text(w / 2, 10, e.caption, 18, kGoldLight, 1, true);
}

void AssetGenerator::DrawDigitStrip(AssetPainter& p, const AssetEntry& e)
{
    uint32_t face = kGoldLight;
    uint32_t rim = kDeep;
    if (e.variant == 1) {
        face = 0xFFFFD84Au;
        rim = 0xFF400000u;
    } else if (e.variant == 2) {
        face = kWhite;
        rim = 0xFF8A0010u;
    }
    // Each digit is drawn large, then fitted into its cell: four fifths of
    // the strip's height, and narrowed where needed so that it keeps two
    // clear columns on either side (glyph d is cut at d x width / 10, so
    // ink at a cell's edge would be clipped or show in its neighbour).
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    const int size = 64;
    const int outline = 3;
    const int targetH = h * 4 / 5;
    const int maxW = w - 4;
    for (int d = 0; d < 10; ++d) {
        AssetPainter big(AssetPainter::TextWidth(Digit(d), size, true) + 4 * outline,
                         AssetPainter::TextHeight(size) + 4 * outline);
        big.Text(2 * outline, 2 * outline, Digit(d), size, face, 0, true, false, outline, rim);
        int bx, by, bw, bh;
        if (!big.InkBox(bx, by, bw, bh))
            continue;
        int tw = std::max(1, std::min(maxW, bw * targetH / bh));
        p.PasteScaled(big, bx, by, bw, bh, d * w + (w - tw) / 2, (h - targetH) / 2, tw, targetH);
    }
}

void AssetGenerator::DrawBallStrip(AssetPainter& p, const AssetEntry& e)
{
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    const bool white = e.variant == 1;
    for (int d = 0; d < 10; ++d) {
        if (white)
            p.Ball(d * w, 0, std::min(w, h), 0xFFFFFFFFu, 0xFFBDBDBDu);
        else
            p.Ball(d * w, 0, std::min(w, h), 0xFFFF7070u, 0xFF9A0010u);
        int size = h * 6 / 10;
        int th = AssetPainter::TextHeight(size);
        p.Text(d * w + w / 2, (h - th) / 2, Digit(d), size, white ? kRed : kWhite, 1, true);
    }
}

void AssetGenerator::DrawTabStrip(AssetPainter& p, const AssetEntry& e)
{
    // Frames: 0 selected, 1 hover, 2 normal.
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    const bool small = e.variant == 1;
    const int r = small ? 6 : 10;
    for (int f = 0; f < 3; ++f) {
        int x = f * w;
        uint32_t top = f == 0 ? kGoldLight : f == 1 ? kRedLight : kRed;
        uint32_t bottom = f == 0 ? kGold : f == 1 ? kRed : kDark;
        uint32_t text = f == 0 ? kRed : f == 1 ? kWhite : kGoldLight;
        p.RoundBox(x + 1, 1, w - 2, h - 2, r, top, bottom);
        p.RoundFrame(x + 1, 1, w - 2, h - 2, r, f == 0 ? 2 : 1, f == 0 ? kRed : kGold);
        p.TextInBox(x + 1, 1, w - 2, h - 2, e.caption, small ? 16 : 22, text, true);
    }
}

void AssetGenerator::DrawRangeStrip(AssetPainter& p, const AssetEntry& e)
{
    // Frames: 0 not chosen, 1 hover, 2 chosen.
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    for (int f = 0; f < 3; ++f) {
        int x = f * w;
        bool chosen = f == 2;
        p.RoundBox(x + 1, 1, w - 2, h - 2, 8, chosen ? kGoldLight : f == 1 ? 0xFFFFF4D8u : kCream,
                   chosen ? kGold : kCreamDark);
        p.RoundFrame(x + 1, 1, w - 2, h - 2, 8, chosen ? 2 : 1, chosen ? kRed : kGoldDark);
        // A round mark on the left, filled when chosen.
        p.Disc(x + 14.0f, h / 2.0f, 7.0f, kGoldDark);
        p.Disc(x + 14.0f, h / 2.0f, 5.5f, kWhite);
        if (chosen)
            p.Disc(x + 14.0f, h / 2.0f, 3.5f, kRed);
        p.TextInBox(x + 24, 1, w - 26, h - 2, e.caption, 16, chosen ? kRed : kBrown, true);
    }
}

void AssetGenerator::DrawTwoStateTab(AssetPainter& p, const AssetEntry& e)
{
    // Left half selected, right half not.
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    for (int f = 0; f < 2; ++f) {
        int x = f * w;
        bool selected = f == 0;
        p.RoundBox(x + 1, 1, w - 2, h - 1, 10, selected ? kGoldLight : kRed, selected ? kGold : kDark);
        p.RoundFrame(x + 1, 1, w - 2, h - 1, 10, 1, selected ? kRed : kGold);
        p.TextInBox(x + 1, 1, w - 2, h - 2, e.caption, 18, selected ? kRed : kGoldLight, true);
    }
}

void AssetGenerator::DrawCheckHalves(AssetPainter& p, const AssetEntry& e)
{
    // Left half not marked, right half marked: a round mark on a small plate.
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    for (int f = 0; f < 2; ++f) {
        int x = f * w;
        float cx = x + h / 2.0f;
        float cy = h / 2.0f;
        p.Disc(cx, cy, h / 2.0f - 2, kGoldDark);
        p.Disc(cx, cy, h / 2.0f - 4, kWhite);
        if (f == 1)
            p.Disc(cx, cy, h / 2.0f - 7, kRed);
    }
}

void AssetGenerator::DrawClaimHalves(AssetPainter& p, const AssetEntry& e)
{
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    p.RoundBox(1, 1, w - 2, h - 2, 6, 0xFFB0B0B0u, 0xFF808080u);
    p.TextInBox(1, 1, w - 2, h - 2, e.caption, 14, kWhite, true);
    p.RoundBox(w + 1, 1, w - 2, h - 2, 6, 0xFF5CB85Cu, 0xFF2E7D32u);
    p.TextInBox(w + 1, 1, w - 2, h - 2, e.caption2, 14, kWhite, true);
}

void AssetGenerator::DrawBox(AssetPainter& p, const AssetEntry& e)
{
    const int w = p.Width();
    const int h = p.Height();
    if (e.variant == 1) {
        // Dark pop-up for white text.
        // Opaque: it opens over the count line and must hide it.
        p.RoundBox(0, 0, w, h, 8, 0xFF4A1216u, 0xFF24070Au);
        p.RoundFrame(0, 0, w, h, 8, 1, kGold);
    } else if (e.variant == 2) {
        // Odds box: red, for white text.
        p.RoundBox(0, 0, w, h, 6, kRedLight, kRed);
        p.RoundFrame(0, 0, w, h, 6, 1, kGold);
    } else if (e.variant == 3) {
        // Count box: a tan well, so that a white 0 shows faintly and counts plainly.
        p.RoundBox(0, 0, w, h, 5, 0xFFD2BC8Cu, 0xFFE4D4AEu);
        p.RoundFrame(0, 0, w, h, 5, 1, kGoldDark);
    } else {
        p.RoundBox(0, 0, w, h, std::min(6, h / 3), kWhite, 0xFFF6EEDCu);
        p.RoundFrame(0, 0, w, h, std::min(6, h / 3), 1, kGoldDark);
    }
}

void AssetGenerator::DrawGridHeader(AssetPainter& p)
{
    const int w = p.Width();
    const int h = p.Height();
    p.RoundBox(0, 0, w, h, 8, kRedLight, kRed);
    p.RoundFrame(0, 0, w, h, 8, 1, kGold);
    // Over the count boxes of the grid columns (page x 140 + 97 j, box 50 wide).
    static const char8_t* titles[] = {u8"单", u8"双", u8"大", u8"小", u8"质", u8"合"};
    int th = AssetPainter::TextHeight(18);
    for (int j = 0; j < 6; ++j)
        p.Text(140 + 97 * j + 35 - 150, (h - th) / 2, U(titles[j]), 18, kGoldLight, 1, true);
}

void AssetGenerator::DrawNote(AssetPainter& p)
{
    const int w = p.Width();
    const int h = p.Height();
    p.RoundBox(0, 0, w, h, 8, 0xFFFFF8E8u, 0xFFF6E8C8u);
    p.RoundFrame(0, 0, w, h, 8, 1, kGoldDark);
    p.Text(10, 8, U(u8"注：大小单双玩法说明"), 14, kRed, 0, true);
    p.Text(10, 30, U(u8"大：5~9　小：0~4　单：13579　双：02468"), 12, kBrown);
    p.Text(10, 50, U(u8"质：12357　合：04689"), 12, kBrown);
    p.Text(10, 70, U(u8"和数按其个位数判断，赔率 1.95 倍"), 12, kBrown);
}

void AssetGenerator::DrawBetListWindow(AssetPainter& p, const AssetEntry&)
{
    // The header text is drawn centred on x 130 at y 25, the draw at y 70,
    // the rows in a 654-wide list at (17, 176), the buttons at y 525.
    const int w = p.Width();
    const int h = p.Height();
    p.RoundBox(0, 0, w, h, 16, 0xFF6A0E14u, 0xFF3A060Au);
    p.RoundFrame(0, 0, w, h, 16, 3, kGold);
    p.RoundBox(8, 8, w - 16, 52, 12, 0x50000000u, 0x30000000u);
    // The draw band: red balls at y 70, the grey waiting picture at (450, 75)
    // and, on the Chongqing list, the closing texts in pure red at (200, 70):
    // a light ground for all three.
    p.RoundBox(8, 64, w - 16, 56, 10, kCream, kCreamDark);
    p.RoundFrame(8, 64, w - 16, 56, 10, 1, kGoldDark);
    p.Fill(20, 160, w - 40, 1, kGoldDark);
    p.RoundBox(14, 172, 660, 348, 10, 0x40000000u, 0x30000000u);
    p.RoundFrame(14, 172, 660, 348, 10, 1, kGoldDark);
}

void AssetGenerator::DrawButton(AssetPainter& p, const AssetEntry& e)
{
    // Frames: normal, hover, pressed, disabled.
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    const bool small = e.variant == 1;
    const int r = std::min(h / 2, small ? 6 : 10);
    for (int f = 0; f < 4; ++f) {
        int x = f * w;
        uint32_t top = kRedLight;
        uint32_t bottom = kRed;
        uint32_t rim = kGold;
        uint32_t text = kGoldLight;
        int shift = 0;
        if (f == 1) {
            top = 0xFFE85058u;
            bottom = 0xFFB82830u;
            rim = kGoldLight;
            text = kWhite;
        } else if (f == 2) {
            top = kDark;
            bottom = kRed;
            shift = 1;
        } else if (f == 3) {
            top = kGreyLight;
            bottom = kGrey;
            rim = 0xFF7A7A7Au;
            text = 0xFF6A6A6Au;
        }
        p.RoundBox(x + 1, 1, w - 2, h - 2, r, top, bottom);
        p.RoundFrame(x + 1, 1, w - 2, h - 2, r, small ? 1 : 2, rim);
        p.TextInBox(x + 1 + shift, 1 + shift, w - 2, h - 2, e.caption, small ? 14 : 18, text, true);
    }
}

void AssetGenerator::DrawCloseButton(AssetPainter& p, const AssetEntry& e)
{
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    for (int f = 0; f < 4; ++f) {
        float cx = f * w + w / 2.0f;
        float cy = h / 2.0f;
        uint32_t face = f == 1 ? 0xFFE85058u : f == 2 ? kDark : f == 3 ? kGrey : kRed;
        p.Disc(cx, cy, w / 2.0f - 1, f == 3 ? 0xFF7A7A7Au : kGold);
        p.Disc(cx, cy, w / 2.0f - 3, face);
        int s = w / 4;
        int o = f == 2 ? 1 : 0;
        uint32_t cross = f == 3 ? kGreyLight : kWhite;
        p.Line(static_cast<int>(cx) - s + o, static_cast<int>(cy) - s + o, static_cast<int>(cx) + s + o,
               static_cast<int>(cy) + s + o, cross, 3.0f);
        p.Line(static_cast<int>(cx) + s + o, static_cast<int>(cy) - s + o, static_cast<int>(cx) - s + o,
               static_cast<int>(cy) + s + o, cross, 3.0f);
    }
}

void AssetGenerator::DrawArrowButton(AssetPainter& p, const AssetEntry& e)
{
    // Frames: normal, hover, pressed, disabled. A downward arrow that opens
    // the issue picker, square at its left where it meets the issue box.
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    for (int f = 0; f < 4; ++f) {
        const int x = f * w;
        uint32_t top = kRedLight;
        uint32_t bottom = kRed;
        uint32_t rim = kGoldDark;
        uint32_t arrow = kGoldLight;
        int shift = 0;
        if (f == 1) {
            top = 0xFFE85058u;
            bottom = 0xFFB82830u;
            rim = kGold;
            arrow = kWhite;
        } else if (f == 2) {
            top = kDark;
            bottom = kRed;
            shift = 1;
        } else if (f == 3) {
            top = kGreyLight;
            bottom = kGrey;
            rim = 0xFF7A7A7Au;
            arrow = 0xFF6A6A6Au;
        }
        p.RoundBox(x, 0, w, h, 4, top, bottom);
        p.VerticalGradient(x, 0, 4, h, top, bottom);
        p.RoundFrame(x, 0, w, h, 4, 1, rim);
        p.Fill(x, 0, 1, h, rim);
        p.Fill(x, 0, 4, 1, rim);
        p.Fill(x, h - 1, 4, 1, rim);
        const float cx = x + w / 2.0f + shift;
        const float cy = h / 2.0f + shift;
        const float s = w * 0.22f;
        p.Triangle(cx - s, cy - s * 0.5f, cx + s, cy - s * 0.5f, cx, cy + s * 0.6f, arrow);
    }
}

void AssetGenerator::DrawAnimation(AssetPainter& p, const AssetEntry& e)
{
    const int w = e.frameWidth;
    const int h = e.frameHeight;
    int frame = 0;
    for (int row = 0; row < e.rows; ++row) {
        for (int col = 0; col < e.columns; ++col, ++frame) {
            int x = col * w;
            int y = row * h;
            if (e.variant == 0) {
                // A die turning over: its face shows 1..6 and back.
                int face = frame % 6 + 1;
                int m = 8 + (frame % 3) * 2;
                p.RoundBox(x + m, y + m, w - 2 * m, h - 2 * m, 12, kWhite, 0xFFDDDDDDu);
                p.RoundFrame(x + m, y + m, w - 2 * m, h - 2 * m, 12, 2, kGoldDark);
                static const int pips[7][6][2] = {{},
                                                  {{1, 1}},
                                                  {{0, 0}, {2, 2}},
                                                  {{0, 0}, {1, 1}, {2, 2}},
                                                  {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
                                                  {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
                                                  {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}}};
                float cell = (w - 2 * m) / 3.0f;
                for (int i = 0; i < face; ++i) {
                    float px = x + m + cell * (pips[face][i][0] + 0.5f);
                    float py = y + m + cell * (pips[face][i][1] + 0.5f);
                    p.Disc(px, py, cell / 4.0f, face == 1 ? kRed : kBrown);
                }
            } else {
                // Letters flying in: the caption grows frame by frame.
                int size = 10 + frame * 2;
                uint32_t alpha = static_cast<uint32_t>(std::min(255, 80 + frame * 12)) << 24;
                p.TextInBox(x, y, w, h, e.caption, size, alpha | 0x00FFE6A0u, true, 1, kDeep);
            }
        }
    }
}

void AssetGenerator::DrawIcon(AssetPainter& p)
{
    const int s = p.Width();
    p.RoundBox(0, 0, s, s, s / 5, kRedLight, kRed);
    p.RoundFrame(0, 0, s, s, s / 5, std::max(1, s / 16), kGold);
    p.Ball(s / 5, s / 5, s * 3 / 5, 0xFFFFF0B0u, kGoldDark);
    if (s >= 24)
        p.TextInBox(0, 0, s, s, U(u8"彩"), s / 2, kRed, true);
}

bool AssetGenerator::WriteWarningSound(const AssetEntry& e)
{
    std::vector<int16_t> tone = SoundWriter::WarningTone();
    std::string path = PathOf(e);
    std::string wav = path.substr(0, path.rfind('.')) + ".wav";
    // The WAV is always there; the sound layer falls back to it when the
    // MP3 cannot be written or read.
    bool ok = SoundWriter::WriteWav(wav, tone);
    if (!SoundWriter::WriteMp3(path, tone)) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        std::fprintf(stderr, "assetgen: no MP3 encoder (libmp3lame.so.0) here; %s is written as %s only\n", e.path,
                     wav.c_str());
    }
    return ok;
}

bool AssetGenerator::WriteMusic(const AssetEntry& e)
{
    return SoundWriter::WriteWav(PathOf(e), SoundWriter::BackgroundTune());
}

bool AssetGenerator::WriteMusicList(const AssetEntry& e)
{
    std::string path = PathOf(e);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!-- Background music of the game: the pieces play in this order, then again from the first.\n"
           "     Files are named as the client names its files, from the Morvaleth folder. -->\n"
           "<backmusic>\n";
    for (const AssetEntry& entry : AssetManifest::Entries())
        if (entry.kind == AssetKind::Music)
            out << "  <music file=\"Morvaleth/" << entry.path << "\"/>\n";
    out << "</backmusic>\n";
    return static_cast<bool>(out);
}
