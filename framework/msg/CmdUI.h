#pragma once
// The state a command-update handler sets for one command: enabled and checked. The plain
// object only records what the handler said; the shell binds a subclass to a menu/toolbar
// action.

#include "framework/base/AfxTypes.h"

class CCmdUI {
public:
    explicit CCmdUI(UINT id = 0) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool on = true) { m_enabled = on; }
    virtual void SetCheck(int check = 1) { m_check = check; }

    bool IsEnabled() const { return m_enabled; }
    int GetCheck() const { return m_check; }

    UINT m_nID;

private:
    bool m_enabled = true;
    int m_check = 0;
};
