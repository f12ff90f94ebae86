#pragma once
// Typed message maps. A class lists its handlers in a static table of MapEntry values built
// from member-function pointers; its table chains to its base class's table. Lookup walks the
// chain from the most derived class, so a derived entry hides a base entry for the same id.
//
//   const MessageMap* CMyView::GetThisMessageMap() {
//       static constexpr MapEntry kEntries[] = {
//           msgmap::Command<&CMyView::OnViewTree>(ID_VIEW_TREE),
//           msgmap::UpdateUI<&CMyView::OnUpdateViewTree>(ID_VIEW_TREE),
//       };
//       static const MessageMap map{&CScrollView::GetThisMessageMap, kEntries};
//       return &map;
//   }

#include "framework/base/AfxTypes.h"

#include <span>

class CCmdTarget;
class CCmdUI;

enum class EntryKind {
    Command,   // a menu/toolbar/accelerator command: void (T::*)()
    UpdateUI,  // the update handler of a command: void (T::*)(CCmdUI*)
    Message,   // a window message: LRESULT (T::*)(WPARAM, LPARAM)
    Notify,    // a control notification (code, control id): void (T::*)()
};

struct MsgArgs {
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CCmdUI* cmdUI = nullptr;
};

using MsgThunk = LRESULT (*)(CCmdTarget&, const MsgArgs&);

struct MapEntry {
    EntryKind kind;
    UINT code;  // message number (Message) or notification code (Notify); 0 otherwise
    UINT id;    // command or control id; 0 for Message
    MsgThunk thunk;
};

struct MessageMap {
    const MessageMap* (*base)();  // nullptr at the root of the chain
    std::span<const MapEntry> entries;
};

// Finds the first entry of the chain that matches, or nullptr.
const MapEntry* FindEntry(const MessageMap* map, EntryKind kind, UINT code, UINT id);

namespace msgmap {

template <class F>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
    using type = C;
};
template <auto Fn>
using ClassOf = typename MemberOf<decltype(Fn)>::type;

template <auto Fn>
constexpr MapEntry Command(UINT id) {
    return {EntryKind::Command, 0, id, [](CCmdTarget& t, const MsgArgs&) -> LRESULT {
                (static_cast<ClassOf<Fn>&>(t).*Fn)();
                return 0;
            }};
}

template <auto Fn>
constexpr MapEntry UpdateUI(UINT id) {
    return {EntryKind::UpdateUI, 0, id, [](CCmdTarget& t, const MsgArgs& a) -> LRESULT {
                (static_cast<ClassOf<Fn>&>(t).*Fn)(a.cmdUI);
                return 0;
            }};
}

template <auto Fn>
constexpr MapEntry Message(UINT message) {
    return {EntryKind::Message, message, 0, [](CCmdTarget& t, const MsgArgs& a) -> LRESULT {
                return (static_cast<ClassOf<Fn>&>(t).*Fn)(a.wParam, a.lParam);
            }};
}

template <auto Fn>
constexpr MapEntry Notify(UINT code, UINT id) {
    return {EntryKind::Notify, code, id, [](CCmdTarget& t, const MsgArgs&) -> LRESULT {
                (static_cast<ClassOf<Fn>&>(t).*Fn)();
                return 0;
            }};
}

template <auto Fn>
constexpr MapEntry Clicked(UINT id) {
    return Notify<Fn>(BN_CLICKED, id);
}

}  // namespace msgmap
