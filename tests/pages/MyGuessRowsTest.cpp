// The record rows of the my-guesses page as drawn (bet texts of each layout,
// the columns, draws, outcomes and claim buttons), and the clicks on its tabs
// and filters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/afx/CWinApp.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/view/ViewFixture.h"
#include "view/CZuvGameClientViewMessages.h"

namespace {

using testsupport::DrawCall;
using testsupport::RecordingGraphics;

// The dialog's place: records the view's messages with the tab and page of the moment.
class RecordingDialog : public CWnd {
public:
    // Tab, page and filter are read from the view when a message arrives, not from its parameters.
    // The view therefore has to set them before it sends, or the tests see the old values.
    struct Sent {
        UINT message;
        int tab;
        int page;
        int filter;
    };
    // Not owned. It must be set before the first message, since WindowProc reads through it
    // without a check.
    CZuvGameClientView* view = nullptr;
    std::vector<Sent> sent;

protected:
    LRESULT WindowProc(UINT message, WPARAM, LPARAM) override
    {
        sent.push_back({message, view->MyBetsTab, view->MyBetsPage, view->MyBetsFilter});
        // Messages end here and no answer is sent back, so after a query the view stays in its
        // waiting state.
        return 0;
    }
};

void SetField(char (&field)[20], const std::string& text)
{
    // The field is cleared first, so a short text is followed by zeros. A text of 20 bytes or more
    // fills the field and leaves no terminator; anything beyond 20 bytes is cut off.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field));
}

// The usual path of a test is Record to fill a row, Draw to render the page into the recorder, and
// ExpectText or a search of the recorded calls to check the result. Changing a record has no
// effect on g until the next Draw.
class MyGuessRows : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        view->InitResource();
        // The dialog gets its view before it becomes the main window, because any message from
        // then on reads through that pointer.
        dialog.view = view.get();
        app.m_pMainWnd = &dialog;
        view->SetViewKind(2);
        view->OpenMyGuessPage();
        // Whatever was sent while the page opened is dropped, so tests count their own messages
        // from zero.
        dialog.sent.clear();
        font = view->GameResource.TableFont;
    }
    void TearDown() override
    {
        // The main window is unhooked first, so that nothing sent while the view is taken down
        // reaches the dialog, which still points at that view.
        app.m_pMainWnd = nullptr;
        ViewTest::TearDown();
    }

    // One record in row i of the page, shown on tab.
    tagMyBetRow& Record(int i, int tab, WORD type = 1, const std::string& numbers = "5")
    {
        SelectTab(tab);
        // Rows are drawn only while this is 1; at 0 the page is waiting for an answer and leaves
        // them out.
        view->MyBetsRequested = 1;
        tagMyBetRow& row = view->MyBetRecords[i];
        // The row starts blank, so nothing from an earlier use stays behind: it is undrawn, not
        // won and not claimed until a test says otherwise.
        row = tagMyBetRow{};
        row.dwRecordID = static_cast<DWORD>(i + 1);
        SetField(row.szBetTime, "12-19 08:30:15");
        SetField(row.szIssue, "20261219042");
        SetField(row.szNumbers, numbers);
        row.wBetType = type;
        row.nBetCount = 2;
        row.fOdds = 9.5f;
        row.nAmount = 20000;
        // The count grows but does not shrink. Record(9, ...) on an empty page makes it 10 with
        // rows 0 to 8 blank. The explicit int is needed because std::max takes both arguments as
        // one type.
        view->MyBetsCount = static_cast<uint16_t>(std::max<int>(view->MyBetsCount, i + 1));
        return row;
    }
    void SelectTab(int tab)
    {
        // The marks and MyBetsTab are set together so that they agree. Tab 4 matches none of the
        // four marks and leaves them all at 0, which is how the page represents the Pai Lie San
        // tab.
        for (int k = 0; k < 4; ++k)
            view->MyGuessTabMarks[k] = k == tab ? 1 : 0;
        view->MyBetsTab = static_cast<uint16_t>(tab);
    }
    RecordingGraphics& Draw()
    {
        // The recorder is emptied first, so it holds a single frame. The returned reference is to
        // that same recorder, and the next Draw replaces its contents.
        g.clear();
        view->DrawMyGuessPage(&g);
        return g;
    }
    // Row 1 is at 319 and row 9, the last, at 631.
    static int RowY(int i) { return 280 + i * 39; }   // on every tab

    // The anchor a text was drawn at, for the alignment it was given.
    struct Placed {
        std::string text;
        int x, y, alignment;
        bool operator==(const Placed&) const = default;
    };
    Placed Anchor(const DrawCall& c, int alignment) const
    {
        // A recorded x is the left edge of the text. For centred text half the width is added
        // back: a text 40 pixels wide and recorded at 322 was placed at 342. Alignment 0 is
        // left-aligned and needs no change.
        const int x = alignment == 1 ? c.x + font->LineWidth(c.text) / 2 : c.x;
        return {c.text, x, c.y, alignment};
    }
    // The texts of the bet column (left of the count, right of the issue).
    std::vector<std::string> BetColumnTexts() const
    {
        // Texts are chosen by their left edge, 235 included and 440 not, and are returned in the
        // order they were drawn. Comparing the whole list therefore checks their order too.
        std::vector<std::string> texts;
        for (const DrawCall& c : g.callsOf(DrawCall::DrawText))
            if (c.x >= 235 && c.x < 440)
                texts.push_back(c.text);
        return texts;
    }
    void ExpectText(const std::string& text, int x, int y, int alignment)
    {
        const DrawCall* c = g.findText(text);
        // A failed ASSERT leaves this helper but not the test that called it. The description of
        // the frame is printed to show what was drawn instead.
        ASSERT_NE(c, nullptr) << text << "\n" << g.describe();
        EXPECT_EQ(Anchor(*c, alignment), (Placed{text, x, y, alignment}));
        EXPECT_EQ(c->font, font) << text;
    }

    CWinApp app;
    RecordingDialog dialog;
    RecordingGraphics g{1000, 700};
    // Borrowed from the view's resources in SetUp. Anchor measures with it, so it has to be the
    // font the rows are drawn in.
    ZuvHgeFont* font = nullptr;
};

