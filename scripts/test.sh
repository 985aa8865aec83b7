#!/usr/bin/env bash
# Installs what is missing, builds everything (the tests and every tool) and runs every test through
# CTest.
# With CI=true it also turns warnings into errors, runs the tests of the platform layer again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and gives each fuzz target a short run; one clang
# tree holds both (scripts/fuzz.sh), built after the main tests: built beside them it doubled the
# tests' phase and pushed the fixtures that still wait on the wall clock past their limits.
# With --under-load the tests run beside busy processes, twice the machine's cores, as on a machine
# where other builds run: a test whose result depends on the machine's speed shows itself there.
# Each phase's wall time is printed at its end.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

jobs=$(nproc)

under_load=false
for arg in "$@"; do
  case "$arg" in
    --under-load) under_load=true ;;
    *) echo "usage: scripts/test.sh [--under-load]" >&2; exit 2 ;;
  esac
done

phase_start=$SECONDS
phase_done() { echo "== $1 took $((SECONDS - phase_start)) s"; phase_start=$SECONDS; }

bash scripts/setup.sh

ci=${CI:-false}
werror=OFF
unity=()
if [ "$ci" = "true" ]; then
  werror=ON
  # A clean clone's build compiles in batches (half the CPU time); a developer's build folder keeps
  # what it was configured with, file by file unless asked.
  unity=(-DVESS_UNITY_BUILD=ON)
fi

cmake -S . -B build -G Ninja -DVESS_WERROR=$werror "${unity[@]}" >/dev/null
cmake --build build -j "$jobs"
phase_done build

# A virtual X server for the tests that need a real window; they skip themselves without one.
xvfb_pid=""
fuzz_pid=""
test_tmp=""
hog_pids=()
stop_hogs() {
  for pid in ${hog_pids[@]+"${hog_pids[@]}"}; do kill "$pid" 2>/dev/null || true; done
  hog_pids=()
}
cleanup() {
  stop_hogs
  [ -n "$fuzz_pid" ] && kill "$fuzz_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$test_tmp" ] && rm -rf "$test_tmp" || true
}
trap cleanup EXIT
if [ "$under_load" = "true" ]; then
  echo "== under load: $((2 * jobs)) busy processes beside the tests"
  for _ in $(seq 1 $((2 * jobs))); do
    bash -c 'while :; do :; done' &
    hog_pids+=($!)
  done
fi
if command -v Xvfb >/dev/null 2>&1 && [ -z "${VESS_TEST_DISPLAY:-}" ]; then
  for n in $(seq 90 120); do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
      xvfb_pid=$!
      for _ in $(seq 1 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
      export VESS_TEST_DISPLAY=":$n"
      break
    fi
  done
fi

# The tests' temporary folders in memory: most end-to-end tests copy a generated world of a couple of
# thousand files into one, and a disk mounted with online discard took seconds to delete each copy,
# longer than the test itself. The build stays on disk, where it needs the memory.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  test_tmp=$(mktemp -d /dev/shm/vess-tests.XXXXXX)
  export TMPDIR=$test_tmp
fi

export SDL_AUDIODRIVER=dummy
# Mesa's software rasteriser starts a thread per core in every test process; with a test per core
# that is cores squared threads, and the real-time waits of the end-to-end tests ran out.
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
phase_done tests

if [ "$ci" = "true" ]; then
  echo "== sanitizer and fuzz tree"
  # Only the platform layer's test programs: they are what faces hostile input and raw memory. The
  # tests that run the whole vess program (the game above the platform layer, most of the build)
  # run in the main pass; building the game again under the sanitizers only for them was most of
  # this pass's time.
  FUZZ_JOBS=$jobs bash scripts/fuzz.sh --build-only --with-platform-tests
  phase_done "sanitizer and fuzz build"

  # The fuzz runs take a fixed time each; beside them, at a lower priority, the sanitizer tests take
  # the cores first, and the runs have most of the machine after the first seconds, when one long
  # test is left.
  echo "== sanitizer tests (platform layer) beside the fuzz smoke runs"
  nice -n 10 bash scripts/fuzz.sh --run-only "${FUZZ_SECONDS:-30}" &
  fuzz_pid=$!
  program_tests='^platform_desktop_tests\.(VessProgramTest|VessScriptTest|VessWindowTest|ScriptOnServer)\.'
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp \
    ctest --test-dir build/fuzz --output-on-failure -j "$jobs" --timeout 600 -R '^platform_' -E "$program_tests" -LE render
  # The GL tests load Mesa's driver, which leaks and is unloaded at exit, so its leaks cannot even
  # be attributed: they run with every check but the leak check.
  ASAN_OPTIONS=detect_leaks=0 \
    ctest --test-dir build/fuzz --output-on-failure -j "$jobs" --timeout 600 -R '^platform_' -E "$program_tests" -L render
  stop_hogs
  wait "$fuzz_pid"
  fuzz_pid=""
  phase_done "sanitizer tests and fuzz smoke runs"
fi
