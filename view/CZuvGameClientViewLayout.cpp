// CZuvGameClientView: creation of the view's widgets and resources, and the
// layout of each lottery page.
#include <cstdio>
#include <string>

#include "view/CZuvGameClientView.h"
#include "view/CZuvGameClientViewPanels.h"
#include "view/ViewKindTable.h"

namespace {

// Builds the view once in InitResource, then fits the shared widgets to the page in ViewKind. The
// order matters: images and GameResource come first because later sizes and positions are computed
// from them, then the count edits, and ApplyKindLayout last because it dereferences buttons and
// edits without a null check. One set of grid and digit edits serves the lottery pages, so a page
// differs by position and visibility, taken from its ViewKindInfo entry. That entry's placeholder
// issue also seeds the issue picker, the bet issue text and the panel's own issue fields.
const char kImageDir[] = "Morvaleth/Image/";

std::string ImagePath(const char* name)
{
    return std::string(kImageDir) + name + ".png";
}

// A null image counts as 0 wide, so the centring and sizing below still compute a value instead of
// dereferencing null.
int ImageWidth(const ZuvHgeImage* image) { return image != nullptr ? image->getWidth() : 0; }
int ImageHeight(const ZuvHgeImage* image) { return image != nullptr ? image->getHeight() : 0; }

// Reads the placeholder issue into the fields of the panel of its kind.
template <class Panel>
void TakePlaceholderIssue(Panel& panel, const ViewKindInfo& info, const CString& current,
                          const CString& chosen)
{
    // Tested before the IssueSeq branch because date panels have an IssueSeq too and would match
    // it. A panel that fits neither test is left unchanged.
    if constexpr (DateIssuePanel<Panel>) {
        int date = panel.IssueDate;
        int seq = panel.IssueSeq;
        // The field widths split one run of digits: "20150301045" gives date 20150301 and sequence
        // 45 with %3d, while Shanghai's "2015030107" gives 20150301 and 7 with %2d.
        const char* format = info.kind == VIEW_SHANGHAI ? "%8d%2d" : "%8d%3d";
        const int got = std::sscanf(current.GetString(), format, &date, &seq);
        // sscanf returns the number of fields read, or EOF on empty text, so each field is
        // replaced only if it was really parsed and otherwise keeps its old value.
        if (got >= 1)
            panel.IssueDate = date;
        if (got >= 2)
            panel.IssueSeq = seq;
        // Copied even when nothing was parsed, so the shown sequence equals IssueSeq after this
        // call.
        panel.IssueSeqShown = panel.IssueSeq;
    } else if constexpr (requires { panel.IssueSeq; }) {
        // 3D: one number, year x 1000 + sequence.
        int number = panel.IssueNumber;
        // Reads the whole number from the chosen issue, while the sequence below comes from the
        // current one: "2015012" gives IssueNumber 2015012 and IssueSeq 12. The year is read only
        // to step over its four digits.
        if (std::sscanf(chosen.GetString(), "%7d", &number) == 1)
            panel.IssueNumber = number;
        int year = 0;
        int seq = 0;
        if (std::sscanf(current.GetString(), "%4d%3d", &year, &seq) == 2)
            panel.IssueSeq = seq;
    }
}

} // namespace

