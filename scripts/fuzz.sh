#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds (default
# 30) from its corpus in fuzz/corpus/<name>/. Crashers land in build/fuzz/crashers/.
# With --build-only it builds the targets and runs nothing; with --with-platform-tests it also builds
# the platform layer's test programs, which share the tree's sanitizers (CI runs them there); with
# --run-only it runs the targets as they were last built.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
run_only=false
platform_tests=false
seconds=30
for arg in "$@"; do
  case "$arg" in
    --build-only) build_only=true ;;
    --with-platform-tests) platform_tests=true ;;
    --run-only) run_only=true ;;
    [0-9]*) seconds=$arg ;;
    *) echo "usage: scripts/fuzz.sh [SECONDS] [--build-only | --run-only] [--with-platform-tests]" >&2; exit 2 ;;
  esac
done
jobs=${FUZZ_JOBS:-$(nproc)}

# One tree for the fuzz targets and the platform layer's sanitizer tests: AddressSanitizer and
# UndefinedBehaviorSanitizer, the first undefined behaviour ending the program (a fuzz target's too,
# so that it counts as a crash), in batches, at -O1 with line tables, as fuzzing builds usually are
# (the reports keep their lines; runs of seconds gain little from -O2, which takes longer to
# compile). Only what the fuzz targets reach of the game is compiled (CMakeLists.txt).
targets=$(cd fuzz && ls *.cpp 2>/dev/null | sed 's/\.cpp$//' || true)
[ -n "$targets" ] || { echo "no fuzz targets"; exit 0; }
if [ "$run_only" = "false" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESS_FUZZ=ON \
    -DVESS_SANITIZE=ON -DVESS_BUILD_TESTS=ON -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DVESS_UNITY_BUILD=ON >/dev/null
  build_targets=$(printf 'fuzz_%s ' $targets)
  if [ "$platform_tests" = "true" ]; then
    build_targets="$build_targets $(cmake --build build/fuzz --target help | sed -n 's/^\(platform_[a-z]*_tests\):.*/\1/p')"
  fi
  cmake --build build/fuzz -j "$jobs" --target $build_targets
fi
[ "$build_only" = "true" ] && exit 0

mkdir -p build/fuzz/crashers
pids=()
for t in $targets; do
  corpus=build/fuzz/corpus/$t
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds=("fuzz/corpus/$t")
  ( ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 build/fuzz/bin/fuzz_$t -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=256 \
      -artifact_prefix=build/fuzz/crashers/$t- "$corpus" "${seeds[@]}" >build/fuzz/$t.log 2>&1 \
      && echo "fuzz $t: ok ($(grep -a -o 'Done [0-9]* runs' build/fuzz/$t.log || true))" ) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { status=1; }
done
if [ $status -ne 0 ]; then
  echo "a fuzz target failed; see build/fuzz/*.log"; tail -n 40 build/fuzz/*.log; exit 1
fi
