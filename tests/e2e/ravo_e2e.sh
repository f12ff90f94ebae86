#!/usr/bin/env bash
# Starts the real ravo under Xvfb with a window manager, inside a private D-Bus session with the
# accessibility bus, and uses it as a person with a screen reader would: keys and clicks go in
# with xdotool, and every text checked (captions, box texts, status panes, names and states of
# buttons, the boards of the result view) is read through AT-SPI by ravo_atspi.py. Screenshots
# are kept for the colours (the red path). They land in $RAVO_E2E_SHOTS (default: a temporary
# folder, removed at the end).
#
# With --wayland the program runs natively on Wayland instead, under a headless weston with a
# runtime folder and socket of its own. No keys can be typed there, so the same bus works it:
# buttons and menu items are pressed through their actions and the boxes filled through it.
set -euo pipefail

usage="usage: ravo_e2e.sh [--wayland] PATH-TO-RAVO PATH-TO-RAVO-SOLVE"
mode=x11
if [ "${1:-}" = "--wayland" ]; then mode=wayland; fi
ravo=${@: -2:1}
solve=${@: -1:1}
[ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)

# Everything below runs in a D-Bus session of its own, which ends with the script.
if [ -z "${RAVO_E2E_SESSION:-}" ]; then
  export RAVO_E2E_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
shots=${RAVO_E2E_SHOTS:-$work/shots}
mkdir -p "$shots"
pids=()

cleanup() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [ -z "${RAVO_E2E_SHOTS:-}" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  shot failure 2>/dev/null || true
  echo "--- accessible tree:" >&2
  atspi tree >&2 || true
  echo "--- ravo's standard error:" >&2
  cat "$work/stderr" >&2 || true
  exit 1
}

# The Python that has pyatspi (Debian's own, also where another python3 comes first in PATH).
python=""
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import pyatspi' 2>/dev/null; then python=$candidate; break; fi
done
[ -n "$python" ] || { echo "FAIL: no python3 with pyatspi (python3-pyatspi)" >&2; exit 1; }
atspi() { "$python" "$here/ravo_atspi.py" "$@"; }

