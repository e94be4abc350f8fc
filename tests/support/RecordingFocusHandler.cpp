/*
 * Logs each overridden call by name and widget, then passes it to gui::FocusHandler, so focus
 * still works as usual while tests watch it. The entry is added before the base runs, so calls
 * that arise inside the base land after the one that caused them. The countOf queries read the
 * log, while knows reads the base's own state.
 */
#include "tests/support/RecordingFocusHandler.h"

#include <algorithm>

namespace testsupport
{
    void RecordingFocusHandler::requestFocus(gui::Widget* widget)
    {
        calls.push_back(Call{"requestFocus", widget});
        gui::FocusHandler::requestFocus(widget);
    }

    void RecordingFocusHandler::requestModalFocus(gui::Widget* widget)
    {
        calls.push_back(Call{"requestModalFocus", widget});
        gui::FocusHandler::requestModalFocus(widget);
    }

    void RecordingFocusHandler::requestModalMouseInputFocus(gui::Widget* widget)
    {
        calls.push_back(Call{"requestModalMouseInputFocus", widget});
        gui::FocusHandler::requestModalMouseInputFocus(widget);
    }

    void RecordingFocusHandler::releaseModalFocus(gui::Widget* widget)
    {
        calls.push_back(Call{"releaseModalFocus", widget});
        gui::FocusHandler::releaseModalFocus(widget);
    }

    void RecordingFocusHandler::releaseModalMouseInputFocus(gui::Widget* widget)
    {
        calls.push_back(Call{"releaseModalMouseInputFocus", widget});
        gui::FocusHandler::releaseModalMouseInputFocus(widget);
    }

    void RecordingFocusHandler::add(gui::Widget* widget)
    {
        calls.push_back(Call{"add", widget});
        gui::FocusHandler::add(widget);
    }

    void RecordingFocusHandler::remove(gui::Widget* widget)
    {
        calls.push_back(Call{"remove", widget});
        gui::FocusHandler::remove(widget);
    }

    void RecordingFocusHandler::focusNone()
    {
        // focusNone takes no widget, so the entry holds the one focused at the time. It must be
        // read before the base call, which may change it.
        calls.push_back(Call{"focusNone", getFocused()});
        gui::FocusHandler::focusNone();
    }

    int RecordingFocusHandler::countOf(const std::string& name) const
    {
        // The name must match exactly. A misspelt one gives 0, which would satisfy a test that
        // expects no calls.
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [&](const Call& c) { return c.name == name; }));
    }

    int RecordingFocusHandler::countOf(const std::string& name, const gui::Widget* widget) const
    {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) {
            // Only addresses are compared, so the widget need not be alive any more. Null finds
            // the focusNone calls made while nothing had focus.
            return c.name == name && c.widget == widget;
        }));
    }

    bool RecordingFocusHandler::knows(const gui::Widget* widget) const
    {
        // Searches the base's current widget list, not the log of past add and remove calls.
        return std::find(mWidgets.begin(), mWidgets.end(), widget) != mWidgets.end();
    }
}
