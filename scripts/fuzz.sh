#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, default
# 60), starting from the seed corpus in fuzz/corpus. New inputs go to a temporary folder, so
# the repository's corpus stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DRAVO_FUZZ=ON -DRAVO_BUILD_TESTS=OFF \
  -DRAVO_BUILD_BENCH=OFF -DRAVO_WASM=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=(board_parser dialog_integer engine ravo_options solve_options settings_reader)
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="detect_leaks=1"
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  echo "fuzzing $t for ${seconds}s"
  # The option and settings targets print usage, help and warnings by design: libFuzzer keeps
  # its own report and closes the target's standard output and error.
  quiet=()
  case "$t" in ravo_options|solve_options|settings_reader) quiet=(-close_fd_mask=3) ;; esac
  build-fuzz/fuzz/fuzz_$t -max_total_time="$seconds" -print_final_stats=1 "${quiet[@]}" \
    -artifact_prefix="$work/$t-" "$work/$t" "fuzz/corpus/$t" 2>&1 | tail -n 12
  # A crash leaves an artifact; tail would hide libFuzzer's exit status.
  if compgen -G "$work/$t-*" > /dev/null; then
    echo "fuzz target $t found a failing input:" >&2
    ls "$work/$t-"* >&2
    exit 1
  fi
done
echo "fuzzing: no failures"
