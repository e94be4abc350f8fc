// Message maps: every class that handles window messages carries a static table
// of {message, handler} entries chained to the table of its base class, reached
// through the virtual GetMessageMap. Dispatch walks the chain from the most
// derived class to the root and calls the first entry that matches.
//
// In the class:        DECLARE_MESSAGE_MAP()
// In the source file:  BEGIN_MESSAGE_MAP(CMyDlg, CDialog)
//                          ON_WM_TIMER()                       // void OnTimer(UINT_PTR id)
//                          ON_WM_CLOSE()                       // void OnClose()
//                          ON_WM_DESTROY()                     // void OnDestroy()
//                          ON_MESSAGE(WM_USER + 1, OnSomething) // LRESULT OnSomething(WPARAM, LPARAM)
//                          ON_COMMAND(IDOK, OnOK)              // void OnOK(), WM_COMMAND with LOWORD(wParam) == id
//                      END_MESSAGE_MAP()
// Handlers may be private: the entries are compiled inside a member of the class.
#pragma once

#include "platform/afx/AfxTypes.h"

class CCmdTarget;

using AFX_MSG_THUNK = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT message;        // 0 ends the table
    int matchCommandId;  // nonzero: also match LOWORD(wParam) == commandId
    UINT commandId;
    AFX_MSG_THUNK thunk;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();  // nullptr at the root
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Finds the handler for a message in a map chain, or nullptr.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, WPARAM wParam);

#define DECLARE_MESSAGE_MAP()                                \
protected:                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();            \
public:                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;        \
protected:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                   \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                              \
    {                                                                            \
        using ThisClass = theClass;                                              \
        using TheBaseClass = baseClass;                                          \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                        \
            {0, 0, 0, nullptr}                                                   \
        };                                                                       \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
        return &messageMap;                                                      \
    }

#define ON_MESSAGE(msg, memberFxn)                                                       \
    {static_cast<UINT>(msg), 0, 0,                                                       \
     [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {                                  \
         return static_cast<ThisClass*>(t)->memberFxn(w, l);                             \
     }},

#define ON_WM_TIMER()                                                                    \
    {WM_TIMER, 0, 0,                                                                     \
     [](CCmdTarget* t, WPARAM w, LPARAM) -> LRESULT {                                    \
         static_cast<ThisClass*>(t)->OnTimer(static_cast<UINT_PTR>(w));                  \
         return 0;                                                                       \
     }},

#define ON_WM_CLOSE()                                                                    \
    {WM_CLOSE, 0, 0,                                                                     \
     [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {                                      \
         static_cast<ThisClass*>(t)->OnClose();                                          \
         return 0;                                                                       \
     }},

#define ON_WM_DESTROY()                                                                  \
    {WM_DESTROY, 0, 0,                                                                   \
     [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {                                      \
         static_cast<ThisClass*>(t)->OnDestroy();                                        \
         return 0;                                                                       \
     }},

#define ON_COMMAND(id, memberFxn)                                                        \
    {WM_COMMAND, 1, static_cast<UINT>(id),                                               \
     [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {                                      \
         static_cast<ThisClass*>(t)->memberFxn();                                        \
         return 0;                                                                       \
     }},