// ---- The bet column -----------------------------------------------------------------

TEST_F(MyGuessRows, BetTextOfEachPlayAndLayout)
{
    // One expected text; dy is its distance from the y of the row, negative for above.
    struct Line {
        std::string text;
        int x, dy, alignment;
    };
    // The fields put into the record and the texts they must produce. An empty list of lines means
    // that the bet column stays blank.
    struct Case {
        int tab;
        WORD type, position, attribute;
        std::string numbers;
        std::vector<Line> lines;
    };
    // Stars are positions without a bet, so "*,5,3" has two digits and is a 二字定位. Position 0 gives
    // no prefix. On tabs 0 to 3 a text is either one line at the row's y or a pair above and below
    // it; tab 4 puts the play's name 17 pixels higher. Only stars, an attribute of 9, or type 6 on
    // tab 4 draw nothing.
    const Case cases[] = {
        {3, 2, 0, 0, "*,5,3", {{"二字定位[十位5号][个位3号]", 342, 0, 1}}},
        {1, 6, 6, 3, "", {{"总和[大]", 342, 0, 1}}},
        {0, 6, 1, 2, "", {{"万位[双]", 342, 0, 1}}},
        {2, 6, 7, 5, "", {{"百十个和数[质]", 342, 0, 1}}},
        {3, 6, 4, 6, "", {{"百十和数[合]", 342, 0, 1}}},
        {0, 1, 1, 0, "3", {{"前三位,单码[3]", 342, 0, 1}}},
        {1, 5, 3, 0, "4,8", {{"后三位,两码[4,8]", 342, 0, 1}}},
        {3, 5, 0, 0, "1,2", {{"两码[1,2]", 342, 0, 1}}},
        {2, 1, 0, 0, "7", {{"单码[7]", 342, 0, 1}}},
        {2, 3, 0, 0, "1,2", {{"组三", 342, -10, 1}, {"1,2", 342, 7, 1}}},
        {1, 4, 2, 0, "1,2,3", {{"中三位,组六", 342, -10, 1}, {"1,2,3", 342, 7, 1}}},
        {2, 9, 0, 0, "4", {{"4", 342, 7, 1}}},
        {0, 2, 3, 0, "3,*,*", {{"后三位,一字定位", 342, -8, 1}, {"[百位3号]", 342, 9, 1}}},
        {1, 2, 2, 0, "*,0,9", {{"中三位,二字定位", 342, -8, 1}, {"[十位0号][个位9号]", 342, 9, 1}}},
        {3, 2, 0, 0, "1,2,3", {{"三字定位[1,2,3]", 342, 0, 1}}},
        {1, 2, 1, 0, "1,2,3", {{"前三位,三字定位[1,2,3]", 342, 0, 1}}},
        {3, 2, 0, 0, "*,*,*", {}},
        {0, 6, 7, 9, "", {}},
        {4, 1, 0, 0, "0,1,2,3,4,5,6", {{"0,1,2,3,4,5,6", 342, 0, 1}, {"单码", 325, -17, 0}}},
        {4, 4, 0, 0, "1,2,3", {{"1,2,3", 342, 0, 1}, {"组六", 325, -17, 0}}},
        {4, 6, 1, 3, "", {}},
        {4, 2, 0, 0, "*,*,7", {{"一字定位", 342, -17, 1}, {"个位7号;", 342, 0, 1}}},
        {4, 2, 0, 0, "1,*,7", {{"二字定位", 342, -17, 1}, {"百位1号;个位7号;", 342, 0, 1}}},
        {4, 2, 0, 0, "1,2,3", {{"三字定位", 342, -17, 1}, {"1,2,3", 342, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers + " type " + std::to_string(c.type) + " tab " + std::to_string(c.tab));
        // The other rows are blanked, so any text found in the bet column belongs to the record
        // under test.
        for (tagMyBetRow& row : view->MyBetRecords)
            row = tagMyBetRow{};
        // Row 1 and not row 0, so that the offset of a row enters the checks: its y is 280 + 39 =
        // 319.
        tagMyBetRow& row = Record(1, c.tab, c.type, c.numbers);
        row.wPosition = c.position;
        row.wAttribute = c.attribute;
        Draw();
        const int y = RowY(1);
        std::vector<std::string> expected;
        for (const Line& line : c.lines) {
            ExpectText(line.text, line.x, y + line.dy, line.alignment);
            expected.push_back(line.text);
        }
        // ExpectText finds the wanted texts but would not notice an additional one. Comparing the
        // full list does, and it is the whole check for cases without lines.
        EXPECT_EQ(BetColumnTexts(), expected);
    }
}

TEST_F(MyGuessRows, LongPaiLieSanNumbersStayOnOneLine)
{
    // 15 bytes, and the 19 of ten digits: one line at the row's y, within the column.
    for (const std::string numbers : {"0,1,2,3,4,5,6,7", "0,1,2,3,4,5,6,7,8,9"}) {
        SCOPED_TRACE(numbers);
        Record(0, 4, 1, numbers);
        Draw();
        ExpectText(numbers, 342, RowY(0), 1);
        // The numbers come first and the play's name second, in drawing order, with no third text
        // that a wrapped line would add.
        EXPECT_EQ(BetColumnTexts(), (std::vector<std::string>{numbers, "单码"}));
        const DrawCall* c = g.findText(numbers);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->text.find('\n'), std::string::npos);
        // Between the issue and the count columns.
        EXPECT_GT(c->x, 161 + font->LineWidth("20261219042"));
        // c->x is the left edge of the centred text, so its width is added to find where it ends.
        EXPECT_LT(c->x + font->LineWidth(c->text), 443);
    }
}

// ---- The other columns ---------------------------------------------------------------

TEST_F(MyGuessRows, TimeIssueCountOddsAndAmountColumns)
{
    // The issue column moves with the tab: 148 on tabs 0 and 1, 151 on tab 2, 161 on tabs 3 and 4.
    // The remaining columns stay where they are.
    const int issueX[5] = {148, 148, 151, 161, 161};
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        tagMyBetRow& row = Record(2, tab, 1, "5");
        row.nBetCount = 37;
        // The odds are drawn with two decimals and rounded, not cut: 1.957 becomes 1.96. The
        // amount keeps its minus sign.
        row.fOdds = 1.957f;
        row.nAmount = -120000;
        Draw();
        const int y = RowY(2);
        ExpectText("12-19 08:30:15", 22, y, 0);
        ExpectText("20261219042", issueX[tab], y, 0);
        ExpectText("37", 486, y, 1);
        ExpectText("1.96", 568, y, 1);
        ExpectText("-120000", 651, y, 1);
    }
}

