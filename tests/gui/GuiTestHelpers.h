#pragma once

// Small widgets and listeners shared by the toolkit's tests.

#include "gui/src/basiccontainer.h"
#include "gui/src/displayscale.h"
#include "gui/src/event.h"
#include "gui/src/exception.h"
#include "gui/src/graphics.h"
#include "gui/src/widget.h"
#include "gui/src/widgetlistener.h"
#include "gui/src/actionlistener.h"
#include "gui/src/mouseevent.h"
#include "gui/src/keyevent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace guitest
{
    // A leaf widget that counts its draws and logic calls and marks where it
    // was drawn with a fillRectangle of its own size.
    class Leaf : public gui::Widget
    {
    public:
        void draw(gui::Graphics* graphics) override
        {
            ++draws;
            graphics->fillRectangle(gui::Rectangle(0, 0, getWidth(), getHeight()));
        }
        void logic() override { ++logics; }
        int draws = 0;
        int logics = 0;
    };

    // A basic container that can be drawn (draw = drawChildren) with add public.
    class Box : public gui::BasicContainer
    {
    public:
        void draw(gui::Graphics* graphics) override { drawChildren(graphics); }
        using gui::BasicContainer::add;
    };

    // Records widget events by name.
    class WidgetEvents : public gui::WidgetListener
    {
    public:
        void widgetResized(const gui::Event&) override { names.push_back("resized"); }
        void widgetMoved(const gui::Event&) override { names.push_back("moved"); }
        void widgetHidden(const gui::Event&) override { names.push_back("hidden"); }
        void widgetShown(const gui::Event&) override { names.push_back("shown"); }
        std::vector<std::string> names;
    };

    class Actions : public gui::ActionListener
    {
    public:
        void action(const gui::ActionEvent& event) override
        {
            ids.push_back(event.getId());
            sources.push_back(event.getSource());
        }
        std::vector<std::string> ids;
        std::vector<gui::Widget*> sources;
    };

    inline gui::MouseEvent mouse(gui::Widget* source, int x, int y, unsigned button = gui::MouseEvent::LEFT,
                                 unsigned type = gui::MouseEvent::PRESSED)
    {
        return gui::MouseEvent(source, false, false, false, false, type, button, x, y, 1);
    }

    inline gui::KeyEvent key(gui::Widget* source, int value, unsigned type = gui::KeyEvent::PRESSED)
    {
        return gui::KeyEvent(source, false, false, false, false, type, false, gui::Key(value));
    }

    // Puts the process-wide display scale back to off when a test ends.
    class ScaleReset : public ::testing::Test
    {
    protected:
        void TearDown() override
        {
            gui::gScaleX = 1.0f;
            gui::gScaleY = 1.0f;
            gui::gUseScale = false;
        }
    };

    // Runs the call and returns the exception it throws; fails when none is thrown.
    template <typename F>
    gui::Exception thrown(F f)
    {
        try
        {
            f();
        }
        catch (const gui::Exception& e)
        {
            return e;
        }
        ADD_FAILURE() << "no gui::Exception thrown";
        return gui::Exception();
    }
}
