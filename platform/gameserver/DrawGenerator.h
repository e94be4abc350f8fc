// The seeded draws. Every issue's digits and its winner lines are a function of
// the seed, the lottery kind and the issue index alone, so they do not depend on
// the order in which the server looks at them; a test may fix the digits of an
// issue that is still to be drawn.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct WinnerLine {
    std::string name;  // GBK
    int64_t gold = 0;
};

class DrawGenerator {
public:
    static constexpr int kMaxWinners = 10;

    explicit DrawGenerator(uint32_t seed);

    // The drawn digits (count of them: 3 or 5) of an issue.
    std::vector<int> Digits(uint16_t kind, int64_t index, int count) const;
    // Fixes the digits of an issue (test hook).
    void Force(uint16_t kind, int64_t index, const std::vector<int>& digits);
    // The other players' winner lines of a drawn issue: a few of them.
    std::vector<WinnerLine> Winners(uint16_t kind, int64_t index) const;
    // A number of the seed, e.g. for the session tag.
    uint64_t Value(uint64_t salt) const;

    // The draw text of a kind's digits ("%d,%d,%d" or "%d,%d,%d,%d,%d"); "" when
    // the count does not fit the kind.
    static std::string DrawText(uint16_t kind, const std::vector<int>& digits);

private:
    uint64_t Hash(uint16_t kind, int64_t index, uint64_t salt) const;

    uint64_t m_seed;
    std::map<std::pair<uint16_t, int64_t>, std::vector<int>> m_forced;
};
