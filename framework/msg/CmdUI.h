#pragma once
// The target of a command-update handler for one command: it sets enabled and checked. The
// plain object ignores what the handler says; the shell binds a subclass to a menu/toolbar
// action.

#include "framework/base/AfxTypes.h"

class CCmdUI {
public:
    explicit CCmdUI(UINT id = 0) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool = true) {}
    virtual void SetCheck(int = 1) {}

    UINT m_nID;
};
