#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
bash scripts/build.sh
if [ -x build/app/ravo ]; then
  exec build/app/ravo "$@"
fi
exec build/tools/ravo-solve --help
