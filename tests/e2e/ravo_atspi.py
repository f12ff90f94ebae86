"""Reads the running ravo through the desktop accessibility bus (AT-SPI), as a screen reader does.

Each command waits (polling, with a bounded timeout) until what it looks for is there, prints
what the end-to-end test needs on standard output, and exits 0; on a timeout it prints what it
saw last on standard error and exits 1.

    ravo_atspi.py window CAPTION          a frame or dialog with the caption is showing
    ravo_atspi.py gone CAPTION            no frame or dialog with the caption is showing
    ravo_atspi.py status TEXT             the status bar's message pane reads TEXT
    ravo_atspi.py pane TEXT on|off        some status pane reads TEXT (on) or none does (off)
    ravo_atspi.py box CAPTION TEXT        a message box with the caption says TEXT (\\n for line
                                          breaks) and its one button reads "确定"
    ravo_atspi.py toolbar                 prints each toolbar button: role|name|description|states
    ravo_atspi.py toolbar-showing yes|no  the toolbar is (or is not) showing
    ravo_atspi.py grid CAPTION GROUP      prints the buttons of the group box GROUP of the dialog:
                                          role|name|states, and x y of each button's centre
    ravo_atspi.py edits CAPTION           prints the names of the dialog's edit boxes
    ravo_atspi.py view NAME COUNT         the result view is named NAME and has COUNT items;
                                          prints the items, one a line
    ravo_atspi.py menu-open               a menu of the main window is open
    ravo_atspi.py view-focused            the result view has the keyboard focus
    ravo_atspi.py tree                    prints the accessible tree of the main window
    ravo_atspi.py press CAPTION NAME      presses the button NAME of the window (its action); a
                                          press that opens a dialog returns once it closes
    ravo_atspi.py press-in CAPTION GROUP NAME   the same for a button of a group box
    ravo_atspi.py menu-item NAME          runs the menu item whose text starts with NAME
    ravo_atspi.py set-edits CAPTION V...  writes the values into the window's edit boxes
    ravo_atspi.py menu-checked NAME yes|no   the menu item NAME has (or has not) a check mark
    ravo_atspi.py no-menu                 for a while no popup menu shows (after a right click)
    ravo_atspi.py floating                the floating toolbar shows; prints x y w h and the
                                          rows its buttons stand in
    ravo_atspi.py close-box               prints x y of the floating frame's close box
    ravo_atspi.py toolbar-box|menubar-box|view-box   prints x y w h of that part
    ravo_atspi.py caption CAPTION         the window draws its own caption bar, holding one
                                          button, its close box; prints the window's w h, the
                                          bar's h, and x y w h of the close box in the window
"""

import sys
import time

import pyatspi

TIMEOUT = 20.0
POLL = 0.1
MAIN_CAPTION = "A*算法求解 - 8数码问题 A*算法演示 1.0"


class NotYet(Exception):
    """What was looked for is not there (yet); the text says what was seen instead."""


def children(acc):
    result = []
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            result.append(child)
    return result


def walk(acc):
    yield acc
    for child in children(acc):
        yield from walk(child)


def has_state(acc, state):
    return acc.getState().contains(state)


def state_words(acc):
    words = []
    for name, state in (("checked", pyatspi.STATE_CHECKED), ("pressed", pyatspi.STATE_PRESSED),
                        ("selected", pyatspi.STATE_SELECTED)):
        if has_state(acc, state):
            words.append(name)
    return ",".join(words)


def the_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "ravo":
            app.clearCache()
            return app
    raise NotYet("no application named ravo on the bus")


WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_WINDOW)
BUTTON_ROLES = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
                pyatspi.ROLE_CHECK_BOX)
FLOATING_CAPTION = "工具栏"
# The close box of a caption, read in the language of Qt's translations or without them.
CLOSE_NAMES = ("Close", "关闭")


def windows(app):
    return [w for w in children(app) if w.getRole() in WINDOW_ROLES]


def window(caption):
    app = the_app()
    for w in windows(app):
        if w.name == caption and has_state(w, pyatspi.STATE_SHOWING):
            return w
    raise NotYet("showing windows: " + repr([w.name for w in windows(app)]))


def poll(look):
    """Calls look() until it stops raising NotYet; exits 1 after the timeout."""
    end = time.monotonic() + TIMEOUT
    while True:
        try:
            return look()
        except (NotYet, LookupError, RuntimeError) as seen:
            last = seen
        except Exception as seen:  # the bus answers with GLib errors while windows come and go
            last = seen
        if time.monotonic() > end:
            print("timed out; last seen: %s" % last, file=sys.stderr)
            sys.exit(1)
        time.sleep(POLL)


def first(acc, role, name=None):
    for node in walk(acc):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    raise NotYet("no %s named %r" % (role, name))


def cmd_window(caption):
    poll(lambda: window(caption))


def cmd_gone(caption):
    def look():
        try:
            window(caption)
        except NotYet:
            return
        raise NotYet("%r still showing" % caption)
    poll(look)


def is_caption_bar(node, win):
    """The caption bar the program draws itself where Qt would draw the frame: a filler named
    as its window."""
    return node.getRole() == pyatspi.ROLE_FILLER and node.name == win.name


