#pragma once
// The root of every class that handles commands or messages through a message map.

#include "framework/msg/MessageMap.h"

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const { return GetThisMessageMap(); }

    // Runs the handler of this object's own map chain for the entry, if there is one.
    // Returns whether a handler ran; its result goes to *result when given.
    bool Dispatch(EntryKind kind, UINT code, UINT id, const MsgArgs& args,
                  LRESULT* result = nullptr);

    // Command routing: handles a command (ui == nullptr) or its update (ui != nullptr).
    // The base handles it from its own map; windows, documents and views route further.
    virtual bool OnCmdMsg(UINT id, CCmdUI* ui);
};

// The application object as the last stop of command routing (nullptr while there is none).
CCmdTarget* AfxGetAppTarget();
void AfxSetAppTarget(CCmdTarget* target);
