// Construction defaults, InitData and what LoadImages creates, for all five panels.
#include "tests/panels/PanelFixture.h"

#include "platform/tablehost/render/ZuvHgeFont.h"

using namespace paneltest;

namespace
{
    const std::string I = "Morvaleth/Image/";
    const std::string S = "Morvaleth/Image/shanghaiImage/";

    // The pictures of CGameResource, which follow the panel's own pictures in the creation log of
    // each lottery.
    std::vector<std::string> ResourcePaths()
    {
        std::vector<std::string> paths;
        for (const char* n : {"BG_MG", "BT_DanZhu", "BT_LiangMa", "BT_DingWei", "BT_ZuSan", "BT_ZuLiu", "Ball_red",
                              "Ball_white", "BetXinxiKuang_0", "BetXinxiKuang_1", "BetXinxiKuang_2", "LotteryNum",
                              "Accoosebg", "QuTimeNum", "OddsBG", "Betcount", "countdownnum", "LessTimeNum"})
            paths.push_back(I + n + ".png");
        return paths;
    }

    // The pictures shared by the lotteries with six tabs. The note picture, when there is one,
    // comes just before daxiaoIndex.png, and the order matters because the lists are compared
    // element by element.
    std::vector<std::string> SixTabPaths(bool note)
    {
        std::vector<std::string> paths;
        for (const char* n : {"BT_DaXiao", "BT_DanZhu", "BT_LiangMa", "BT_DingWei", "BT_ZuSan", "BT_ZuLiu", "bt_da",
                              "bt_xiao", "bt_dan", "bt_shuan", "bt_zhi", "bt_he", "bt_quxiao", "BetXinxiKuang"})
            paths.push_back(S + n + ".png");
        if (note)
            paths.push_back(S + "zhushi.png");
        paths.push_back(S + "daxiaoIndex.png");
        return paths;
    }

    // Every image a panel of that lottery creates, in order.
    std::vector<std::string> ExpectedPaths(int kind)
    {
        std::vector<std::string> p;
        auto add = [&p](const std::vector<std::string>& more) { p.insert(p.end(), more.begin(), more.end()); };
        // Only the leading pictures differ by lottery. There is no default case, so an unknown
        // kind would expect just the resource pictures.
        switch (kind)
        {
        case 1:
            p = {I + "BG_3D_SSC.png", I + "LOGO_3D.png", I + "BT_Time_3D.png", I + "QiTime.png", I + "LessTime.png",
                 I + "shuoming_3D.png"};
            add(SixTabPaths(true));
            break;
        case 2:
        case 3:
        {
            const std::string logo = kind == 2 ? "LOGO_SSC.png" : "LOGO_ZUVSSC.png";
            const std::string time = kind == 2 ? "BT_Time_SSC.png" : "BT_Time_ZUVSSC.png";
            const std::string help = kind == 2 ? "shuoming_SSC.png" : "shuoming_zuvSSC.png";
            // Kinds 2 and 3 share this sequence and differ only in logo, time bar and help page.
            // They alone have the three range pictures, and they have no note picture.
            p = {I + "BG_3D_SSC.png", I + logo, I + time, I + "QiTime.png", I + "LessTime.png", I + "qiang.png",
                 I + "zhong.png", I + "hou.png", I + help};
            add(SixTabPaths(false));
            break;
        }
        case 4:
            // This lottery mixes folders: its time bar and help page come from shanghaiImage/, the
            // rest of this list from Image/.
            p = {I + "BG_3D_SSC.png", I + "LOGO_SHSSL.png", S + "BT_Time_SHSSC.png", I + "QiTime.png",
                 I + "LessTime.png", S + "shuoming_SHSSL.png"};
            add(SixTabPaths(true));
            break;
        case 5:
            // No LessTime.png and no six-tab set here; the tab strips of this lottery are among
            // the resource pictures.
            p = {I + "BG_3D_SSC.png", I + "LOGO_3D.png", I + "BT_Time_3D.png", I + "QiTime.png", I + "shuoming_3D.png"};
            break;
        }
        add(ResourcePaths());
        return p;
    }

    // Must return void, because ASSERT_NE leaves the function on failure. It leaves only this
    // helper, so the test goes on to the next font, and the trace tells which one failed.
    void ExpectFont(const ZuvHgeFont* font, const std::string& face, int size, bool bold, gui::Color color,
                    const char* name)
    {
        SCOPED_TRACE(name);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->GetFace(), face);
        EXPECT_EQ(font->GetSize(), size);
        EXPECT_EQ(font->IsBold(), bold);
        EXPECT_EQ(font->GetColor(), color);
    }
}

// Holds the image hooks but no panel, unlike PanelTest, so that each test can look at a panel
// before LoadImages or InitData has run.
template <class P>
class PanelConstruction : public ::testing::Test
{
protected:
    AssetScope assets;
};
TYPED_TEST_SUITE(PanelConstruction, AllPanels, PanelNames);