# Waits until the file has a line; at most 10 s.
wait_file() {
  for _ in $(seq 100); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# ---- A display, a window manager and the accessibility bus of our own ---------------------
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
if [ "$mode" = x11 ]; then
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  pids+=($!)
  wait_file "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  # The window manager is ready once it names its check window on the root window.
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  for _ in $(seq 100); do wm_ready && break; sleep 0.1; done
  wm_ready || fail "openbox did not start"
  export QT_QPA_PLATFORM=xcb
else
  # The socket lives in the private runtime folder, under a name of this run's own.
  socket="ravo-e2e-$$"
  unset DISPLAY
  weston --backend=headless-backend.so --use-pixman --debug --no-config --idle-time=0 \
    --width=1024 --height=768 --socket="$socket" >"$work/weston.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(cat "$work/weston.log")"
  export WAYLAND_DISPLAY="$socket"
  export QT_QPA_PLATFORM=wayland
fi
"${RAVO_ATSPI_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
# libxkbcommon-x11 calls strndup on key names that are not NUL-terminated, which is correct
# but trips AddressSanitizer's strict string checks inside that library.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
  # Qt's Wayland platform and the libraries it loads (libwayland-client, a module unloaded
  # before the report) keep allocations for the life of the process; the program's own are
  # checked by the X11 run and the unit tests.
  if [ "$mode" = wayland ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
fi

# ---- Helpers ------------------------------------------------------------------------------
# The X window with the exact name (the window manager's focus needs it); prints its id.
x_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}
focus() { xdotool windowfocus --sync "$1"; }
shot() {
  if [ "$mode" = x11 ]; then
    import -window root "$shots/$1.png"
  else
    (cd "$shots" && timeout 10 weston-screenshooter >/dev/null 2>&1 &&
      mv "$(ls -t wayland-screenshot-*.png | head -n1)" "$1.png") || true
  fi
}
# A shot of a screen that has stopped changing (the compositor fades the screen in when it
# starts): two shots in a row alike, the last kept under NAME.
steady_shot() {
  local previous=""
  for _ in $(seq 20); do
    shot "$1"
    if [ -n "$previous" ] && cmp -s "$previous" "$shots/$1.png"; then return 0; fi
    previous="$work/steady.png"
    cp "$shots/$1.png" "$previous" 2>/dev/null || previous=""
    sleep 0.2
  done
}
# Red pixels in a screenshot (anti-aliased red digits count too).
red_pixels() {
  convert "$shots/$1.png" -fuzz 30% -fill black +opaque "rgb(255,0,0)" -fill white \
    -opaque "rgb(255,0,0)" -format "%[fx:round(mean*w*h)]" info:
}
# What the view should read for each board: ravo-solve's lines turned into the view's words,
# and the item's state (selected where the board is on the path).
expected_boards() {
  "$solve" "$1" | tail -n +2 | "$python" -c '
import sys
mode = sys.argv[1]
for line in sys.stdin:
    depth, index, _state, on_path, *cells = line.split()
    if mode == "result" and on_path != "1":
        continue
    words = ["空格" if c == "0" else c for c in cells]
    rows = "，".join(" ".join(words[r * 3:r * 3 + 3]) for r in range(3))
    where = "在路径上" if on_path == "1" else "不在路径上"
    state = "selected" if on_path == "1" else ""
    print("深度 %s，序号 %s，%s：%s|%s" % (depth, index, where, rows, state))
' "$2"
}
# Checks the view's name, items and their states against the expected boards.
check_view() {
  local name=$1 mode=$2 board=$3 count
  expected_boards "$board" "$mode" >"$work/expected-$mode"
  count=$(wc -l <"$work/expected-$mode")
  atspi view "$name" "$count" >"$work/view-$mode" || fail "the view does not read $name"
  diff -u "$work/expected-$mode" "$work/view-$mode" >&2 ||
    fail "the $name view reads other boards than ravo-solve prints"
}

caption="A*算法求解 - 8数码问题 A*算法演示 1.0"
box="8数码问题_A*算法"
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/8数码问题 A*算法 演示程序 1.0.ini"
# The program ends within 10 s with status 0 and leaves its settings file.
ended_cleanly() {
  for _ in $(seq 100); do
    kill -0 "$ravo_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$ravo_pid" 2>/dev/null && fail "$1 did not end the program"
  wait "$ravo_pid" || fail "ravo ended with status $?"
  [ -f "$settings" ] || fail "no settings file after the exit"
}
toolbar_expected() {
  printf '%s\n' "push button|简单运算|开始一个新运算|" "push button|仅查看结果|查看走步序列|" \
    "push button|查看搜索树|查看搜索树|checked,pressed" "push button|关于|关于|"
}

# ---- Wayland: the whole road through the bus ------------------------------------------------
# The window with the caption draws its own frame with one button, its close box, and nothing
# else draws around it: SHOT (taken here, again while the window may still be painting) against
# REFERENCE, a screen without the window.
own_caption() {
  local caption=$1 shot=$2 reference=$3 numbers
  numbers=$(atspi caption "$caption") || fail "$caption has no caption bar of its own"
  for _ in $(seq 20); do
    shot "$shot"
    "$python" "$here/own_caption.py" "$shots/$shot.png" "$shots/$reference.png" $numbers \
      >"$work/own-caption" 2>&1 && return 0
  done
  fail "the frame of $caption: $(cat "$work/own-caption")"
}
# A press or a menu item that opens a modal dialog or box answers once it has closed: those go
# on in the background while the next steps work the dialog.
presses=()
press() { atspi press "$@" & presses+=($!); }
menu_item() { atspi menu-item "$@" & presses+=($!); }
# Fills both boards of the advanced dialog (the values after TEXT), presses OK, and closes the
# box that answers, which says TEXT.
advanced_ok() {
  atspi set-edits "高级输入对话框" "${@:2}" || fail "no edit boxes"
  press "高级输入对话框" 确定
  atspi box "$box" "$1" || fail "no box saying $1"
  atspi press "$box" 确定 || fail "no button in the box"
}
if [ "$mode" = wayland ]; then
  "$ravo" 2>"$work/stderr" &
  ravo_pid=$!
  pids+=("$ravo_pid")
  atspi window "$caption" || fail "the main window did not appear on the accessibility bus"
  atspi status "就绪" || fail "the status pane does not read 就绪"
  atspi view "搜索树" 0 >/dev/null || fail "the empty view is not an empty search tree"
  atspi toolbar >"$work/toolbar" || fail "no toolbar"
  diff -u <(toolbar_expected) "$work/toolbar" >&2 || fail "toolbar names or states"
  steady_shot wayland-main

  # The simple dialog from its toolbar button: slide tile 8, OK, the "搜索完成" box.
  press "$caption" 简单运算
  atspi window "运算初值与结果" || fail "the New button opened no dialog"
  own_caption "运算初值与结果" wayland-dialog wayland-main
  atspi press-in "运算初值与结果" 初值 8 || fail "no tile 8 to press"
  atspi grid "运算初值与结果" 初值 >"$work/grid-after" || fail "the grid went away"
  [ "$(cut -d'|' -f2 "$work/grid-after" | tr '\n' ' ')" = "1 2 3 4 5 6 7 空格 8 " ] ||
    fail "pressing 8 did not slide it: $(cat "$work/grid-after")"
  press "运算初值与结果" OK
  atspi box "$box" '搜索完成\n恭喜恭喜找到结果' || fail "no 搜索完成 box"
  shot wayland-box
  box_caption=$(atspi caption "$box") || fail "the box has no caption bar of its own"
  atspi press "$box" 确定 || fail "no button in the box"
  atspi gone "$box" || fail "the box did not close"
  shot wayland-box-gone
  "$python" "$here/own_caption.py" "$shots/wayland-box.png" "$shots/wayland-box-gone.png" \
    $box_caption >&2 || fail "the frame of the box"
  start="1 2 3/4 5 6/7 0 8"
  check_view "搜索树" tree "$start"
  atspi press "$caption" 仅查看结果 || fail "no result button"
  check_view "移动序列" result "$start"
  atspi press "$caption" 查看搜索树 || fail "no tree button"
  check_view "搜索树" tree "$start"

  # The complex dialog from its menu item: a board without a blank is refused and the dialog
  # stays; then a board equal to its goal is found at once.
  menu_item 复杂运算
  atspi window "高级输入对话框" || fail "the menu item opened no dialog"
  advanced_ok '对不起\n没有空白位' 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9
  atspi gone "$box" || fail "the box did not close"
  atspi window "高级输入对话框" || fail "the dialog closed"
  advanced_ok '搜索完成\n恭喜恭喜找到结果' 1 2 3 4 5 6 7 8 0 1 2 3 4 5 6 7 8 0
  atspi gone "高级输入对话框" || fail "the dialog stayed after OK"
  check_view "搜索树" tree "1 2 3/4 5 6/7 8 0"

  # The About box from its toolbar button.
  press "$caption" 关于
  atspi window "关于" || fail "the About button opened no box"
  atspi press "关于" 确定 || fail "no OK in the About box"
  atspi gone "关于" || fail "the About box did not close"

  # View > Toolbar hides and shows the toolbar.
  atspi menu-item 工具栏
  atspi toolbar-showing no || fail "View > Toolbar did not hide the toolbar"
  atspi menu-item 工具栏
  atspi toolbar-showing yes || fail "View > Toolbar did not show the toolbar again"

  # File > Exit ends the program cleanly.
  menu_item 退出
  ended_cleanly "Exit"
  for pid in "${presses[@]}"; do wait "$pid" || true; done
  echo "e2e (Wayland): all steps passed"
  exit 0
fi

# ---- Start: the caption, "就绪", an empty view, the toolbar -------------------------------
"$ravo" 2>"$work/stderr" &
ravo_pid=$!
pids+=("$ravo_pid")
atspi window "$caption" || fail "the main window did not appear on the accessibility bus"
main=$(x_window "A\*算法求解 - 8数码问题 A\*算法演示 1.0") || fail "no X window for the frame"
atspi status "就绪" || fail "the status pane does not read 就绪"
atspi view "搜索树" 0 >/dev/null || fail "the empty view is not an empty search tree"
focus "$main"
atspi view-focused || fail "the view does not take the keyboard focus"
atspi toolbar >"$work/toolbar" || fail "no toolbar"
diff -u <(toolbar_expected) "$work/toolbar" >&2 || fail "toolbar names or states"
shot main

# ---- Caps Lock shows "大写" in its pane while the lock is on ---------------------------------
focus "$main"
xdotool key Caps_Lock
atspi pane "大写" on || fail "Caps Lock showed nothing"
xdotool key Caps_Lock
atspi pane "大写" off || fail "the Caps pane stayed"

# ---- Ctrl+N: the grids read as radio buttons; slide a tile; OK; the "搜索完成" box ----------
focus "$main"
xdotool key ctrl+n
atspi window "运算初值与结果" || fail "Ctrl+N opened no dialog"
simple=$(x_window "运算初值与结果") || fail "no X window for the simple dialog"
for group in 初值 结果; do
  atspi grid "运算初值与结果" "$group" >"$work/grid-$group" || fail "no grid named $group"
  [ "$(cut -d'|' -f1-3 "$work/grid-$group" | tr '\n' ' ')" = \
    "radio button|1| radio button|2| radio button|3| radio button|4| radio button|5| radio button|6| radio button|7| radio button|8| radio button|空格|checked,pressed " ] ||
    fail "grid $group: $(cat "$work/grid-$group")"
done
shot simple-before
# Tile 8 of the start board sits left of the blank: a click on it slides it.
read -r x y < <(grep '^radio button|8|' "$work/grid-初值" | cut -d'|' -f4)
xdotool mousemove --sync "$x" "$y" click 1
atspi grid "运算初值与结果" 初值 >"$work/grid-after" || fail "the grid went away"
[ "$(cut -d'|' -f2 "$work/grid-after" | tr '\n' ' ')" = "1 2 3 4 5 6 7 空格 8 " ] ||
  fail "the click did not slide tile 8: $(cat "$work/grid-after")"
grep -q '^radio button|空格|checked,pressed|' "$work/grid-after" || fail "the new blank is not pressed"
focus "$simple"
xdotool key Return
atspi box "$box" '搜索完成\n恭喜恭喜找到结果' || fail "no 搜索完成 box"
found=$(x_window "8数码问题_A\*算法") || fail "no X window for the box"
shot box
focus "$found"
xdotool key Return
atspi gone "$box" || fail "the box did not close"
shot tree
# The empty window's only red is in the toolbar's images.
baseline=$(red_pixels main)
[ "$(red_pixels tree)" -gt $((baseline + 100)) ] || fail "no red path in the search tree"

# ---- The whole result read out: the tree, then the move sequence, then the tree again -------
start="1 2 3/4 5 6/7 0 8"
check_view "搜索树" tree "$start"
focus "$main"
xdotool key ctrl+r
check_view "移动序列" result "$start"
atspi toolbar | grep -x 'push button|仅查看结果|查看走步序列|checked,pressed' >/dev/null ||
  fail "仅查看结果 is not pressed after Ctrl+R"
shot result
[ "$(red_pixels result)" -lt "$(red_pixels tree)" ] || fail "Ctrl+R still shows the red tree"
xdotool key ctrl+t
check_view "搜索树" tree "$start"
atspi toolbar | grep -x 'push button|查看搜索树|查看搜索树|checked,pressed' >/dev/null ||
  fail "查看搜索树 is not pressed after Ctrl+T"

# ---- The complex dialog names its boxes, refuses a board without a blank and stays open -------
focus "$main"
xdotool key ctrl+alt+shift+space
atspi window "高级输入对话框" || fail "Ctrl+Alt+Shift+Space opened no dialog"
advanced=$(x_window "高级输入对话框") || fail "no X window for the advanced dialog"
atspi edits "高级输入对话框" >"$work/edits" || fail "the edit boxes are not there"
grep -qx "初状态 第1行第2列" "$work/edits" || fail "edit names: $(cat "$work/edits")"
grep -qx "末状态 第3行第3列" "$work/edits" || fail "edit names: $(cat "$work/edits")"
focus "$advanced"
for digit in 1 2 3 4 5 6 7 8 9; do
  xdotool key ctrl+a
  xdotool type "$digit"
  xdotool key Tab
done
xdotool key --repeat 9 Tab
xdotool key space
atspi box "$box" '对不起\n没有空白位' || fail "no box for the missing blank"
noblank=$(x_window "8数码问题_A\*算法") || fail "no X window for the box"
focus "$noblank"
xdotool key Return
atspi gone "$box" || fail "the box did not close"
atspi window "高级输入对话框" || fail "the dialog closed"
focus "$advanced"
xdotool key Escape
atspi gone "高级输入对话框" || fail "Esc did not close the dialog"

# ---- F1: the About box -----------------------------------------------------------------------
focus "$main"
xdotool key F1
atspi window "关于" || fail "F1 opened no About box"
about=$(x_window "关于") || fail "no X window for the About box"
focus "$about"
xdotool key Return
atspi gone "关于" || fail "the About box did not close"

# ---- A right click on the bars opens no menu --------------------------------------------------
read -r bx by bw bh < <(atspi toolbar-box) || fail "no toolbar"
xdotool mousemove $((bx + bw - 10)) $((by + bh / 2)) click 3
atspi no-menu || fail "a right click on the toolbar opened a menu"
read -r mx my mw mh < <(atspi menubar-box) || fail "no menu bar"
xdotool mousemove $((mx + mw - 10)) $((my + mh / 2)) click 3
atspi no-menu || fail "a right click on the menu bar opened a menu"

# ---- The view gets the keyboard back whichever way a menu closed -----------------------------
for way in "alt+v Escape" "alt+v alt" "alt Escape" "alt+v r"; do
  read -r open close <<<"$way"
  focus "$main"
  xdotool key "$open"
  if [ "$open" = alt+v ]; then atspi menu-open || fail "Alt+V opened no menu"; fi
  xdotool key "$close"
  atspi view-focused || fail "the view did not get the keyboard back after $open, $close"
done
xdotool key ctrl+t

# ---- The toolbar floats in a frame of its own, wraps its buttons and docks again -------------
# A drag of the mouse in steps, as a hand makes it.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.2
  for i in 1 2 3 4 5 6; do
    xdotool mousemove $(($1 + ($3 - $1) * i / 6)) $(($2 + ($4 - $2) * i / 6))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
}
float_toolbar() {
  read -r bx by bw bh < <(atspi toolbar-box) || fail "no toolbar"
  # The gripper: the dotted strip at the bar's start.
  drag $((bx + 6)) $((by + bh / 2)) $((bx + 350)) $((by + 250))
  atspi floating >/dev/null || fail "the toolbar did not float"
}
float_toolbar
read -r fx fy fw fh rows < <(atspi floating)
[ "$rows" = 1 ] || fail "floating, the buttons stand in $rows rows"
atspi toolbar-showing no || fail "the docked toolbar still shows"
drag $((fx + fw - 1)) $((fy + fh / 2)) $((fx + fw / 2)) $((fy + fh / 2))
sleep 0.3
read -r fx fy fw2 fh2 rows < <(atspi floating)
[ "$rows" -gt 1 ] && [ "$fh2" -gt "$fh" ] && [ "$fw2" -lt "$fw" ] ||
  fail "narrowed by its border, the frame is $fw2 x $fh2 with $rows rows of buttons"
