#include "tools/soak/SoakPlayer.h"

#include <algorithm>

namespace {

struct Spot {
    int x;
    int y;
};

// The view's buttons (their top-left corners) and those of its pop-ups, as the
// view places them: bet, re-bet, advance bet, my guesses, history, rules, odds,
// refresh, pages, claims, the overlays' close and page buttons, the notice
// button, the lottery buttons, the bet list's continue, multiply and close and
// the result box's OK. The rules' close button sits at (935, 35), partly under
// the return button (907, 15): it is clicked below the return button only.
const Spot kButtons[] = {
    {460, 620}, {460, 584}, {260, 584}, {250, 635}, {150, 595}, {426, 640}, {360, 556}, {742, 105},
    {764, 360}, {900, 360}, {187, 465}, {290, 162}, {371, 672}, {477, 672}, {883, 268}, {883, 307},
    {883, 346}, {883, 385}, {883, 424}, {883, 463}, {883, 502}, {883, 541}, {883, 580}, {883, 619},
    {940, 52},  {635, 162}, {430, 563}, {530, 563}, {460, 400}, {60, 210},  {368, 210}, {707, 200},
    {616, 154}, {327, 615}, {597, 615}, {807, 95},  {480, 410},
};

// What closes a pop-up or an overlay: the bet list's close, the result box's OK,
// the rules' close (below the return button), the history's close, the notice
// button.
const Spot kClosers[] = {{807, 95}, {480, 410}, {940, 52}, {635, 162}, {460, 400}};

// The bet-count edits: the grid cells (columns at 153 + 97 c, rows 315..535), the
// ten digit edits at 140 + 57 k on the three rows the pages use, the single count.
const int kGridColumnX[] = {153, 250, 347, 444, 541, 638};
const int kGridRowY[] = {315, 352, 389, 425, 462, 498, 535};
const int kDigitRowY[] = {401, 421, 461};

// The panels' ball rows.
const int kBallX0 = 118;
const int kBallStep = 57;
const int kBallRowY[] = {286, 333, 380};
const int kBallRowShift[] = {0, 20, 60};
const int kQuickPickX[] = {115, 185, 255, 325, 395, 465};

} // namespace

SoakPlayer::SoakPlayer(int roomKind, uint64_t seed)
    : m_roomKind(roomKind), m_state(seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(roomKind) + 1)
{
}

bool SoakPlayer::OnReturnButton(int x, int y)
{
    // bt_return at (907, 15), 80 x 36, with a margin.
    return x >= 903 && x <= 991 && y >= 11 && y <= 55;
}

bool SoakPlayer::Avoided(int x, int y) const
{
    if (OnReturnButton(x, y))
        return true;
    // On a lottery page the two my-guesses buttons lead to a page that only the
    // return button leaves: the lottery rooms stay on their page and its pop-ups,
    // and room 10 plays the my-guesses page.
    if (m_roomKind != 10)
        return (x >= 355 && x <= 470 && y >= 550 && y <= 600) || (x >= 737 && x <= 850 && y >= 100 && y <= 150);
    return false;
}

uint64_t SoakPlayer::Next()
{
    // splitmix64: the same numbers on every machine and library.
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int SoakPlayer::Between(int low, int high)
{
    return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1));
}

