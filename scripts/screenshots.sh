#!/usr/bin/env bash
# Takes the screenshots the package ships, from the real program: ravo under Xvfb with a
# window manager, driven with keys as a person would. Writes into OUT-FOLDER:
#   main-window.png       the window with the search tree of "1 2 3/5 7 6/4 0 8" (path in red)
#   advanced-dialog.png   the advanced input dialog with that start board typed in
#   result-view.png       the window showing only the move sequence
# Usage: screenshots.sh OUT-FOLDER PATH-TO-RAVO
set -euo pipefail

out=${1:?usage: screenshots.sh OUT-FOLDER PATH-TO-RAVO}
ravo=${2:?usage: screenshots.sh OUT-FOLDER PATH-TO-RAVO}
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "screenshots: $*" >&2
  cat "$work/stderr" >&2 2>/dev/null || true
  exit 1
}

x_window() { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }
focus() { xdotool windowfocus --sync "$1"; }
# A window with its frame, once its contents have been drawn.
shot() {
  sleep 0.5
  import -window "$1" -frame "$out/$2.png"
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
# Xvfb writes its display number once it is ready; at most 10 s.
timeout 10 bash -c 'until [ -s "$1" ]; do sleep 0.1; done' _ "$work/display" ||
  fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in $(seq 100); do wm_ready && break; sleep 0.1; done
wm_ready || fail "openbox did not start"

"$ravo" 2>"$work/stderr" &
pids+=($!)
main=$(x_window "A\*算法求解 - .*") || fail "no main window"
xdotool windowsize --sync "$main" 760 560 || true

# The advanced dialog: the start board typed in, the goal left as it is.
focus "$main"
xdotool key ctrl+alt+shift+space
advanced=$(x_window "高级输入对话框") || fail "no advanced dialog"
focus "$advanced"
for digit in 1 2 3 5 7 6 4 0 8; do
  xdotool key ctrl+a
  xdotool type "$digit"
  xdotool key Tab
done
shot "$advanced" advanced-dialog
xdotool key --repeat 9 Tab
xdotool key space
box=$(x_window "8数码问题_A\*算法") || fail "no outcome box"
focus "$box"
xdotool key Return
sleep 0.5

focus "$main"
shot "$main" main-window
xdotool key ctrl+r
shot "$main" result-view
xdotool key alt+x
wait "${pids[-1]}" 2>/dev/null || true
for name in main-window advanced-dialog result-view; do
  [ -s "$out/$name.png" ] || fail "no $name.png"
done