void CZuvGameClientView::InitResource()
{
    // 1. Images.
    const char* const tabImages[4] = {"myguessTpye_zuvssc", "myguessTpye_ssc", "myguessTpye_SSL",
                                      "myguessTpye_3D"};
    for (int i = 0; i < 4; ++i)
        MyGuessTabImages[i] = Own(new ZuvHgeImage(ImagePath(tabImages[i]), true));
    MyGuessFilterImages[0] = Own(new ZuvHgeImage(ImagePath("choose"), true));
    MyGuessFilterImages[1] = Own(new ZuvHgeImage(ImagePath("choose"), true));
    MyGuessBallImage = Own(new ZuvHgeImage(ImagePath("myguessRstball"), true));
    MyGuessClaimImage = Own(new ZuvHgeImage(ImagePath("lingjiangType"), true));
    HistoryImage3D = Own(new ZuvHgeImage(ImagePath("huigu_3D"), true));
    HistoryImageSSC = Own(new ZuvHgeImage(ImagePath("huigu_SSC"), true));
    NoticeBoxImage = Own(new ZuvHgeImage(ImagePath("BetInfoMation"), true));
    ClosedImage = Own(new ZuvHgeImage(ImagePath("Jiezhi"), true));

    // 2. Buttons, in the order of the view's children.
    auto button = [this](int id, const char* image, int x, int y, bool shown) {
        // The last constructor argument is not the visibility; that is set separately from shown.
        // Most buttons start hidden and wait for the page that needs them.
        auto* b = Own(new ZuvHgeButton(this, id, ImagePath(image), x, y, true));
        b->setVisible(shown);
        return b;
    };
    NoticeButton = button(IDC_BETINFO, "bt_BetInfoMation", 460, 400, false);
    kaishi = button(IDC_KAISHI, "kaishi", 616, 154, false);
    kaishi->setEnabled(false);
    bt_3D = button(IDC_3D, "bt_3D", 60, 210, false);
    bt_shishicai = button(IDC_SHISHICAI, "bt_shishicai", 368, 210, false);
    bt_kuaisan = button(IDC_KUAISAN, "bt_kuaisan", 707, 200, false);
    bt_myguess = button(IDC_MYGUESS, "bt_myguess", 360, 556, false);
    // Shares IDC_MYGUESS with bt_myguess, so the ID alone does not tell which of the two was
    // clicked. The two page-up and page-down pairs below share their IDs in the same way.
    bt_mycaizirpa = button(IDC_MYGUESS, "bt_mycaizirpa", 742, 105, false);
    bt_return = button(IDC_RETURN, "bt_return", 907, 15, false);
    bt_BetOK = button(IDC_BETOK, "bt_BetOK", 260, 584, false);
    bt_BetOK->setEnabled(true);
    BT_WangQiHuigu = button(IDC_WANGQIHUIGU, "BT_WangQiHuigu", 764, 360, false);
    BT_WanFaShuoMing = button(IDC_WANFASHUOMING, "BT_WanFaShuoMing", 900, 360, false);
    bt_AccoseOdds = button(IDC_ACCOSEODDS, "bt_AccoseOdds", 187, 465, false);
    bt_refer = button(IDC_REFER, "bt_refer", 290, 162, false);
    bt_upPage = button(IDC_PAGEUP, "bt_upPage", 371, 672, false);
    bt_upPage->setEnabled(false);
    bt_downPage = button(IDC_PAGEDOWN, "bt_downPage", 477, 672, false);
    bt_downPage->setEnabled(false);
    bt_BeiTou = button(IDC_BEITOU, "bt_BeiTou", 250, 635, true);
    bt_BeiTou->setEnabled(true);
    bt_YuTou = button(IDC_YUTOU, "bt_YuTou", 426, 640, true);
    bt_YuTou->setEnabled(true);
    for (int i = 0; i < 10; ++i) {
        // The y matches the rows of the my-guesses page: row i is drawn at 280 + 39 * i and its
        // button sits 12 higher, so row 0 is at 268 and row 9 at 619. Change both places together.
        AcceptPrizeButtons[i] = button(IDC_ACCEPTPRIZE, "bt_AcceptPrize", 883, 268 + 39 * i, false);
        AcceptPrizeButtons[i]->setEnabled(false);
    }
    closeSM = button(IDC_CLOSESM, "closeSM", 785, 20, false);
    closeSM->setLayer(1);
    close = button(IDC_CLOSE, "close", 635, 162, false);
    close->setLayer(1);
    bt_HisPageup = button(IDC_PAGEUP, "bt_HisPageup", 430, 563, false);
    bt_HisPageup->setLayer(1);
    bt_HisPagedown = button(IDC_PAGEDOWN, "bt_HisPagedown", 530, 563, false);
    bt_HisPagedown->setLayer(1);

    // 3. Animations, which nothing starts.
    touzi = Own(new ZuvHgeAnimation(this, ImagePath("touzi"), 9, 9, 1, 476, 279, 8.0f, true));
    // Centring needs the animation's own size, so it can only happen after construction and
    // replaces the 476, 279 passed above.
    touzi->setPosition(getWidth() / 2 - touzi->getWidth() / 2, getHeight() / 2 - touzi->getHeight() / 2);
    touzi->setVisible(false);
    touzi->SetAniSink(this);
    touzi_one = Own(new ZuvHgeAnimation(this, ImagePath("touzi_one"), 9, 9, 1, 0, 0, 8.0f, true));
    touzi_one->setPosition(getWidth() / 2 - touzi_one->getWidth() / 2,
                           getHeight() / 2 - touzi_one->getHeight() / 2);
    touzi_one->SetAniSink(this);
    ani_zimu = Own(new ZuvHgeAnimation(this, ImagePath("ani_zimu"), 15, 5, 3, 476, 279, 10.0f, true));

    // 4. Common resources and the panels.
    GameResource.LoadResource();
    Panel3D.LoadImages();
    Panel3D.InitData();
    PanelChongQing.LoadImages();
    PanelChongQing.InitData();
    PanelZuvShiShiCai.LoadImages();
    PanelZuvShiShiCai.InitData();
    PanelShangHai.LoadImages();
    PanelShangHai.InitData();
    PanelPaiLS.LoadImages();
    PanelPaiLS.InitData();

    // 5. The single count edit.
    CountEdit = NewCountEdit();
    add(CountEdit, 130, 401);
    CountEdit->addActionListener(this);
    CountEdit->setVisible(false);

    // 6. The grid and digit edits.
    CreateBetEdits();

    // 7. Fonts of the notice box.
    NoticeFont = Own(new ZuvHgeFont("微软雅黑", 18, 0, 0, 0));
    NoticeFont->SetColor(gui::Color(0x54, 0x35, 0x08, 255), -1);
    NoticeSmallFont = Own(new ZuvHgeFont("微软雅黑", 13, 0, 0, 0));
    NoticeSmallFont->SetColor(gui::Color(0xD9, 0x37, 0x56, 255), -1);

    // 8., 9. The issue picker and the box under it.
    IssuePicker.InitControl();
    IssueBoxImage = Own(new ZuvHgeImage(ImagePath("QiShuKuang"), true));

    // 10., 11. The result box centred on the view at the size of the notice box, and the bet list.
    ResultBox.PosX = (getWidth() - ImageWidth(NoticeBoxImage)) / 2;
    ResultBox.PosY = (getHeight() - ImageHeight(NoticeBoxImage)) / 2;
    BetListWnd.InitResource();
    ResultBox.InitResource();

    // 12. The layout of the page set so far.
    ApplyKindLayout();

    SetCyrmEnable(1, false);
    CZuvTablehostView::InitResource();
}