TEST_F(MyGuessRows, TextsThatFillTheirFieldAreDrawnToItsEnd)
{
    tagMyBetRow& row = Record(0, 1);
    // The three fields are filled to the last byte and have no terminator. Reading them as
    // ordinary C strings would run on into the members that follow.
    std::memset(row.szIssue, '8', 20);
    std::memset(row.szBetTime, '1', 20);
    std::memset(row.szNumbers, '3', 20);
    // Type 3 draws the numbers as a text of their own, without brackets, so the twenty characters
    // can be looked for as they are.
    row.wBetType = 3;
    Draw();
    EXPECT_TRUE(g.hasText(std::string(20, '8')));
    EXPECT_TRUE(g.hasText(std::string(20, '1')));
    EXPECT_TRUE(g.hasText(std::string(20, '3')));
}

// ---- Draws, outcomes and claims ------------------------------------------------------

TEST_F(MyGuessRows, DrawnDigitsAreBallsOfTheirLayout)
{
    // Tabs 0 and 1 have five balls 21 pixels apart, tabs 2 and 3 three balls 35 apart, and tab 4
    // three balls 40 apart and higher up. The fifth ball of tab 0 is at 698 + 4 * 21 = 782.
    const struct {
        int tab;
        std::vector<int> digits;
        int x0, step, dy;
    } cases[] = {{0, {3, 0, 9, 1, 5}, 698, 21, -3}, {1, {9, 9, 0, 0, 7}, 698, 21, -3},
                 {2, {4, 5, 6}, 704, 35, -3},        {3, {0, 1, 2}, 704, 35, -3},
                 {4, {8, 2, 9}, 727, 40, -10}};
    ZuvHgeImage* ball = view->MyGuessBallImage;
    // The ball image is a strip of ten equal parts, one for each digit from 0 to 9.
    const int w = ball->getWidth();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        tagMyBetRow& row = Record(3, c.tab);
        row.wDrawn = 1;
        for (size_t k = 0; k < c.digits.size(); ++k)
            row.nDrawnDigits[k] = c.digits[k];
        Draw();
        std::vector<DrawCall> balls;
        for (const DrawCall& call : g.callsOf(DrawCall::DrawImagePart))
            if (call.image == ball)
                balls.push_back(call);
        ASSERT_EQ(balls.size(), c.digits.size());
        const int y = RowY(3);
        for (size_t k = 0; k < balls.size(); ++k) {
            EXPECT_EQ(balls[k].x, c.x0 + c.step * static_cast<int>(k));
            EXPECT_EQ(balls[k].y, y + c.dy);
            EXPECT_EQ(balls[k].width, w / 10);
            EXPECT_EQ(balls[k].height, ball->getHeight());
            // The multiplication comes before the division. For a strip 205 pixels wide, digit 9
            // starts at 184, whereas nine times the rounded part width would give 180.
            EXPECT_EQ(balls[k].srcX, w * c.digits[k] / 10);
            EXPECT_EQ(balls[k].srcY, 0);
        }
        // The only dash is that of the lost outcome.
        for (const DrawCall& text : g.callsOf(DrawCall::DrawText))
            if (text.text == "-") {
                // A row that is not drawn yet has its dash at 747 or 782, so a dash at 925 belongs
                // to the outcome and not to a missing draw.
                EXPECT_EQ(text.x, 925);
            }
    }
}

