#pragma once
// Typed message maps. A class lists its handlers in a static table of MapEntry values built
// from member-function pointers; its table chains to its base class's table. Lookup walks the
// chain from the most derived class, so a derived entry hides a base entry for the same id.
// A range entry covers every id from its first to its last. A command range's handler gets
// the id; an update range's handler gets the CCmdUI, which carries the id in m_nID.
//
//   const MessageMap* CMyView::GetThisMessageMap() {
//       static constexpr MapEntry kEntries[] = {
//           msgmap::Command<&CMyView::OnViewTree>(ID_VIEW_TREE),
//           msgmap::UpdateUI<&CMyView::OnUpdateViewTree>(ID_VIEW_TREE),
//           msgmap::CommandRange<&CMyView::OnZoom>(ID_ZOOM_FIRST, ID_ZOOM_LAST),
//           msgmap::UpdateCommandRange<&CMyView::OnUpdateZoom>(ID_ZOOM_FIRST, ID_ZOOM_LAST),
//           msgmap::ClickedRange<&CMyView::OnCell>(IDC_FIRST_CELL, IDC_LAST_CELL),
//       };
//       static const MessageMap map{&CScrollView::GetThisMessageMap, kEntries};
//       return &map;
//   }

#include "framework/base/AfxTypes.h"

#include <span>
#include <stdexcept>

class CCmdTarget;
class CCmdUI;

enum class EntryKind {
    Command,   // a menu/toolbar/accelerator command: void (T::*)(), or (UINT id) for a range
    UpdateUI,  // the update handler of a command, or of a range: void (T::*)(CCmdUI*)
    Message,   // a window message: LRESULT (T::*)(WPARAM, LPARAM)
    Notify,    // a control notification (code, control id): void (T::*)(), or (UINT id)
};

struct MsgArgs {
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    CCmdUI* cmdUI = nullptr;
};

// Calls the handler; `id` is the command or control id that was looked up.
using MsgThunk = LRESULT (*)(CCmdTarget&, UINT id, const MsgArgs&);

struct MapEntry {
    EntryKind kind;
    UINT code;    // message number (Message) or notification code (Notify); 0 otherwise
    UINT id;      // command or control id, the first of a range; 0 for Message
    UINT lastId;  // the last id the entry covers: `id` itself unless it is a range entry
    MsgThunk thunk;

    constexpr bool Covers(EntryKind k, UINT c, UINT i) const {
        return kind == k && code == c && i >= id && i <= lastId;
    }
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

// The handler of a single id takes nothing; the handler of a range takes the id.
template <auto Fn>
LRESULT CallWithoutId(CCmdTarget& t, UINT, const MsgArgs&) {
    (static_cast<ClassOf<Fn>&>(t).*Fn)();
    return 0;
}

template <auto Fn>
LRESULT CallWithId(CCmdTarget& t, UINT id, const MsgArgs&) {
    (static_cast<ClassOf<Fn>&>(t).*Fn)(id);
    return 0;
}

// The last id of a range; a range that ends before it starts does not compile in a table.
constexpr UINT RangeEnd(UINT first, UINT last) {
    if (last < first) throw std::invalid_argument("message map range ends before it starts");
    return last;
}

template <auto Fn>
constexpr MapEntry Command(UINT id) {
    return {EntryKind::Command, 0, id, id, &CallWithoutId<Fn>};
}

template <auto Fn>
constexpr MapEntry CommandRange(UINT first, UINT last) {
    return {EntryKind::Command, 0, first, RangeEnd(first, last), &CallWithId<Fn>};
}

template <auto Fn>
LRESULT CallWithCmdUI(CCmdTarget& t, UINT, const MsgArgs& a) {
    (static_cast<ClassOf<Fn>&>(t).*Fn)(a.cmdUI);
    return 0;
}

template <auto Fn>
constexpr MapEntry UpdateUI(UINT id) {
    return {EntryKind::UpdateUI, 0, id, id, &CallWithCmdUI<Fn>};
}

// The update handler of every command from first to last; the CCmdUI it gets names the one
// being updated (m_nID).
template <auto Fn>
constexpr MapEntry UpdateCommandRange(UINT first, UINT last) {
    return {EntryKind::UpdateUI, 0, first, RangeEnd(first, last), &CallWithCmdUI<Fn>};
}

template <auto Fn>
constexpr MapEntry Message(UINT message) {
    return {EntryKind::Message, message, 0, 0,
            [](CCmdTarget& t, UINT, const MsgArgs& a) -> LRESULT {
                return (static_cast<ClassOf<Fn>&>(t).*Fn)(a.wParam, a.lParam);
            }};
}

template <auto Fn>
constexpr MapEntry Notify(UINT code, UINT id) {
    return {EntryKind::Notify, code, id, id, &CallWithoutId<Fn>};
}

template <auto Fn>
constexpr MapEntry NotifyRange(UINT code, UINT first, UINT last) {
    return {EntryKind::Notify, code, first, RangeEnd(first, last), &CallWithId<Fn>};
}

template <auto Fn>
constexpr MapEntry Clicked(UINT id) {
    return Notify<Fn>(BN_CLICKED, id);
}

template <auto Fn>
constexpr MapEntry ClickedRange(UINT first, UINT last) {
    return NotifyRange<Fn>(BN_CLICKED, first, last);
}

}  // namespace msgmap
