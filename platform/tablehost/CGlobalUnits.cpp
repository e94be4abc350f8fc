/*
 * Keeps the session's data in one function-local object that the static methods share.
 * GetTopWindow prefers the window given to SetTopWindow and otherwise builds a desktop on demand,
 * tied to the shared focus handler.
 */
#include "platform/tablehost/CGlobalUnits.h"

#include <map>
#include <memory>

#include "gui/src/focushandler.h"
#include "platform/tablehost/TablehostDesktop.h"

namespace {

struct GlobalState {
    // Members are destroyed in reverse order, so the desktop goes before the focus handler it was
    // given.
    std::unique_ptr<gui::FocusHandler> focus;
    std::unique_ptr<TablehostDesktop> builtIn;
    // Not owned: whoever sets it must reset it before the window dies.
    ZuvHgeWindow* top = nullptr;
    WORD meViewId = 0;
    std::map<WORD, BYTE> genders;
};

GlobalState& State()
{
    static GlobalState state;
    return state;
}

} // namespace

gui::FocusHandler* CGlobalUnits::GetFocusHandler()
{
    GlobalState& s = State();
    if (!s.focus)
        s.focus = std::make_unique<gui::FocusHandler>();
    return s.focus.get();
}

ZuvHgeWindow* CGlobalUnits::GetTopWindow()
{
    GlobalState& s = State();
    if (s.top != nullptr)
        return s.top;
    if (!s.builtIn) {
        s.builtIn = std::make_unique<TablehostDesktop>();
        s.builtIn->_setFocusHandler(GetFocusHandler());
    }
    return s.builtIn.get();
}

void CGlobalUnits::SetTopWindow(ZuvHgeWindow* window)
{
    State().top = window;
}

WORD CGlobalUnits::GetMeViewID()
{
    return State().meViewId;
}

BYTE CGlobalUnits::GetGender(WORD viewId)
{
    const auto& genders = State().genders;
    auto it = genders.find(viewId);
    // Looked up with find, so that asking for an unknown chair adds no entry.
    return it == genders.end() ? 0 : it->second;
}

void CGlobalUnits::SetMeViewID(WORD viewId)
{
    State().meViewId = viewId;
}

void CGlobalUnits::SetGender(WORD viewId, BYTE gender)
{
    State().genders[viewId] = gender;
}

void CGlobalUnits::Reset()
{
    GlobalState& s = State();
    s.meViewId = 0;
    s.genders.clear();
    s.top = nullptr;
    // The desktop is emptied but kept, so pointers to it stay valid.
    if (s.builtIn)
        s.builtIn->clear();
}
