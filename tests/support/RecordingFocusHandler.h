#pragma once

// The toolkit's focus handler, recording the calls the widgets make on it
// ("add", "remove", "focusNone", "requestFocus", "releaseModalFocus", ...),
// each with the widget concerned.
//   testsupport::RecordingFocusHandler focus;
//   top._setFocusHandler(&focus);   // the top widget; containers hand it on
//   EXPECT_EQ(focus.countOf("add"), 3);

#include "gui/src/focushandler.h"

#include <string>
#include <vector>

namespace testsupport
{
    class RecordingFocusHandler : public gui::FocusHandler
    {
    public:
        struct Call
        {
            std::string name;
            const gui::Widget* widget;
        };

        void requestFocus(gui::Widget* widget) override;
        void requestModalFocus(gui::Widget* widget) override;
        void requestModalMouseInputFocus(gui::Widget* widget) override;
        void releaseModalFocus(gui::Widget* widget) override;
        void releaseModalMouseInputFocus(gui::Widget* widget) override;
        void add(gui::Widget* widget) override;
        void remove(gui::Widget* widget) override;
        void focusNone() override;

        int countOf(const std::string& name) const;
        int countOf(const std::string& name, const gui::Widget* widget) const;
        bool knows(const gui::Widget* widget) const;

        std::vector<Call> calls;
    };
}