TEST_F(MyGuessRows, ADigitThatIsNoDigitGetsNoBall)
{
    tagMyBetRow& row = Record(0, 3);
    row.wDrawn = 1;
    // 12 and -1 have no part in the strip and are left out, while 9, the highest digit, still gets
    // its ball.
    row.nDrawnDigits[0] = 12;
    row.nDrawnDigits[1] = -1;
    row.nDrawnDigits[2] = 9;
    Draw();
    EXPECT_EQ(g.imageCount(view->MyGuessBallImage), 1);
}

TEST_F(MyGuessRows, OutcomeAndClaimColumnsByState)
{
    ZuvHgeImage* claim = view->MyGuessClaimImage;
    // The claim image has two halves: the left one for a row that cannot be claimed yet, the right
    // one for a prize already claimed.
    const int half = claim->getWidth() / 2;
    // Tab 4 has its own place for the dash of a missing draw; the other columns checked here are
    // the same on both tabs.
    for (int tab : {1, 4}) {
        SCOPED_TRACE(tab);
        // One record is taken through its states in turn. The row variable refers to the stored
        // record itself, so each change shows in the next Draw without filling the row again.
        const int i = 4;
        const int y = RowY(i);

        // Not drawn yet.
        tagMyBetRow& row = Record(i, tab);
        Draw();
        ExpectText("-", tab == 4 ? 782 : 747, y, 0);
        ExpectText("未开奖", 813, y, 0);
        const DrawCall* image = g.findImage(claim);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->x, 883);
        EXPECT_EQ(image->y, y - 12);
        EXPECT_EQ(image->srcX, 0);
        EXPECT_EQ(image->width, half);
        EXPECT_FALSE(view->AcceptPrizeButtons[i]->isVisible());

        // Lost.
        row.wDrawn = 1;
        Draw();
        ExpectText("失败", 820, y, 0);
        ExpectText("-", 925, y, 0);
        // A lost row shows neither half of the claim image, just the dash in its place.
        EXPECT_EQ(g.findImage(claim), nullptr);
        EXPECT_FALSE(g.hasText("未开奖"));

        // Won and claimed: the right half of the claim image.
        row.cbWon = 1;
        row.cbClaimed = 1;
        Draw();
        ExpectText("中奖", 820, y, 0);
        image = g.findImage(claim);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->srcX, half);
        EXPECT_EQ(image->y, y - 12);
        EXPECT_FALSE(view->AcceptPrizeButtons[i]->isVisible());

        // Won, not claimed: the row's claim button, on the row.
        row.cbClaimed = 0;
        Draw();
        ExpectText("中奖", 820, y, 0);
        EXPECT_EQ(g.findImage(claim), nullptr);
        // The button replaces the claim image at the same position, so the two are not shown
        // together.
        ZuvHgeButton* button = view->AcceptPrizeButtons[i];
        EXPECT_TRUE(button->isVisible());
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->getX(), 883);
        EXPECT_EQ(button->getY(), y - 12);
        // Hidden by hand, so that the last check of the loop can tell whether Draw brings it back.
        // The next tab's first check needs it hidden as well.
        button->setVisible(false);
        button->setEnabled(false);

        // Other states draw nothing there.
        row.wDrawn = 2;
        Draw();
        for (const char* text : {"未开奖", "失败", "中奖"})
            EXPECT_FALSE(g.hasText(text));
        EXPECT_EQ(g.findImage(claim), nullptr);
        EXPECT_FALSE(button->isVisible());
    }
}

