#!/usr/bin/env bash
# How the real ravo ends when it is not quit from its menu: the X server going away under it
# ends it with one line and status 1, and SIGTERM closes it as its quit command does (status 0,
# the recent-file list written).
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: process_end.sh PATH-TO-RAVO" >&2; exit 2; }
ravo=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- ravo's standard error:" >&2
  cat "$work/stderr" >&2 || true
  exit 1
}

export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# libxkbcommon-x11 calls strndup on key names that are not NUL-terminated, which is correct
# but trips AddressSanitizer's strict string checks inside that library.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
fi

# A display of its own; sets xvfb and DISPLAY.
start_display() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  pids+=("$xvfb")
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}

# Starts ravo with the arguments and waits for its window; sets ravo_pid.
start_ravo() {
  "$ravo" "$@" 2>"$work/stderr" &
  ravo_pid=$!
  pids+=("$ravo_pid")
  timeout 20 xdotool search --sync --onlyvisible --pid "$ravo_pid" >/dev/null ||
    fail "the window of ravo did not show"
}

# ---- The display goes away -------------------------------------------------------------
start_display
start_ravo
kill -KILL "$xvfb"
wait "$xvfb" 2>/dev/null || true
status=0
timeout 20 tail --pid="$ravo_pid" -f /dev/null || fail "ravo went on without its display"
wait "$ravo_pid" || status=$?
[ "$status" -eq 1 ] || fail "status $status after the display went away (1 expected)"
lines=$(grep -c '' "$work/stderr" || true)
[ "$lines" -eq 1 ] || fail "$lines lines on standard error (one expected)"
echo "display gone: status 1, one line: $(cat "$work/stderr")"

# ---- SIGTERM ---------------------------------------------------------------------------
start_display
touch "$work/board.txt"
start_ravo "$work/board.txt"
kill -TERM "$ravo_pid"
status=0
timeout 20 tail --pid="$ravo_pid" -f /dev/null || fail "ravo went on after SIGTERM"
wait "$ravo_pid" || status=$?
[ "$status" -eq 0 ] || fail "status $status after SIGTERM (0 expected)"
grep -rqs "$work/board.txt" "$XDG_CONFIG_HOME" || fail "the recent-file list was not written"
echo "SIGTERM: status 0, the recent-file list written"
