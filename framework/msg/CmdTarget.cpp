/*
 * Looks up commands and messages in an object's map chain and runs the handler found, and holds
 * the one application target. OnCmdMsg picks the entry kind by whether a CCmdUI is given.
 */
#include "framework/msg/CmdTarget.h"

#include "framework/msg/CmdUI.h"

namespace {

CCmdTarget*& AppTarget() {
    static CCmdTarget* target = nullptr;
    return target;
}

}  // namespace

CCmdTarget* AfxGetAppTarget() {
    return AppTarget();
}

void AfxSetAppTarget(CCmdTarget* target) {
    AppTarget() = target;
}

const MessageMap* CCmdTarget::GetThisMessageMap() {
    static const MessageMap map{nullptr, {}};
    return &map;
}

bool CCmdTarget::Dispatch(EntryKind kind, UINT code, UINT id, const MsgArgs& args,
                          LRESULT* result) {
    const MapEntry* entry = FindEntry(GetMessageMap(), kind, code, id);
    if (entry == nullptr) return false;
    // The thunk casts this object to the handler's class, which holds because the entry came from
    // its own chain.
    const LRESULT r = entry->thunk(*this, id, args);
    if (result != nullptr) *result = r;
    return true;
}

bool CCmdTarget::OnCmdMsg(UINT id, CCmdUI* ui) {
    if (ui != nullptr) return Dispatch(EntryKind::UpdateUI, 0, id, MsgArgs{0, 0, ui});
    return Dispatch(EntryKind::Command, 0, id, MsgArgs{});
}