TEST_F(MyGuessRows, ClaimButtonsOfTheLotteryTabsKeepTheirPlaces)
{
    for (int i = 0; i < 10; ++i) {
        // All ten rows are won and unclaimed, which brings up all ten buttons in a single frame.
        tagMyBetRow& row = Record(i, 2);
        row.wDrawn = 1;
        row.cbWon = 1;
    }
    Draw();
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(view->AcceptPrizeButtons[i]->isVisible()) << i;
        EXPECT_EQ(view->AcceptPrizeButtons[i]->getX(), 883);
        // 268 is the first row's 280 less 12, the distance between a row and its button. The last
        // button is at 268 + 351 = 619.
        EXPECT_EQ(view->AcceptPrizeButtons[i]->getY(), 268 + 39 * i);
    }
}

// ---- Which rows are drawn ----------------------------------------------------------

TEST_F(MyGuessRows, NoRowsBetweenAQueryAndItsAnswer)
{
    Record(0, 1);
    // Record sets this to 1, so it has to be cleared afterwards. The record itself stays in place
    // and must still not be drawn.
    view->MyBetsRequested = 0;
    Draw();
    EXPECT_FALSE(g.hasText("20261219042"));
    EXPECT_EQ(g.imageCount(view->MyGuessClaimImage), 0);
}

