/*
 * Finds the handler for a message or command by walking from the object's own map through its
 * bases, and calls it through the entry's thunk. The first match wins, so a derived class's entry
 * hides its base's.
 */
#include "framework/CmdTarget.h"

#include "framework/CmdUI.h"

const MapEntry* FindEntry(const MessageMap* map, EntryKind kind, UINT code, UINT id) {
    for (; map != nullptr; map = map->base ? map->base() : nullptr) {
        for (const MapEntry& e : map->entries) {
            if (e.Covers(kind, code, id)) return &e;
        }
    }
    return nullptr;
}

// The null base ends the walk in FindEntry.
const MessageMap* CCmdTarget::GetThisMessageMap() {
    static const MessageMap map{nullptr, {}};
    return &map;
}

bool CCmdTarget::Dispatch(EntryKind kind, UINT code, UINT id, const MsgArgs& args,
                          LRESULT* result) {
    const MapEntry* entry = FindEntry(GetMessageMap(), kind, code, id);
    // False lets a caller try another target; result stays untouched.
    if (entry == nullptr) return false;
    const LRESULT r = entry->thunk(*this, id, args);
    if (result != nullptr) *result = r;
    return true;
}

bool CCmdTarget::OnCmdMsg(UINT id, CCmdUI* ui) {
    if (ui != nullptr) return Dispatch(EntryKind::UpdateUI, 0, id, MsgArgs{0, 0, ui});
    return Dispatch(EntryKind::Command, 0, id, MsgArgs{});
}
