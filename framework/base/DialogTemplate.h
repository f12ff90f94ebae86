#pragma once
// Dialog templates as data, in dialog units: the dialog's size, caption, font and styles, and
// each control's kind, id, text, position, size and styles in template order (which is also
// the tab order). No Qt here: a program hands its templates over in its resource set
// (framework/ResourceSet.h), framework/Dialog.cpp builds the widgets.

#include "framework/base/AfxTypes.h"
#include "framework/base/WindowStyles.h"

#include <span>
#include <string_view>

// Dialog styles.
inline constexpr UINT DS_SETFONT = 0x0040u;
inline constexpr UINT DS_MODALFRAME = 0x0080u;
inline constexpr UINT DS_CENTER = 0x0800u;

// Button styles.
inline constexpr UINT BS_PUSHBUTTON = 0x0000u;
inline constexpr UINT BS_DEFPUSHBUTTON = 0x0001u;
inline constexpr UINT BS_AUTORADIOBUTTON = 0x0009u;
inline constexpr UINT BS_GROUPBOX = 0x0007u;
inline constexpr UINT BS_PUSHLIKE = 0x1000u;
inline constexpr UINT BS_TYPEMASK = 0x000Fu;

// Edit styles.
inline constexpr UINT ES_CENTER = 0x0001u;
inline constexpr UINT ES_AUTOHSCROLL = 0x0080u;

// Static styles.
inline constexpr UINT SS_ICON = 0x0003u;
inline constexpr UINT SS_NOPREFIX = 0x0080u;

// Check states of a button.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// The control id of controls the program never addresses.
inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
    Button,  // push button, default push button, automatic radio button or group box (by style)
    Edit,
    Static,  // static text, or an icon with SS_ICON (the text then names the icon: "#128")
};

struct DialogControl {
    ControlKind kind;
    int id;
    std::string_view text;  // UTF-8, used exactly as given
    int x, y, cx, cy;       // dialog units
    UINT style;             // styles beyond WS_CHILD | WS_VISIBLE
};

struct DialogTemplate {
    UINT id;
    int x, y, cx, cy;  // dialog units; cx, cy are the client area
    std::string_view caption;
    std::string_view fontName;
    int pointSize;
    UINT style;
    std::span<const DialogControl> controls;
};
