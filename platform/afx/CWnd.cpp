/*
 * Delivers window messages at once or from a queue, and fires timers by polling. The queue and the
 * timer list are shared by all windows and hold plain window pointers, which the destructor
 * removes. The pump and the timer pass both end in SendMessage, so a handler runs the same way
 * however its message arose. Handlers may post, change timers or destroy windows while these loops
 * run.
 */
#include "platform/afx/CWnd.h"

#include <algorithm>
#include <ctime>
#include <deque>
#include <vector>

namespace {

struct PostedMessage {
    uint64_t serial;
    CWnd* window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct WindowTimer {
    CWnd* window;
    UINT_PTR id;
    UINT periodMs;
    uint64_t dueMs;
};

// Grows with each post and is not reset when the queue is emptied, so queue order is also serial
// order.
uint64_t g_nextSerial = 0;

std::deque<PostedMessage>& postQueue()
{
    static std::deque<PostedMessage> queue;
    return queue;
}

std::vector<WindowTimer>& timers()
{
    static std::vector<WindowTimer> list;
    return list;
}

} // namespace

CWnd::~CWnd()
{
    // Entries left behind would make the pump or the timer pass call a destroyed window.
    auto& queue = postQueue();
    queue.erase(std::remove_if(queue.begin(), queue.end(), [this](const PostedMessage& m) { return m.window == this; }),
                queue.end());
    auto& list = timers();
    list.erase(std::remove_if(list.begin(), list.end(), [this](const WindowTimer& t) { return t.window == this; }),
               list.end());
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    postQueue().push_back({g_nextSerial++, this, message, wParam, lParam});
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The handled flag is separate from the result because a handler may validly return 0.
    if (DispatchMessage(message, wParam, lParam, result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM)
{
    return 0;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void*)
{
    if (id == 0)
        return 0;
    uint64_t due = AfxTickCountMs() + elapseMs;
    // Restarting replaces the period and due time in place, which keeps one entry per window and
    // id.
    for (WindowTimer& t : timers()) {
        if (t.window == this && t.id == id) {
            t.periodMs = elapseMs;
            t.dueMs = due;
            return id;
        }
    }
    timers().push_back({this, id, elapseMs, due});
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    auto& list = timers();
    auto it = std::find_if(list.begin(), list.end(), [&](const WindowTimer& t) { return t.window == this && t.id == id; });
    if (it == list.end())
        return FALSE;
    list.erase(it);
    return TRUE;
}

void CWnd::SetIcon(HICON icon, BOOL big)
{
    (big ? m_bigIcon : m_smallIcon) = icon;
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    auto it = m_checks.find(id);
    return it == m_checks.end() ? BST_UNCHECKED : it->second;
}

int AfxPumpPostedMessages()
{
    auto& queue = postQueue();
    // With serials 5 and 6 waiting, end is 7; a message posted by a handler gets 7 and stops the
    // loop. Without this limit, a handler that reposts its own message would keep the pump running
    // forever.
    const uint64_t end = g_nextSerial;
    int delivered = 0;
    // A handler may post more (delivered by the next call) or destroy a window
    // (which removes its messages), so take one message at a time from the front.
    while (!queue.empty() && queue.front().serial < end) {
        // Copied and removed before delivery, since the handler may change the queue and
        // invalidate a reference to its front.
        PostedMessage m = queue.front();
        queue.pop_front();
        m.window->SendMessage(m.message, m.wParam, m.lParam);
        ++delivered;
    }
    return delivered;
}

int AfxPostedMessageCount()
{
    return static_cast<int>(postQueue().size());
}

void AfxDiscardPostedMessages()
{
    postQueue().clear();
}

int AfxFireDueTimersAt(uint64_t nowMs)
{
    // Collect first: a handler may start or kill timers, or destroy its window.
    std::vector<std::pair<CWnd*, UINT_PTR>> due;
    for (WindowTimer& t : timers()) {
        if (t.dueMs <= nowMs) {
            due.emplace_back(t.window, t.id);
            // Counted from now, so missed periods merge into one firing: period 100, due at 1000
            // and polled at 1350 gives 1450. The minimum of 1 keeps a zero period from being due
            // again at the same time.
            t.dueMs = nowMs + std::max<UINT>(t.periodMs, 1);
        }
    }
    int fired = 0;
    for (const auto& entry : due) {
        CWnd* window = entry.first;
        const UINT_PTR id = entry.second;
        // Skip a timer killed (or a window destroyed) by an earlier handler of this pass.
        auto& list = timers();
        // Looks the pair up again without touching the window, whose pointer may no longer be
        // valid.
        bool alive = std::any_of(list.begin(), list.end(), [&](const WindowTimer& t) { return t.window == window && t.id == id; });
        if (!alive)
            continue;
        window->SendMessage(WM_TIMER, id, 0);
        ++fired;
    }
    return fired;
}

int AfxFireDueTimers()
{
    return AfxFireDueTimersAt(AfxTickCountMs());
}

uint64_t AfxTickCountMs()
{
    // <chrono> cannot be used here: its text literals do not convert to the GBK execution character set.
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}
