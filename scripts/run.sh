#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the game on its default local set-up.
# Extra arguments go to the game (for example --headless --frames 3 --screenshot out.png).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)"

exec build/bin/vess "$@"
