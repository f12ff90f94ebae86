#!/usr/bin/env bash
# Starts the real ravo under Xvfb and uses it as a person would: keys, clicks, screenshots.
# Window captions are read with xdotool; the texts of message boxes and of the status bar's
# message pane come from the program's UI log (RAVO_UI_LOG). Screenshots land in
# $RAVO_E2E_SHOTS (default: a temporary folder, removed at the end).
set -euo pipefail

ravo=${1:?usage: ravo_e2e.sh PATH-TO-RAVO}
work=$(mktemp -d)
shots=${RAVO_E2E_SHOTS:-$work/shots}
mkdir -p "$shots"
xvfb_pid=""
ravo_pid=""

cleanup() {
  [ -n "$ravo_pid" ] && kill "$ravo_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ -z "${RAVO_E2E_SHOTS:-}" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- UI log:" >&2
  cat "$work/ui.log" >&2 || true
  exit 1
}

# ---- A display of our own ----------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export RAVO_UI_LOG="$work/ui.log"
# libxkbcommon-x11 calls strndup on key names that are not NUL-terminated, which is correct
# but trips AddressSanitizer's strict string checks inside that library.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
fi
: >"$RAVO_UI_LOG"

# ---- Helpers ------------------------------------------------------------------------------
# Waits until a window with the exact name is mapped; prints its id.
wait_window() {
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}
# Waits until no window with the exact name is visible.
wait_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window '$1' did not close"
}
focus() { xdotool windowfocus --sync "$1"; }
# Waits until the UI log holds the line.
wait_log() {
  for _ in $(seq 100); do
    grep -qxF "$1" "$RAVO_UI_LOG" && return 0
    sleep 0.1
  done
  fail "the UI log never showed: $1"
}
shot() { import -window root "$shots/$1.png"; }
# Whether two images have the same pixels (the files differ in their time stamps anyway).
same_pixels() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }
# Red pixels in a screenshot (anti-aliased red digits count too).
red_pixels() {
  convert "$shots/$1.png" -fuzz 30% -fill black +opaque "rgb(255,0,0)" -fill white \
    -opaque "rgb(255,0,0)" -format "%[fx:round(mean*w*h)]" info:
}
# Yellow pixels (the question mark of the About button).
yellow_pixels() {
  convert "$shots/$1.png" -fill black +opaque "rgb(255,255,0)" -fill white \
    -opaque "rgb(255,255,0)" -format "%[fx:round(mean*w*h)]" info:
}

caption="A\*算法求解 - 8数码问题 A\*算法演示 1.0"
box="8数码问题_A\*算法"

# ---- Start: the caption, "就绪", no dialog ------------------------------------------------
"$ravo" 2>"$work/stderr" &
ravo_pid=$!
main=$(wait_window "$caption") || fail "the main window did not appear"
[ "$(xdotool getwindowname "$main")" = "A*算法求解 - 8数码问题 A*算法演示 1.0" ] ||
  fail "caption: $(xdotool getwindowname "$main")"
wait_log "status: 就绪"
shot main

# ---- Caps Lock shows "大写" in its pane while the lock is on ---------------------------------
eval "$(xdotool getwindowgeometry --shell "$main")"
status_strip() { convert "$shots/$1.png" -crop "${WIDTH}x24+${X}+$((Y + HEIGHT - 24))" +repage \
  "$shots/$1-status.png"; }
focus "$main"
xdotool key Caps_Lock
sleep 0.3
shot caps-on
xdotool key Caps_Lock
sleep 0.3
shot caps-off
status_strip main && status_strip caps-on && status_strip caps-off
same_pixels "$shots/main-status.png" "$shots/caps-on-status.png" && fail "Caps Lock showed nothing"
same_pixels "$shots/main-status.png" "$shots/caps-off-status.png" || fail "the Caps pane stayed"

