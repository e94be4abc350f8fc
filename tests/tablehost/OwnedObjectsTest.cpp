// What a window makes for itself goes with the window, newest first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/src/widgets/window.h"
#include "platform/tablehost/OwnedObjects.h"
#include "platform/tablehost/ZuvHgeButton.h"
#include "platform/tablehost/ZuvHgeWindow.h"

namespace {

struct Noted {
    std::vector<std::string>* log;
    std::string name;
    ~Noted() { log->push_back(name); }
};

TEST(OwnedObjects, ReleasesNewestFirstAndOnlyOnce)
{
    std::vector<std::string> log;
    {
        OwnedObjects owned;
        Noted* first = owned.Add(new Noted{&log, "first"});
        EXPECT_EQ(first->name, "first");
        EXPECT_EQ(owned.Add(static_cast<Noted*>(nullptr)), nullptr);
        owned.Add(new Noted{&log, "second"});
        owned.Add(new Noted{&log, "third"});
        EXPECT_TRUE(log.empty());
        owned.Release();
        EXPECT_EQ(log, (std::vector<std::string>{"third", "second", "first"}));
        EXPECT_TRUE(owned.Empty());
    }
    EXPECT_EQ(log.size(), 3u);   // the destructor found nothing left
}

// A window that makes a child button for itself, as the game's windows do.
class MakingWindow : public ZuvHgeWindow {
public:
    ZuvHgeButton* Make() { return Own(new ZuvHgeButton(this, 7, "no/such/image.png", 3, 4, true)); }
};

TEST(OwnedObjects, AWindowsOwnChildrenGoWithItAndLeaveItCleanly)
{
    gui::Window top;
    auto* window = new MakingWindow();
    top.add(window);
    ZuvHgeButton* child = window->Make();
    ASSERT_EQ(child->getParent(), window);
    EXPECT_TRUE(gui::Widget::widgetExists(child));
    delete window;
    EXPECT_FALSE(gui::Widget::widgetExists(child));
    EXPECT_FALSE(gui::Widget::widgetExists(window));
}

} // namespace