shot floating
xdotool mousemove $((fx + 12)) $((fy + 8)) click --repeat 2 --delay 80 1
atspi gone 工具栏 || fail "the floating frame stayed after a double click on its caption"
atspi toolbar-showing yes || fail "the double click did not dock the toolbar"
float_toolbar
# Let go near the bottom of the screen, the frame stays wholly on it.
read -r fx fy fw fh rows < <(atspi floating)
drag $((fx + 12)) $((fy + 8)) 600 760
sleep 0.3
read -r fx fy fw fh rows < <(atspi floating)
[ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1024 ] && [ $((fy + fh)) -le 768 ] ||
  fail "let go near the bottom of the screen, the frame is at $fx $fy, $fw x $fh"
shot floating-edge
read -r cx cy < <(atspi close-box) || fail "no close box"
xdotool mousemove "$cx" "$cy" click 1
atspi gone 工具栏 || fail "the close box did not hide the floating frame"
focus "$main"
xdotool key alt+v
atspi menu-open || fail "Alt+V opened no menu"
atspi menu-checked 工具栏 no || fail "View > Toolbar keeps its mark with the toolbar closed"
xdotool key Return
atspi floating >/dev/null || fail "View > Toolbar did not show the floating toolbar again"
read -r fx fy fw fh rows < <(atspi floating)
read -r vx vy vw vh < <(atspi view-box) || fail "no view"
drag $((fx + 12)) $((fy + 8)) $((vx + 2)) $((vy + vh / 2))
atspi gone 工具栏 || fail "dragged to the left side, the toolbar kept floating"
atspi toolbar-showing yes || fail "dragged to the left side, the toolbar does not show"
read -r bx by bw bh < <(atspi toolbar-box)
[ "$bh" -gt "$bw" ] && [ "$bx" -le "$vx" ] || fail "not docked at the left: $bx $by $bw x $bh"
# Docked, dragged by its gripper and let go over the drop zone of another side, it docks there
# at once, without a floating frame.
read -r vx vy vw vh < <(atspi view-box) || fail "no view"
drag $((bx + bw / 2)) $((by + 6)) $((vx + vw / 2)) $((vy + 2))
sleep 0.5
atspi gone 工具栏 || fail "let go over the top's drop zone, the toolbar floats"
atspi toolbar-showing yes || fail "let go over the top's drop zone, the toolbar does not show"
read -r bx by bw bh < <(atspi toolbar-box)
read -r vx vy vw vh < <(atspi view-box) || fail "no view"
[ "$bw" -gt "$bh" ] && [ "$by" -le "$vy" ] || fail "not docked at the top: $bx $by $bw x $bh"

# ---- View > Toolbar hides and shows the toolbar ----------------------------------------------
focus "$main"
xdotool key alt+v
atspi menu-open || fail "Alt+V opened no menu"
xdotool key Return
atspi toolbar-showing no || fail "View > Toolbar did not hide the toolbar"
focus "$main"
xdotool key alt+v
atspi menu-open || fail "Alt+V opened no menu"
xdotool key Return
atspi toolbar-showing yes || fail "View > Toolbar did not show the toolbar again"

# ---- Alt+X quits; the settings file exists ----------------------------------------------------
focus "$main"
xdotool key alt+x
ended_cleanly "Alt+X"
echo "e2e: all steps passed"