def client_nodes(win):
    """The window and its nodes but its own caption bar and what that holds."""
    yield win
    for child in children(win):
        if not is_caption_bar(child, win):
            yield from walk(child)


def labels_of(acc, role):
    return [node.name for node in walk(acc) if node.getRole() == role]


def cmd_status(text):
    def look():
        bar = first(window(MAIN_CAPTION), pyatspi.ROLE_STATUS_BAR)
        panes = labels_of(bar, pyatspi.ROLE_LABEL)
        if not panes or panes[0] != text:
            raise NotYet("status panes: %r" % panes)
    poll(look)


def cmd_pane(text, on):
    def look():
        bar = first(window(MAIN_CAPTION), pyatspi.ROLE_STATUS_BAR)
        panes = labels_of(bar, pyatspi.ROLE_LABEL)
        if (text in panes) != (on == "on"):
            raise NotYet("status panes: %r" % panes)
    poll(look)


def cmd_box(caption, text):
    text = text.replace("\\n", "\n")

    def look():
        box = window(caption)
        said = labels_of(box, pyatspi.ROLE_LABEL)
        buttons = [b.name for b in client_nodes(box) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if text not in said or buttons != ["确定"]:
            raise NotYet("box labels %r, buttons %r" % (said, buttons))
    poll(look)


def toolbar():
    return first(window(MAIN_CAPTION), pyatspi.ROLE_TOOL_BAR)


def cmd_toolbar():
    def look():
        return [b for b in children(toolbar())
                if b.getRole() != pyatspi.ROLE_FILLER and has_state(b, pyatspi.STATE_SHOWING)]
    for b in poll(look):
        print("%s|%s|%s|%s" % (b.getRoleName(), b.name, b.description, state_words(b)))


def cmd_toolbar_showing(wanted):
    def look():
        showing = has_state(toolbar(), pyatspi.STATE_SHOWING)
        if showing != (wanted == "yes"):
            raise NotYet("toolbar showing: %s" % showing)
    poll(look)


def centre(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def cmd_grid(caption, group):
    def look():
        box = first(window(caption), pyatspi.ROLE_PANEL, group)
        buttons = [b for b in children(box) if b.getRole() == pyatspi.ROLE_RADIO_BUTTON]
        if len(buttons) != 9:
            raise NotYet("%d radio buttons in %r" % (len(buttons), group))
        return buttons
    for b in poll(look):
        x, y = centre(b)
        print("%s|%s|%s|%d %d" % (b.getRoleName(), b.name, state_words(b), x, y))


def cmd_edits(caption):
    def look():
        edits = [e.name for e in walk(window(caption)) if e.getRole() == pyatspi.ROLE_TEXT]
        if len(edits) != 18:
            raise NotYet("edit boxes: %r" % edits)
        return edits
    for name in poll(look):
        print(name)


def cmd_view(name, count):
    def look():
        view = first(window(MAIN_CAPTION), pyatspi.ROLE_LIST)
        items = [item.name + "|" + state_words(item) for item in children(view)]
        if view.name != name or len(items) != int(count):
            raise NotYet("view %r with %d items" % (view.name, len(items)))
        return items
    for item in poll(look):
        print(item)


def cmd_view_focused():
    def look():
        view = first(window(MAIN_CAPTION), pyatspi.ROLE_LIST)
        if not has_state(view, pyatspi.STATE_FOCUSED):
            raise NotYet("the view is not focused")
    poll(look)


def cmd_menu_open():
    def look():
        bar = first(window(MAIN_CAPTION), pyatspi.ROLE_MENU_BAR)
        for node in walk(bar):
            if node.getRole() == pyatspi.ROLE_POPUP_MENU and has_state(node, pyatspi.STATE_SHOWING):
                return
        raise NotYet("no menu open")
    poll(look)


def dump(acc, depth):
    print("%s[%s] %r %s" % ("  " * depth, acc.getRoleName(), acc.name, state_words(acc)))
    if acc.getRole() in (pyatspi.ROLE_MENU_BAR,):
        return
    for child in children(acc):
        dump(child, depth + 1)


def cmd_tree():
    dump(poll(lambda: window(MAIN_CAPTION)), 0)


def press_action(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "toggle", "activate"):
            return i
    raise NotYet("%r has no press action" % acc.name)


def run_action(acc, index):
    """Runs the action once. A command that opens a modal dialog answers only once the dialog
    has closed, so the call may wait that long, or give up waiting; either is fine."""
    try:
        acc.queryAction().doAction(index)
    except Exception:
        pass


def find_button(root, name):
    for node in walk(root):
        if node.getRole() in BUTTON_ROLES and node.name == name and \
                has_state(node, pyatspi.STATE_SHOWING):
            return node
    raise NotYet("no button %r" % name)


def cmd_press(caption, name):
    button = poll(lambda: find_button(window(caption), name))
    run_action(button, poll(lambda: press_action(button)))


def cmd_press_in(caption, group, name):
    button = poll(lambda: find_button(first(window(caption), pyatspi.ROLE_PANEL, group), name))
    run_action(button, poll(lambda: press_action(button)))


def menu_item(name):
    bar = first(window(MAIN_CAPTION), pyatspi.ROLE_MENU_BAR)
    for node in walk(bar):
        if node.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM) and \
                node.name.startswith(name):
            return node
    raise NotYet("no menu item %r" % name)


def cmd_menu_item(name):
    item = poll(lambda: menu_item(name))
    run_action(item, poll(lambda: press_action(item)))


def cmd_set_edits(caption, *values):
    def look():
        edits = [e for e in walk(window(caption)) if e.getRole() == pyatspi.ROLE_TEXT]
        if len(edits) != len(values):
            raise NotYet("%d edit boxes" % len(edits))
        return edits
    for edit, value in zip(poll(look), values):
        edit.queryEditableText().setTextContents(value)


def cmd_menu_checked(name, wanted):
    def look():
        checked = has_state(menu_item(name), pyatspi.STATE_CHECKED)
        if checked != (wanted == "yes"):
            raise NotYet("menu item %r checked: %s" % (name, checked))
    poll(look)


def cmd_no_menu():
    end = time.monotonic() + 1.5
    while time.monotonic() < end:
        try:
            for node in walk(the_app()):
                if node.getRole() == pyatspi.ROLE_POPUP_MENU and has_state(node, pyatspi.STATE_SHOWING):
                    print("a menu shows: %r" % [c.name for c in children(node)], file=sys.stderr)
                    sys.exit(1)
        except (NotYet, LookupError, RuntimeError):
            pass
        time.sleep(POLL)


def extents(acc):
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def floating_parts():
    """The floating window, the buttons of its bar that show, and its close box."""
    frame = window(FLOATING_CAPTION)
    bar = first(frame, pyatspi.ROLE_TOOL_BAR)
    buttons = [b for b in walk(bar) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON
               and has_state(b, pyatspi.STATE_SHOWING)]
    boxes = [b for b in walk(frame) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON
             and b.name in CLOSE_NAMES and has_state(b, pyatspi.STATE_SHOWING)]
    if len(buttons) != 4 or len(boxes) != 1:
        raise NotYet("floating buttons %r, close boxes %r" % ([b.name for b in buttons],
                                                             [b.name for b in boxes]))
    return frame, buttons, boxes[0]


def cmd_floating():
    frame, buttons, _ = poll(floating_parts)
    rows = len({extents(b)[1] for b in buttons})
    print("%d %d %d %d %d" % (extents(frame) + (rows,)))


def cmd_close_box():
    _, _, box = poll(floating_parts)
    print("%d %d" % centre(box))


def own_caption(caption):
    win = window(caption)
    bars = [c for c in children(win) if is_caption_bar(c, win)]
    if len(bars) != 1:
        raise NotYet("caption bars: %d" % len(bars))
    buttons = [b for b in walk(bars[0]) if b.getRole() in BUTTON_ROLES]
    if len(buttons) != 1 or buttons[0].name not in CLOSE_NAMES:
        raise NotYet("caption buttons %r" % [b.name for b in buttons])
    return win, bars[0], buttons[0]


def cmd_caption(caption):
    win, bar, close = poll(lambda: own_caption(caption))
    wx, wy, ww, wh = extents(win)
    cx, cy, cw, ch = extents(close)
    print("%d %d %d %d %d %d %d" % (ww, wh, extents(bar)[3], cx - wx, cy - wy, cw, ch))


def cmd_toolbar_box():
    print("%d %d %d %d" % poll(lambda: extents(toolbar())))


def cmd_menubar_box():
    print("%d %d %d %d" % poll(lambda: extents(first(window(MAIN_CAPTION),
                                                      pyatspi.ROLE_MENU_BAR))))


def cmd_view_box():
    print("%d %d %d %d" % poll(lambda: extents(first(window(MAIN_CAPTION), pyatspi.ROLE_LIST))))


COMMANDS = {
    "press": cmd_press,
    "press-in": cmd_press_in,
    "menu-item": cmd_menu_item,
    "set-edits": cmd_set_edits,
    "menu-checked": cmd_menu_checked,
    "no-menu": cmd_no_menu,
    "floating": cmd_floating,
    "close-box": cmd_close_box,
    "caption": cmd_caption,
    "toolbar-box": cmd_toolbar_box,
    "menubar-box": cmd_menubar_box,
    "view-box": cmd_view_box,
    "window": cmd_window,
    "gone": cmd_gone,
    "status": cmd_status,
    "pane": cmd_pane,
    "box": cmd_box,
    "toolbar": cmd_toolbar,
    "toolbar-showing": cmd_toolbar_showing,
    "grid": cmd_grid,
    "edits": cmd_edits,
    "view": cmd_view,
    "menu-open": cmd_menu_open,
    "view-focused": cmd_view_focused,
    "tree": cmd_tree,
}


def main(argv):
    if len(argv) < 2 or argv[1] not in COMMANDS:
        print(__doc__, file=sys.stderr)
        return 2
    COMMANDS[argv[1]](*argv[2:])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