TYPED_TEST(PanelConstruction, StartsWithTheFirstTabSelectedAndNothingLoaded)
{
    using P = TypeParam;
    // A constexpr reference, so the traits can drive the if constexpr branches below.
    constexpr const panels::PanelTraits& T = P::kTraits;
    auto p = std::make_unique<P>();
    EXPECT_EQ(p->CurrentTab, 0);
    // State 0 marks the selected tab and 2 the others.
    for (int t = 0; t < T.tabCount; ++t)
        EXPECT_EQ(p->TabStates[t], t == 0 ? 0 : 2) << "tab " << t;
    EXPECT_EQ(p->BetAllowed, 1);
    EXPECT_EQ(p->ResultKnown, 0);
    EXPECT_EQ(p->BetPrice, 0);
    EXPECT_EQ(p->BackgroundImage, nullptr);
    EXPECT_EQ(p->HelpImage, nullptr);
    EXPECT_EQ(p->YellowFont14, nullptr);
    EXPECT_EQ(p->Resources.Ball_red, nullptr);
    EXPECT_EQ(p->Resources.EditBaseX, 0);
    EXPECT_EQ(p->PickCount, 0);
    EXPECT_EQ(p->TypedCount, 0);
    EXPECT_EQ(p->WarningBlink, 0);
    for (const CString& line : p->WinnerLines)
        EXPECT_TRUE(line.IsEmpty());
    // In a template the branch not taken is not instantiated, so it may name members that a panel
    // without quick picks does not have.
    if constexpr (T.hasQuickPicks)
    {
        EXPECT_EQ(p->QuickPickChoice, 6);
        // Same coding as the tabs: the chosen entry 6 holds 0, the other six hold 2.
        for (int q = 0; q < 7; ++q)
            EXPECT_EQ(p->QuickPickStates[q], q == 6 ? 0 : 2) << "quick pick " << q;
        EXPECT_EQ(p->LastGridCell[0], 1);
        EXPECT_EQ(p->LastGridCell[1], 0);
    }
    if constexpr (T.hasRange)
    {
        // The range flags run the other way round from the tabs: the chosen entry 2 holds 2, and
        // the two others hold 0.
        EXPECT_EQ(p->RangeChoice, 2);
        EXPECT_EQ(p->RangeStates[0], 0);
        EXPECT_EQ(p->RangeStates[1], 0);
        EXPECT_EQ(p->RangeStates[2], 2);
    }
    // AssetScope emptied the log before the panel was built, so an entry here would mean that the
    // constructor itself creates images.
    EXPECT_EQ(CreatedPaths().size(), 0u);
}

TYPED_TEST(PanelConstruction, InitDataSetsPriceResultFlagRequiredPicksAndDefaultOdds)
{
    using P = TypeParam;
    auto p = std::make_unique<P>();
    // Set beforehand to show that InitData clears the typed counts. LoadImages is left out on
    // purpose: InitData has to work without images.
    p->DigitCounts[4] = 7;
    p->InitData();
    EXPECT_EQ(p->ResultKnown, 1);
    EXPECT_EQ(p->BetPrice, 10000);
    EXPECT_EQ(p->DigitCounts[4], 0);
    EXPECT_EQ(p->PanelOdds.nDaXiao, 195);
    EXPECT_EQ(p->PanelOdds.nZuLiuPermit[0], 100);

    // Copied into a vector so that the length is compared as well: five entries for kind 5, six
    // for the others.
    std::vector<int> required(std::begin(p->RequiredPicks), std::end(p->RequiredPicks));
    switch (P::kTraits.lotteryKind)
    {
    case 4:
        // Differs from the default case only in the last two entries, which are 5 and 4 instead of
        // 2 and 3.
        EXPECT_EQ(required, (std::vector<int>{0, 0, 2, 1, 5, 4}));
        break;
    case 5:
        // DanZhu, LiangMa, DingWei, then ZuSan 2 and ZuLiu 3.
        EXPECT_EQ(required, (std::vector<int>{3, 2, 3, 2, 3}));
        break;
    default:
        EXPECT_EQ(required, (std::vector<int>{0, 0, 2, 1, 2, 3}));
    }

    // The defaults as multipliers.
    for (int d = 0; d < 10; ++d)
        EXPECT_FLOAT_EQ(p->OddsValues[panels::kOddsDanZhu][d], 3.5f);
    // FLOAT_EQ allows for rounding, which matters for values such as 3.2 and 2.6 that a float
    // cannot hold exactly. The unused cells further down are compared exactly, since they must be
    // plain zero.
    EXPECT_FLOAT_EQ(p->OddsValues[panels::kOddsLiangMa][0], 17.0f);
    EXPECT_FLOAT_EQ(p->OddsValues[panels::kOddsDingWei][0], 9.0f);
    EXPECT_FLOAT_EQ(p->OddsValues[panels::kOddsDingWei][1], 90.0f);
    EXPECT_FLOAT_EQ(p->OddsValues[panels::kOddsDingWei][2], 900.0f);
    // The same odds in hundredths: 900.0 times 100.
    EXPECT_EQ(p->OddsHundredths[panels::kOddsDingWei][2], 90000);
    EXPECT_FLOAT_EQ(p->OddsValues[panels::kOddsZuSan][1], 150.0f);
    EXPECT_FLOAT_EQ(p->OddsValues[panels::kOddsZuSan][9], 3.2f);
    EXPECT_FLOAT_EQ(p->OddsValues[panels::kOddsZuLiu][2], 150.0f);
    EXPECT_FLOAT_EQ(p->OddsValues[panels::kOddsZuLiu][7], 2.6f);
    // Cells that no selection uses stay 0.
    EXPECT_EQ(p->OddsValues[panels::kOddsZuSan][0], 0.0f);
    // ZuLiu cells start at 2 and ZuSan cells at 1, while LiangMa uses cell 0 alone.
    EXPECT_EQ(p->OddsValues[panels::kOddsZuLiu][0], 0.0f);
    EXPECT_EQ(p->OddsValues[panels::kOddsZuLiu][1], 0.0f);
    EXPECT_EQ(p->OddsValues[panels::kOddsLiangMa][1], 0.0f);
}