# ---- Ctrl+N: slide a tile, OK, the "搜索完成" box --------------------------------------------
focus "$main"
xdotool key ctrl+n
simple=$(wait_window "运算初值与结果") || fail "Ctrl+N opened no dialog"
shot simple-before
# The start board's tile 8 sits left of the blank: a click slides it.
eval "$(xdotool getwindowgeometry --shell "$simple")"
xdotool mousemove --sync $((X + 100)) $((Y + 117)) click 1
shot simple
same_pixels "$shots/simple-before.png" "$shots/simple.png" && fail "the click moved no tile"
focus "$simple"
xdotool key Return
wait_log "messagebox: 8数码问题_A*算法 | 搜索完成\n恭喜恭喜找到结果"
found=$(wait_window "$box") || fail "no outcome box"
focus "$found"
xdotool key Return
wait_gone "$box"
shot tree
# The empty window's only red is in the toolbar's images.
baseline=$(red_pixels main)
[ "$(red_pixels tree)" -gt $((baseline + 100)) ] || fail "no red path in the search tree"

# ---- Ctrl+R and Ctrl+T switch the drawing ---------------------------------------------------
focus "$main"
xdotool key ctrl+r
sleep 0.3
shot result
# The move sequence alone is drawn in black: only the tree marks the path in red.
[ "$(red_pixels result)" -lt "$(red_pixels tree)" ] || fail "Ctrl+R still shows the red tree"
same_pixels "$shots/tree.png" "$shots/result.png" && fail "Ctrl+R changed nothing"
xdotool key ctrl+t
sleep 0.3
shot tree-again
same_pixels "$shots/result.png" "$shots/tree-again.png" && fail "Ctrl+T changed nothing"
[ "$(red_pixels tree-again)" -gt $((baseline + 100)) ] || fail "Ctrl+T did not bring the tree back"

# ---- The complex dialog refuses a board without a blank and stays open ---------------------
focus "$main"
xdotool key ctrl+alt+shift+space
advanced=$(wait_window "高级输入对话框") || fail "Ctrl+Alt+Shift+Space opened no dialog"
focus "$advanced"
for digit in 1 2 3 4 5 6 7 8 9; do
  xdotool key ctrl+a
  xdotool type "$digit"
  xdotool key Tab
done
xdotool key --repeat 9 Tab
shot advanced
xdotool key space
wait_log "messagebox: 8数码问题_A*算法 | 对不起\n没有空白位"
noblank=$(wait_window "$box") || fail "no box for the missing blank"
focus "$noblank"
xdotool key Return
wait_gone "$box"
xdotool search --onlyvisible --name "^高级输入对话框\$" >/dev/null || fail "the dialog closed"
focus "$advanced"
xdotool key Escape
wait_gone "高级输入对话框"

# ---- F1: the About box -----------------------------------------------------------------------
focus "$main"
xdotool key F1
about=$(wait_window "关于") || fail "F1 opened no About box"
shot about
focus "$about"
xdotool key Return
wait_gone "关于"

# ---- View > Toolbar hides and shows the toolbar ----------------------------------------------
shot with-toolbar
[ "$(yellow_pixels with-toolbar)" -gt 5 ] || fail "the toolbar's About button is not visible"
focus "$main"
xdotool key alt+v
sleep 0.3
xdotool key Return
sleep 0.3
shot without-toolbar
[ "$(yellow_pixels without-toolbar)" -eq 0 ] || fail "View > Toolbar did not hide the toolbar"
focus "$main"
xdotool key alt+v
sleep 0.3
xdotool key Return
sleep 0.3
shot toolbar-back
[ "$(yellow_pixels toolbar-back)" -gt 5 ] || fail "View > Toolbar did not show the toolbar again"

# ---- Alt+X quits; the settings file exists ----------------------------------------------------
focus "$main"
xdotool key alt+x
for _ in $(seq 100); do
  kill -0 "$ravo_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$ravo_pid" 2>/dev/null && fail "Alt+X did not end the program"
wait "$ravo_pid" || fail "ravo ended with status $?"
ravo_pid=""
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/8数码问题 A*算法 演示程序 1.0.ini"
[ -f "$settings" ] || fail "no settings file after the exit"
echo "e2e: all steps passed"
