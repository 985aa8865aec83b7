#!/usr/bin/env bash
# Installs what is missing, builds what it runs and starts the game on its default local set-up:
# a generated world served by the local game server on a loopback port.
# Extra arguments go to the game (for example --headless --frames 3 --screenshot out.png, or
# --debug-overlay for the debug overlay with its keys: the backquote opens its console); a first
# argument --tracking goes to the server, which then serves tracking (its lines are in
# GET /__control/records). The server's new players have played nothing (the intro, the welcome and
# the tutorial come first); a leading --new-players returning makes them start with the first
# tutorial played (features: the first tutorial played, no feature tutorial; new: the default). The game's language is the system's (LANG), for example
# LANG=fr_FR.UTF-8 scripts/run.sh --headless --frames 1500 --screenshot out.png for the French map.
# A headless scene run: scripts/run.sh --headless --script FILE plays FILE (the lines of the UI
# gallery's scripts and `console LINE`, for example `console scene theater_scene1` and then
# `console scene_end`) once the start-up has ended, and prints "scene NAME finished: total N" last;
# FILE is taken from the repository's root. The game shows warnings and errors only; --verbose
# brings back every trace level. For a new device each run, add --storage-dir "$(mktemp -d)".
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
# Only the three programs it starts: the tests and the other tools are the test command's to build.
cmake --build build -j "$(nproc)" --target vess vess-gameserver vess-contentgen

content=build/content
run=build/run
# Generate the world when it is missing or older than the generator that writes it.
if [ ! -f "$content/server/manifest.json" ] || [ build/bin/vess-contentgen -nt "$content/server/manifest.json" ]; then
  build/bin/vess-contentgen --out "$content"
fi

server_args=()
# Leading server options, in any order: --tracking, and --new-players MODE (new, returning or features).
while [ $# -gt 0 ]; do
  case "$1" in
    --tracking)
      server_args+=(--tracking)
      shift
      ;;
    --new-players)
      if [ $# -lt 2 ]; then
        echo "run: --new-players needs a mode (new, returning or features)" >&2
        exit 2
      fi
      server_args+=(--new-players "$2")
      shift 2
      ;;
    *)
      break
      ;;
  esac
done

mkdir -p "$run/data"
log="$run/gameserver.log"
: >"$log"
# --script-clock: a headless script run plays faster than the wall clock, the server following its dates.
build/bin/vess-gameserver --port 0 --data-dir "$run/data" --content-dir "$content" --script-clock ${server_args[@]+"${server_args[@]}"} >"$log" 2>&1 &
server=$!
stop_server() {
  if kill -0 "$server" 2>/dev/null; then
    kill -TERM "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
}
trap stop_server EXIT INT TERM

base=""
for _ in $(seq 1 100); do
  base=$(sed -n 's|^listening on \(http://localhost:[0-9]*/\)$|\1|p' "$log" | head -n 1)
  [ -n "$base" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "run: the local game server did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$base" ]; then
  echo "run: the local game server did not report its port" >&2
  exit 1
fi

# The application folder: the packaged files of the generated world and the pages address.
rm -rf "$run/app"
mkdir -p "$run/app"
cp -R "$content/app/." "$run/app/"
printf '%s\n' "$base" >"$run/app/base_config_url.txt"

status=0
build/bin/vess --app-dir "$run/app" "$@" || status=$?
exit "$status"