void SoakPlayer::Click(std::string& out, int x, int y)
{
    x = std::clamp(x, 0, 999);
    y = std::clamp(y, 0, 699);
    while (Avoided(x, y)) {
        x = Between(30, 880);
        y = Between(140, 540);
    }
    out += "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

void SoakPlayer::ClickButton(std::string& out)
{
    const Spot& s = kButtons[Next() % (sizeof kButtons / sizeof kButtons[0])];
    Click(out, s.x + Between(4, 20), s.y + Between(4, 14));
}

void SoakPlayer::ClickCloser(std::string& out)
{
    const Spot& s = kClosers[Next() % (sizeof kClosers / sizeof kClosers[0])];
    Click(out, s.x + Between(6, 20), s.y + Between(6, 14));
}

void SoakPlayer::ClickPanel(std::string& out)
{
    // Tabs, picks, quick picks and grid cells lie in this part of the page.
    Click(out, Between(30, 880), Between(140, 690));
}

void SoakPlayer::TypeCount(std::string& out)
{
    const int where = Between(0, 2);
    if (where == 0)
        Click(out, kGridColumnX[Between(0, 5)] + 13 + Between(2, 20), kGridRowY[Between(0, 6)] + 5 + Between(2, 12));
    else if (where == 1)
        Click(out, 140 + 57 * Between(0, 9) + Between(2, 20), kDigitRowY[Between(0, 2)] + Between(2, 12));
    else
        Click(out, 130 + Between(2, 30), 401 + Between(2, 12));
    // Mostly counts the edits take; now and then one too long, or a correction.
    const int kind = Between(0, 9);
    if (kind < 7)
        out += "type " + std::to_string(Between(1, 250)) + "\n";
    else if (kind < 9)
        out += "type " + std::to_string(Between(1000, 99999)) + "\n";
    else
        out += "key BACKSPACE\n";
}

void SoakPlayer::PlaceBet(std::string& out)
{
    // Now and then another tab first (the tab bar lies at y 196..236).
    if (Between(0, 2) == 0)
        Click(out, Between(20, 700), Between(202, 230));
    // The ball rows lie lower on some tabs and panels; one placement per bet.
    const int shift = kBallRowShift[Between(0, 2)];
    auto ball = [&](int row) {
        Click(out, kBallX0 + kBallStep * Between(0, 9) + Between(8, 28), kBallRowY[row] + shift + Between(6, 16));
    };
    const int how = Between(0, 3);
    if (how == 0) {
        // A quick pick (大 小 单 双 质 合) on the strip, which lies at y 269 or 306.
        Click(out, kQuickPickX[Between(0, 5)] + Between(6, 20), (Between(0, 1) == 0 ? 269 : 306) + Between(6, 22));
    } else if (how == 1) {
        // One digit on each row (positions).
        for (int row = 0; row < 3; ++row)
            ball(row);
    } else {
        // Digits on one row.
        const int row = Between(0, 2);
        const int picks = Between(1, 4);
        for (int i = 0; i < picks; ++i)
            ball(row);
    }
    // A count in the single count edit of the tab (it sits at one of two heights).
    if (Between(0, 3) != 0) {
        Click(out, 130 + Between(4, 30), (Between(0, 1) == 0 ? 401 : 465) + Between(3, 12));
        out += "type " + std::to_string(Between(1, 5)) + "\n";
    }
    // The confirm button of the page's layout.
    const Spot confirm = m_roomKind == 5 ? Spot{260, 584} : (Between(0, 1) == 0 ? Spot{460, 620} : Spot{460, 584});
    Click(out, confirm.x + Between(4, 40), confirm.y + Between(4, 14));
}

std::string SoakPlayer::Script(double seconds)
{
    std::string out = "# random player, room kind " + std::to_string(m_roomKind) + "\n";
    const long long total = static_cast<long long>(seconds * 1000.0);
    long long covered = 0;
    while (covered < total) {
        const int action = Between(0, 99);
        if (action < 20)
            ClickCloser(out);
        else if (action < 35)
            ClickButton(out);
        else if (action < 55)
            ClickPanel(out);
        else if (action < 70)
            TypeCount(out);
        else if (action < 90)
            PlaceBet(out);
        else
            out += "move " + std::to_string(Between(0, 999)) + " " + std::to_string(Between(61, 699)) + "\n";
        // A pause of a fifth of a second to half a minute, mostly short.
        const long long pause = Between(0, 3) == 0 ? Between(5000, 30000) : Between(200, 4000);
        out += "wait " + std::to_string(pause) + "\n";
        covered += pause;
    }
    return out;
}
