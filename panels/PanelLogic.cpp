/*
 * Supplies the odds a panel starts with, in hundredths, so 195 stands for 1.95. InitData stores
 * the returned table in PanelOdds and then runs UpdateOdds, which spreads it over the arrays that
 * ComputeBetArea reads.
 */
#include "panels/PanelLogic.h"

namespace panels
{
    OddsTable DefaultOddsTable()
    {
        OddsTable t;
        t.nDaXiao = 195;
        t.nDaXiaoPermit = 200;
        t.nDanZhu = 350;
        t.nLiangMa = 1700;
        t.nDanZhuPermit = 200;
        t.nLiangMaPermit = 100;
        const int32_t dingWei[3] = {900, 9000, 90000};
        const int32_t dingWeiPermit[3] = {200, 100, 50};
        // The first entry belongs to two picked digits, and in zuLiu to three: 15000 is 150.00,
        // falling as more digits are picked.
        const int32_t zuSan[9] = {15000, 5000, 2500, 1500, 1000, 700, 500, 400, 320};
        const int32_t zuSanPermit[9] = {100, 100, 200, 200, 200, 200, 200, 200, 200};
        const int32_t zuLiu[6] = {15000, 3600, 1500, 750, 420, 260};
        const int32_t zuLiuPermit[6] = {100, 200, 200, 200, 200, 200};
        for (int i = 0; i < 3; ++i)
        {
            t.nDingWei[i] = dingWei[i];
            t.nDingWeiPermit[i] = dingWeiPermit[i];
        }
        for (int i = 0; i < 9; ++i)
        {
            t.nZuSan[i] = zuSan[i];
            t.nZuSanPermit[i] = zuSanPermit[i];
        }
        for (int i = 0; i < 6; ++i)
        {
            t.nZuLiu[i] = zuLiu[i];
            t.nZuLiuPermit[i] = zuLiuPermit[i];
        }
        return t;
    }
}