TYPED_TEST(PanelConstruction, LoadImagesCreatesExactlyTheImagesOfItsLottery)
{
    using P = TypeParam;
    auto p = std::make_unique<P>();
    p->LoadImages();
    // One comparison covers missing, extra, repeated and reordered images, including those that
    // LoadImages has the resource object create.
    EXPECT_EQ(CreatedPaths(), ExpectedPaths(P::kTraits.lotteryKind));
    EXPECT_EQ(p->Resources.EditBaseX, 140);
    ASSERT_NE(p->HelpImage, nullptr);
    // The cast succeeds because the hook makes each image a SizedImage. Path() gives the path that
    // was asked for, not the placeholder path handed to the base class.
    EXPECT_EQ(dynamic_cast<SizedImage*>(p->HelpImage)->Path(), P::kTraits.helpPath);
}

TYPED_TEST(PanelConstruction, LoadImagesMakesTheFontsOfTheTables)
{
    using P = TypeParam;
    auto p = std::make_unique<P>();
    p->LoadImages();
    ExpectFont(p->YellowFont14, "宋体", 14, false, gui::Color(255, 255, 0), "YellowFont14");
    ExpectFont(p->WhiteFont14, "宋体", 14, false, gui::Color(255, 255, 255), "WhiteFont14");
    // Only panels with a grid have these two fonts, so the check is compiled for them alone.
    if constexpr (P::kTraits.gridRows > 0)
    {
        ExpectFont(p->RedFont15, "宋体", 15, false, gui::Color(186, 38, 54), "RedFont15");
        ExpectFont(p->BlackFont12, "宋体", 12, false, gui::Color(0, 0, 0), "BlackFont12");
    }
    // The resource fonts are made by the same LoadImages call; no separate LoadResource is needed.
    const CGameResource& r = p->Resources;
    ExpectFont(r.LabelFont, "微软雅黑", 18, true, gui::Color(0, 0, 0), "LabelFont");
    ExpectFont(r.WhiteFont16, "宋体", 16, false, gui::Color(255, 255, 255), "WhiteFont16");
    ExpectFont(r.BlackFont18, "宋体", 18, false, gui::Color(0, 0, 0), "BlackFont18");
    // EditFont and AmountFont differ only in colour, so the colour check is what tells them apart.
    ExpectFont(r.EditFont, "宋体", 18, false, gui::Color(186, 38, 54), "EditFont");
    ExpectFont(r.RuleFont, "微软雅黑", 18, true, gui::Color(186, 38, 54), "RuleFont");
    ExpectFont(r.AmountFont, "宋体", 18, false, gui::Color(0, 0, 0), "AmountFont");
    ExpectFont(r.HintFont, "宋体", 14, false, gui::Color(120, 118, 118), "HintFont");
    ExpectFont(r.TableFont, "宋体", 14, false, gui::Color(0, 0, 0), "TableFont");
    ExpectFont(r.OddsListFont, "微软雅黑", 14, false, gui::Color(255, 255, 255), "OddsListFont");
    ExpectFont(r.TipFont, "微软雅黑", 14, true, gui::Color(254, 0, 0), "TipFont");
    ExpectFont(r.WhiteFont18, "宋体", 18, false, gui::Color(255, 255, 255), "WhiteFont18");
    ExpectFont(r.WarningFont, "微软雅黑", 16, false, gui::Color(255, 5, 187), "WarningFont");
    ExpectFont(r.TitleFont, "黑体", 24, false, gui::Color(255, 255, 255), "TitleFont");
}