ZuvHgeEdit* CZuvGameClientView::NewCountEdit()
{
    // Returns the edit without a position, parent or listener; the caller adds it and attaches the
    // listener.
    auto* edit = Own(new ZuvHgeEdit());
    // Five pixels smaller each way than the Betcount image, so a 60 x 25 image gives a 55 x 20
    // edit.
    edit->setSize(ImageWidth(GameResource.Betcount) - 5, ImageHeight(GameResource.Betcount) - 5);
    edit->setFont(GameResource.EditFont);
    edit->setText("");
    edit->SetNumOnly(true);
    edit->setBaseColor(gui::Color(0, 0, 0, 255));
    edit->setForegroundColor(gui::Color(0, 0, 0, 255));
    return edit;
}

void CZuvGameClientView::CreateBetEdits()
{
    // The marks and MyBetsFilter describe one choice and have to agree: the index of the marked
    // filter is the filter's value. OpenMyGuessPage sets the same start state.
    MyGuessFilterMarks[0] = 0;
    MyGuessFilterMarks[1] = 1;
    MyBetsFilter = 1;

    for (int row = 0; row < 7; ++row) {
        // Columns count from 1 to match kGridColumnX, whose entry 0 is not used here, but the
        // edits are stored from 0. Column 6 therefore lands in GridCountEdits[row][5].
        for (int column = 1; column <= 6; ++column) {
            ZuvHgeEdit* edit = NewCountEdit();
            GridCountEdits[row][column - 1] = edit;
            add(edit, panels::kGridColumnX[column] + kGridEditInsetX, panels::kGridRowY[row] + kGridEditInsetY);
            edit->addActionListener(this);
            // All 42 grid edits start hidden; ApplyKindLayout reveals the cells the lottery uses.
            edit->setVisible(false);
        }
    }

    bt_BetOK->setPosition(460, 620);

    // Start values for pages that ApplyKindLayout does not reposition: there the digit edits stay
    // at y 421 and visible.
    int y = 421;
    bool hidden = false;
    if (ViewKind == VIEW_CHONGQING || ViewKind == VIEW_ZUVSHISHICAI) {
        y = 461;
        hidden = true;
    } else if (ViewKind == VIEW_3DCAI || ViewKind == VIEW_SHANGHAI) {
        hidden = true;
    }
    for (int k = 0; k < 10; ++k) {
        ZuvHgeEdit* edit = NewCountEdit();
        DigitCountEdits[k] = edit;
        DigitEditX[k] = ViewKindDigitEditX(k);
        add(edit, DigitEditX[k], y);
        if (hidden)
            edit->setVisible(false);
        edit->addActionListener(this);
    }
}