TEST_F(MyGuessRows, EveryRowHoldingARecordIsDrawnAlsoAfterARefusedOne)
{
    for (int i = 0; i < 10; ++i)
        Record(i, 3);
    // Nine records remain, but the last of them sits in row 9. A loop that stopped at the count
    // would end with row 8 and lose it.
    view->MyBetRecords[2] = tagMyBetRow{};   // refused by the answer
    view->MyBetsCount = 9;
    // Row 9 gets an issue of its own, so that finding this text proves that this row was drawn.
    SetField(view->MyBetRecords[9].szIssue, "2026009");
    Draw();
    std::vector<int> rowsWithIssue;
    for (const DrawCall& c : g.callsOf(DrawCall::DrawText))
        if (c.x == 161)
            rowsWithIssue.push_back((c.y - 280) / 39);
    EXPECT_EQ(rowsWithIssue, (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(g.hasText("2026009"));
    // None of the nine rows has a draw, so each shows one claim image.
    EXPECT_EQ(g.imageCount(view->MyGuessClaimImage), 9);
}

TEST_F(MyGuessRows, PaiLieSanRowsAreThirtyNinePixelsApart)
{
    Record(0, 4);
    Record(3, 4);
    Draw();
    std::vector<int> ys;
    for (const DrawCall& c : g.callsOf(DrawCall::DrawText))
        if (c.x == 22)
            ys.push_back(c.y);
    // The blank rows 1 and 2 draw nothing but keep their space: row 3 is at 280 + 3 * 39 = 397.
    EXPECT_EQ(ys, (std::vector<int>{280, 397}));
}

TEST_F(MyGuessRows, ThePaiLieSanTabsTenthRowEndsAboveThePagingButtons)
{
    // The texts of the page without rows: gold, tab name, page number.
    SelectTab(4);
    view->MyBetsRequested = 1;
    Draw();
    // A copy of the calls, because each later Draw empties the recorder. It lists the texts of the
    // page itself, which are skipped below.
    std::vector<DrawCall> frameTexts = g.callsOf(DrawCall::DrawText);
    // A text counts as part of the frame only if its wording and position both match, so a row
    // text with the same wording elsewhere is still checked.
    const auto isFrameText = [&](const DrawCall& c) {
        for (const DrawCall& f : frameTexts)
            if (f.text == c.text && f.x == c.x && f.y == c.y)
                return true;
        return false;
    };
    // Row 9 alone, in each play of Pai Lie San, with the longest numbers that fit.
    const struct {
        WORD type;
        const char* numbers;
    } plays[] = {{1, "0,1,2,3,4,5,6,7,8,9"}, {5, "0,1,2,3,4,5,6,7,8,9"}, {3, "0,1,2,3,4,5,6,7,8,9"},
                 {4, "0,1,2,3,4,5,6,7,8,9"}, {2, "1,*,7"},               {2, "1,2,3"},
                 {6, ""}};
    for (const auto& play : plays) {
        SCOPED_TRACE(std::string(play.numbers) + " type " + std::to_string(play.type));
        for (const bool drawn : {false, true}) {
            tagMyBetRow& row = Record(9, 4, play.type, play.numbers);
            row.wDrawn = drawn ? 1 : 0;
            // Together with wDrawn = 1 this makes the row claimable, so the drawn pass also brings
            // up the claim button.
            row.cbWon = 1;
            row.nDrawnDigits[0] = 9;
            Draw();
            int texts = 0;
            for (const DrawCall& c : g.callsOf(DrawCall::DrawText)) {
                if (isFrameText(c))
                    continue;
                ++texts;
                // Line breaks are counted, so a wrapped text is measured by its full height and
                // not by its first line.
                int lines = 1;
                for (char ch : c.text)
                    lines += ch == '\n' ? 1 : 0;
                // Row 9 starts at 631, which leaves 41 pixels down to this limit.
                EXPECT_LE(c.y + lines * c.font->getHeight(), 672) << c.text << " at " << c.y;
            }
            // Without this, a frame with no row at all would pass the loop above. Type 6 has no
            // bet text, so six is what a drawn row of that play still reaches.
            EXPECT_GE(texts, 6) << g.describe();   // time, issue, count, odds, amount, outcome
            for (const DrawCall& c : g.callsOf(DrawCall::DrawImagePart))
                EXPECT_LE(c.y + c.height, 672);
            if (drawn) {
                // The button is checked through its own position, since the page shows it as a
                // control and not as an image call of the row.
                ZuvHgeButton* button = view->AcceptPrizeButtons[9];
                EXPECT_TRUE(button->isVisible());
                EXPECT_EQ(button->getY(), 268 + 39 * 9);
                // Hidden again, so that the next play must bring it up by itself.
                button->setVisible(false);
            }
        }
    }
}

TEST_F(MyGuessRows, OnlyThePaiLieSanTabShowsTheLotterysName)
{
    for (int tab = 0; tab <= 4; ++tab) {
        SelectTab(tab);
        if (tab == 4)
            for (uint8_t& m : view->MyGuessTabMarks)
                m = 0;
        Draw();
        const DrawCall* name = g.findText("排列三");
        // One comparison covers both directions: the name has to be there on tab 4 and absent on
        // the four others.
        EXPECT_EQ(name != nullptr, tab == 4) << tab;
        if (name != nullptr) {
            // In the place of a fifth tab.
            EXPECT_GT(name->x, 5 + 142 * 4);
            EXPECT_EQ(name->font, view->GameResource.WhiteFont18);
        }
    }
}

// ---- Clicks on the tabs and filters -----------------------------------------------------

class MyGuessClicks : public MyGuessRows {
protected:
    void SetUp() override
    {
        // The base comes first, since it creates the images and buttons that are used below.
        MyGuessRows::SetUp();
        // The sizes come from the loaded images, so the points clicked in the tests follow the
        // artwork instead of fixed numbers.
        tabW = view->MyGuessTabImages[0]->getWidth();
        tabH = view->MyGuessTabImages[0]->getHeight();
        filterW = view->MyGuessFilterImages[0]->getWidth();
        filterH = view->MyGuessFilterImages[0]->getHeight();
        // The buttons are all shown in advance, so a click that hides them can be told from one
        // that leaves them alone.
        for (ZuvHgeButton* b : view->AcceptPrizeButtons) {
            b->setVisible(true);
            b->setEnabled(true);
        }
        view->MyBetsRequested = 1;
        // Page 4 makes a return to the first page visible in the messages.
        view->MyBetsPage = 4;
    }
    int tabW = 0, tabH = 0, filterW = 0, filterH = 0;
};

TEST_F(MyGuessClicks, ATabAsksForItsFirstPage)
{
    SelectTab(0);
    // Tabs start at 5 and are 142 pixels apart, and half of the image's width can be hit. The
    // right edge and the bottom edge, 74 + tabH, still belong to the tab.
    const int x = 5 + 142 * 2 + tabW / 2;   // the right edge of tab 2
    EXPECT_EQ(view->HitTestMyGuessPage(x, 74 + tabH), 2);
    ASSERT_EQ(dialog.sent.size(), 1u);
    EXPECT_EQ(dialog.sent[0].message, WM_QUERY_MY_BETS);
    EXPECT_EQ(dialog.sent[0].tab, 2);
    // The page was 4 before the click. It is already 1 when the message arrives, so it was set
    // before the sending.
    EXPECT_EQ(dialog.sent[0].page, 1);
    EXPECT_EQ((std::vector<int>(view->MyGuessTabMarks, view->MyGuessTabMarks + 4)), (std::vector<int>{0, 0, 1, 0}));
    // Another tab: the claim buttons go and the rows wait for the answer.
    EXPECT_EQ(view->MyBetsRequested, 0);
    for (ZuvHgeButton* b : view->AcceptPrizeButtons) {
        EXPECT_FALSE(b->isVisible());
        EXPECT_FALSE(b->isEnabled());
    }
    // The next frame keeps the tab.
    Draw();
    EXPECT_EQ(view->MyBetsTab, 2);
}

// A press on the page body reaches the tabs through the view's mouse input,
// unless a notice is up.
TEST_F(MyGuessClicks, APressOnATabGoesThroughTheViewsMouseInput)
{
    SelectTab(0);
    auto press = [&](int x, int y) {
        gui::MouseEvent event(view.get(), false, false, false, false, gui::MouseEvent::PRESSED,
                              gui::MouseEvent::LEFT, x, y, 1);
        view->mousePressed(event);
    };
    // The same point is pressed twice and only the notice differs, so the notice is what holds
    // back the first press. The point is the first pixel of tab 1.
    view->NoticeShown = 1;
    press(5 + 142 + 1, 80);
    EXPECT_TRUE(dialog.sent.empty());
    view->NoticeShown = 0;
    press(5 + 142 + 1, 80);
    ASSERT_EQ(dialog.sent.size(), 1u);
    EXPECT_EQ(dialog.sent[0].message, WM_QUERY_MY_BETS);
    EXPECT_EQ(dialog.sent[0].tab, 1);
    EXPECT_EQ((std::vector<int>(view->MyGuessTabMarks, view->MyGuessTabMarks + 4)), (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(MyGuessClicks, TheSelectedTabAsksAgainAndKeepsItsButtons)
{
    SelectTab(3);
    // 74 is the top row of the strip and still counts as a hit.
    EXPECT_EQ(view->HitTestMyGuessPage(5 + 142 * 3 + 1, 74), 3);
    ASSERT_EQ(dialog.sent.size(), 1u);
    EXPECT_EQ(dialog.sent[0].tab, 3);
    EXPECT_EQ(dialog.sent[0].page, 1);
    // The tab has not changed, so the rows on screen remain valid and stay visible, with their
    // buttons, while the new query is out. The page still returns to 1.
    EXPECT_EQ(view->MyBetsRequested, 1);
    EXPECT_TRUE(view->AcceptPrizeButtons[0]->isVisible());
}

TEST_F(MyGuessClicks, FromThePaiLieSanTabAnyTabIsAnother)
{
    SelectTab(4);
    // On the Pai Lie San tab no mark is set, so the tab that was left cannot be found from the
    // marks.
    for (uint8_t& m : view->MyGuessTabMarks)
        m = 0;
    EXPECT_EQ(view->HitTestMyGuessPage(5 + 1, 80), 0);
    EXPECT_EQ(view->MyBetsTab, 0);
    EXPECT_EQ(view->MyGuessTabMarks[0], 1);
    // Leaving tab 4 counts as a change of tab, so the claim buttons are hidden as they are between
    // two lottery tabs.
    EXPECT_FALSE(view->AcceptPrizeButtons[5]->isVisible());
}

TEST_F(MyGuessClicks, PointsOfTheStripOutsideTheTabsHitNothing)
{
    SelectTab(1);
    // The left edge of a tab is not part of it: 5, 147 and 431 miss, and the first pixel that hits
    // is one to the right.
    std::vector<std::pair<int, int>> misses = {{5, 80}, {5 + 142, 80}, {5 + 142 * 3, 80}};
    // The gap exists only while a tab is narrower than the distance to the next one. With wider
    // images this point could lie on tab 1, so it is left out.
    if (tabW / 2 < 141)
        misses.push_back({5 + tabW / 2 + 1, 80});   // between tabs 0 and 1
    for (auto [x, y] : misses) {
        // 255 is the result when no tab is hit. Tab and page must then stay as they were.
        EXPECT_EQ(view->HitTestMyGuessPage(x, y), 255) << x;
        EXPECT_EQ(view->MyBetsTab, 1);
        EXPECT_EQ(view->MyBetsPage, 4);
    }
    // Above, below and right of the strip.
    EXPECT_EQ(view->HitTestMyGuessPage(5 + 142 + 1, 73), 255);
    // The bottom edge 74 + tabH still hits, so the first miss is one pixel lower.
    EXPECT_EQ(view->HitTestMyGuessPage(5 + 142 + 1, 75 + tabH), 255);
    // Tab 3 starts at 431 and its right edge counts, so this is the first pixel beyond it.
    EXPECT_EQ(view->HitTestMyGuessPage(432 + tabW / 2, 80), 255);
    EXPECT_TRUE(dialog.sent.empty());
    EXPECT_TRUE(view->AcceptPrizeButtons[0]->isVisible());
}

TEST_F(MyGuessClicks, GoldSelectorThreeLocksTheTabsButNotTheFilters)
{
    view->RoomGoldField = 3;
    SelectTab(1);
    // The same point would hit tab 2 with another gold selector. Here it gives 255, the marks stay
    // and no query is sent.
    EXPECT_EQ(view->HitTestMyGuessPage(5 + 142 * 2 + 1, 80), 255);
    EXPECT_EQ(view->MyBetsTab, 1);
    EXPECT_EQ(view->MyGuessTabMarks[1], 1);
    EXPECT_TRUE(dialog.sent.empty());
    // A press on a filter returns 255 as well, so the result does not tell it from a miss; the
    // filter field has to be looked at.
    EXPECT_EQ(view->HitTestMyGuessPage(66, 171), 255);
    EXPECT_EQ(view->MyBetsFilter, 0);
}

TEST_F(MyGuessClicks, FiltersAreMarkedAndTakeEffectWithTheNextQuery)
{
    // The far corner of the first filter. As with the tabs, half of the image's width can be hit,
    // and the right and bottom edges count.
    EXPECT_EQ(view->HitTestMyGuessPage(66 + filterW / 2, 171 + filterH), 255);
    EXPECT_EQ(view->MyBetsFilter, 0);
    EXPECT_EQ(view->MyGuessFilterMarks[0], 1);
    EXPECT_EQ(view->MyGuessFilterMarks[1], 0);
    // The second filter begins at 196, which is 130 to the right of the first. Unlike the tabs, a
    // filter includes its left edge.
    EXPECT_EQ(view->HitTestMyGuessPage(196, 171), 255);
    EXPECT_EQ(view->MyBetsFilter, 1);
    EXPECT_EQ(view->MyGuessFilterMarks[0], 0);
    EXPECT_EQ(view->MyGuessFilterMarks[1], 1);
    // Beside or below the filters nothing changes.
    EXPECT_EQ(view->HitTestMyGuessPage(65, 171), 255);
    EXPECT_EQ(view->HitTestMyGuessPage(66, 172 + filterH), 255);
    EXPECT_EQ(view->MyBetsFilter, 1);
    // Choosing a filter sends nothing by itself; the choice waits for a query.
    EXPECT_TRUE(dialog.sent.empty());

    // The next tab click asks with the filter chosen.
    view->HitTestMyGuessPage(66, 171);
    view->HitTestMyGuessPage(5 + 1, 80);
    ASSERT_EQ(dialog.sent.size(), 1u);
    // The filter was 1 and was set back to 0 just before the tab click, so the query carries the
    // latest choice.
    EXPECT_EQ(dialog.sent[0].filter, 0);
}

} // namespace
