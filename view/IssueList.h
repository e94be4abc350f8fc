#pragma once
// The later issues offered by the issue picker: the next ten issues after the
// current one, counted on with the lottery's own numbering and its roll-over to
// the next year (3D) or the next day (the date-numbered lotteries).

#include <array>
#include <string>

namespace issuelist {

// Rows of the picker: 0..9 the later issues (row 9 the next one, row 0 the
// tenth), row 10 the return to the current issue.
constexpr int kRowTotal = 11;
constexpr int kReturnRow = 10;
using Rows = std::array<std::string, kRowTotal>;

// Issues in one period (a year for kind 1, a day for kinds 2..4); 0 for a kind
// that is not counted on (the picker builds no rows for it).
int IssuesPerPeriod(int mode);

// Builds the eleven row texts from the current issue text (GBK, as the server
// sent it) for the lottery kind `mode`. Kinds 1..4 overwrite every row and
// return true; any other kind leaves `rows` as they are and returns false.
// A date that is not a calendar date (kinds 2..4) keeps its own rows and leaves
// the rows of the following day empty.
bool BuildIssueList(int mode, const std::string& current, Rows& rows);

}  // namespace issuelist