void CZuvGameClientView::ApplyKindLayout()
{
    // Shown first for whatever page is set; the my-guesses branch below hides them again.
    bt_BetOK->setVisible(true);
    BT_WangQiHuigu->setVisible(true);
    BT_WanFaShuoMing->setVisible(true);

    if (ViewKind >= VIEW_3DCAI && ViewKind <= VIEW_SHANGHAI) {
        // The panels have different types, so the lambda is generic and is compiled once per
        // panel. That lets TakePlaceholderIssue pick its branch at compile time.
        WithViewPanel(*this, ViewKind, [this](auto& panel, const ViewKindInfo& info) {
            // The grid cells that the lottery uses.
            for (int row = 0; row < 7; ++row)
                for (int column = 0; column < 6; ++column)
                    GridCountEdits[row][column]->setVisible(ViewKindUsesGridCell(info, row, column));

            // On another tab the button keeps the position it already has.
            if (panel.CurrentTab == 0)
                bt_BetOK->setPosition(460, 620);

            for (int k = 0; k < 10; ++k) {
                DigitEditX[k] = ViewKindDigitEditX(k);
                DigitCountEdits[k]->setPosition(DigitEditX[k], info.digitEditY);
            }

            IssuePicker.Mode = info.kind;
            BetListWnd.ListKind = info.kind;

            IssuePicker.CurrentIssueText = info.placeholderIssue;
            IssuePicker.ChosenIssueText = IssuePicker.CurrentIssueText;
            // Builds the scan format at run time: a width of 11 becomes "%11s". The width must
            // stay at 31 or below, because word holds 32 bytes including the final NUL.
            char format[8];
            std::snprintf(format, sizeof format, "%%%ds", info.betIssueWidth);
            char word[32] = {};
            // Text that is empty or only blanks yields no word, and BetIssueText then keeps its
            // former value.
            if (std::sscanf(IssuePicker.ChosenIssueText.GetString(), format, word) == 1)
                BetIssueText = word;
            TakePlaceholderIssue(panel, info, IssuePicker.CurrentIssueText, IssuePicker.ChosenIssueText);
        });
    } else if (ViewKind == VIEW_MYGUESS) {
        // This page shows no bet entry, so the betting, history and rules buttons go away.
        bt_BeiTou->setVisible(false);
        bt_YuTou->setVisible(false);
        bt_BetOK->setVisible(false);
        BT_WangQiHuigu->setVisible(false);
        BT_WanFaShuoMing->setVisible(false);
    }
}
