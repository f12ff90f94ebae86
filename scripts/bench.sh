#!/usr/bin/env bash
# Builds and runs every benchmark: the engine, the sweep, the replay page, the drawing,
# start-up under Xvfb, the engine in WebAssembly under node, and the page that solves a typed
# board in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
bash scripts/build.sh

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"

build/bench/engine_bench
build/bench/core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
build/bench/sweep_bench
build/bench/replay_page_bench
build/bench/settings_bench
QT_QPA_PLATFORM=offscreen build/bench/draw_bench
xvfb-run -a build/bench/startup_bench
if [ -f build/web/RavoEngine.js ]; then node bench/wasm_engine_bench.js build/web/RavoEngine.js; fi
build/bench/search_steps_page_bench
if [ -f build/web/RavoEngine.js ] && command -v chromium >/dev/null; then
  python3 bench/page_input_bench.py build/tools/ravo-solve "$(command -v chromium)"
fi
