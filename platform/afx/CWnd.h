// CWnd: a window that receives messages through its message map.
//
// SendMessage runs the handler at once and returns its result (0 when no entry
// of the chain handles the message). PostMessage appends the message to the
// process-wide queue, which the frame loop drains with AfxPumpPostedMessages().
// Window timers started with SetTimer are fired by AfxFireDueTimers(), which the
// frame loop calls on every pass; each due timer arrives as WM_TIMER(id).
// Everything here runs on the one GUI thread.
#pragma once

#include <map>

#include "platform/afx/CCmdTarget.h"
#include "platform/afx/CString.h"

using HICON = void*;

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;  // drops its posted messages and timers

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // Starts (or restarts) timer id with the given period in milliseconds; returns id,
    // or 0 for a zero id.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);

    void SetWindowText(const char* text) { m_windowText = text; }
    CString GetWindowText() const { return m_windowText; }
    void SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const { return big ? m_bigIcon : m_smallIcon; }

    // Check state of a child control (check box) by control id; unknown ids are unchecked.
    void CheckDlgButton(int id, UINT check) { m_checks[id] = check; }
    UINT IsDlgButtonChecked(int id) const;

    BOOL ShowWindow(int show) { m_visible = show != 0; return TRUE; }
    bool IsWindowVisible() const { return m_visible; }

protected:
    // Every message passes here: the map chain, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Messages no map entry handles; 0 here.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    CString m_windowText;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    std::map<int, UINT> m_checks;
    bool m_visible = true;
};

// Delivers the messages that were posted before this call, in order, each by
// SendMessage to its window; messages posted meanwhile wait for the next call.
// Returns how many were delivered.
int AfxPumpPostedMessages();
// Number of messages waiting in the post queue.
int AfxPostedMessageCount();
// Drops every waiting message.
void AfxDiscardPostedMessages();

// Fires every window timer that is due at the given time (milliseconds of a
// steady clock); AfxFireDueTimers() uses the current time. Returns the number fired.
int AfxFireDueTimersAt(uint64_t nowMs);
int AfxFireDueTimers();
// Milliseconds of the steady clock the timers run on.
uint64_t AfxTickCountMs();
