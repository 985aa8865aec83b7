#!/usr/bin/env bash
# Draws the README's pictures again from headless runs of the game against the local server, each
# on a new device: the world map a returning player starts on, and a kingdom's scene being played.
# They land in docs/images/. Run it after a change to what those screens show.
set -euo pipefail
cd "$(dirname "$0")/.."
for name in map scene; do
  ./scripts/run.sh --new-players returning --headless --storage-dir "$(mktemp -d)" \
    --script scripts/readme/$name.script
done
# A script's shots are written where the game runs, the repository's root.
mkdir -p docs/images
mv world-map.png scene.png docs/images/
