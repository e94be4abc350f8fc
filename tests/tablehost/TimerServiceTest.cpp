/*
 * Checks how TimerService turns the times passed to Run() into ticks, using a local instance and
 * chosen times so that no real clock is involved. The tests start timers with Set(), collect the
 * ids that tick in one list through Record(), and call Run() with rising times. A timer is known
 * by its owner and id together, and one Run() gives it at most one tick. A tick may itself start
 * and kill timers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tablehost/TimerService.h"

namespace {

class TimerServiceTest : public ::testing::Test {
protected:
    TimerService timers;
    std::vector<unsigned> ticks;
    // Only the addresses of the two owners matter; their values are not used.
    int ownerA = 0;
    int ownerB = 0;
    TimerService::Tick Record()
    {
        return [this](unsigned id) { ticks.push_back(id); };
    }
};

TEST_F(TimerServiceTest, TicksOncePerPeriod)
{
    timers.Set(&ownerA, 7, 1000, Record());
    timers.Run(999);
    EXPECT_TRUE(ticks.empty());
    timers.Run(1000);
    timers.Run(1500);
    timers.Run(2000);
    EXPECT_EQ(ticks, (std::vector<unsigned>{7, 7}));
}

TEST_F(TimerServiceTest, SettingARunningIdAgainRestartsItsPeriod)
{
    timers.Set(&ownerA, 7, 1000, Record());
    timers.Run(900);
    timers.Set(&ownerA, 7, 1000, Record());   // restarted at 900
    EXPECT_EQ(timers.Count(), 1u);
    timers.Run(1000);
    EXPECT_TRUE(ticks.empty());
    // 900 + 1000 = 1900. The first setting would have ticked at 1000.
    timers.Run(1900);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(TimerServiceTest, ALateFrameTicksOnlyOnce)
{
    timers.Set(&ownerA, 1, 100, Record());
    timers.Run(1000);   // ten periods late
    EXPECT_EQ(ticks.size(), 1u);
    timers.Run(1050);
    EXPECT_EQ(ticks.size(), 1u);
    // The nine other periods missed by 1000 are dropped, and the next tick is due at 1100.
    timers.Run(1100);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(TimerServiceTest, SameIdOfTwoOwnersAreTwoTimers)
{
    timers.Set(&ownerA, 1, 100, Record());
    timers.Set(&ownerB, 1, 200, Record());
    timers.Run(100);
    EXPECT_EQ(ticks.size(), 1u);
    timers.Kill(&ownerA, 1);
    EXPECT_FALSE(timers.IsRunning(&ownerA, 1));
    EXPECT_TRUE(timers.IsRunning(&ownerB, 1));
    timers.Run(200);
    // Only the second owner's timer ticks here. Had the kill missed, there would be three.
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(TimerServiceTest, KillingItselfAndOthersInsideATickIsSafe)
{
    timers.Set(&ownerA, 1, 100, [this](unsigned id) {
        ticks.push_back(id);
        timers.Kill(&ownerA, 1);
        timers.Kill(&ownerA, 2);   // due in the same frame: must not tick
    });
    timers.Set(&ownerA, 2, 100, Record());
    timers.Run(100);
    EXPECT_EQ(ticks, (std::vector<unsigned>{1}));
    EXPECT_EQ(timers.Count(), 0u);
    timers.Run(1000);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(TimerServiceTest, ATimerStartedInsideATickWaitsForALaterFrame)
{
    timers.Set(&ownerA, 1, 100, [this](unsigned id) {
        ticks.push_back(id);
        timers.Kill(&ownerA, 1);
        // Set while time stands at 100 with a period of 1, so it is due at 101.
        timers.Set(&ownerA, 3, 1, Record());
    });
    timers.Run(100);
    EXPECT_EQ(ticks, (std::vector<unsigned>{1}));
    timers.Run(101);
    EXPECT_EQ(ticks, (std::vector<unsigned>{1, 3}));
}

TEST_F(TimerServiceTest, KillAllStopsEveryTimerOfTheOwner)
{
    timers.Set(&ownerA, 1, 100, Record());
    timers.Set(&ownerA, 2, 100, Record());
    timers.Set(&ownerB, 1, 100, Record());
    timers.KillAll(&ownerA);
    timers.Run(100);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_EQ(timers.Period(&ownerB, 1), 100u);
    // A timer that does not exist has period 0.
    EXPECT_EQ(timers.Period(&ownerA, 1), 0u);
}

} // namespace
