// What a bet is and when it wins: the pick text and fields of a bet checked
// against the rules of its play type and lottery, and the settlement of a bet
// against the drawn digits.
//
// Play types (wBetType): 1 single digit, 2 digits by position, 3 group of three,
// 4 group of six, 5 two digits, 6 one cell of the 大小单双 grid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gameserver/LotteryCalendar.h"

struct BetPlay {
    uint16_t kind = 0;
    uint16_t type = 0;
    uint16_t position = 0;   // grid: row + 1; five-digit lotteries: 1 front, 2 middle, 3 back three
    uint16_t attribute = 0;  // grid: 1 单 2 双 3 大 4 小 5 质 6 合
    std::vector<int> digits; // types 1, 3, 4, 5: the picked digits, ascending
    int places[3] = {-1, -1, -1};  // type 2: the digit of each position, -1 for "*"
    int picks = 0;           // digits picked (type 2: positions used)
    std::string numbers;     // the pick text in its usual form
};

// What a grid row is valued by, and from where that value counts as big.
struct ValueClass {
    const char* name;
    int maxValue;        // the value runs from 0 to this
    int bigFrom;         // 大 from this value up, 小 below it
    bool primeComposite; // 质 and 合 exist for it (single digits only)
};

class BetRules {
public:
    static constexpr uint16_t kTypeDanZhu = 1;
    static constexpr uint16_t kTypeDingWei = 2;
    static constexpr uint16_t kTypeZuSan = 3;
    static constexpr uint16_t kTypeZuLiu = 4;
    static constexpr uint16_t kTypeLiangMa = 5;
    static constexpr uint16_t kTypeDaXiao = 6;

    enum ValueClassId { kDigit = 0, kSumOfTwo = 1, kSumOfThree = 2, kSumOfFive = 3, kValueClassCount = 4 };
    // The server's thresholds: one row per kind of value a grid cell looks at.
    static const ValueClass& Threshold(int valueClass);

    // Checks a bet's play fields and pick text (as received, at most 20 bytes)
    // for a lottery kind; fills play on success. False: the bet is malformed
    // (unknown kind, type, position or attribute, a grid cell the lottery does
    // not offer, or a pick text that does not fit the play type).
    static bool Parse(uint16_t kind, uint16_t type, uint16_t position, uint16_t attribute,
                      const std::string& numbers, BetPlay& play);

    // Number of rows of the grid of a kind (7 on three-digit lotteries, 6 on
    // five-digit ones, 0 without grid) and whether a cell is offered.
    static int GridRows(uint16_t kind);
    static bool GridCellOffered(uint16_t kind, int row, int attribute);
    // The value a grid row looks at in a draw, and its value class.
    static int GridValue(uint16_t kind, int row, const std::vector<int>& draw);
    static int GridValueClass(uint16_t kind, int row);
    // Whether a value has an attribute (1..6) under a value class.
    static bool HasAttribute(int value, int valueClass, int attribute);

    // The three digits a non-grid bet is on: five-digit lotteries the front,
    // middle or back three by position, the others all three.
    static std::vector<int> BetDigits(const BetPlay& play, const std::vector<int>& draw);
    // True when the bet wins on these drawn digits (3 or 5 of them, as its lottery draws).
    static bool Wins(const BetPlay& play, const std::vector<int>& draw);
};
