#!/usr/bin/env bash
# Builds the program twice, with AddressSanitizer and UndefinedBehaviorSanitizer (build-monkey) and as a
# Release build (build-monkey-release), and lets the monkey play with both at once for the given seconds,
# each on its own virtual X screen in its own D-Bus session: the sanitizer run fails on a crash, a sanitizer
# report, a hang or a wrong figure; the memory run on the same and on memory that keeps growing.
#
#   tests/monkey/run.sh [seconds (300)] [seed (20261213)]
#
# The logs (every action, and what it hit) are build-monkey/monkey-<seed>.log and
# build-monkey-release/monkey-<seed>.log; the program's standard error beside them (.stderr).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-300}
seed=${2:-20261213}
case $seconds in ''|*[!0-9]*) echo "monkey: seconds must be a whole number: $seconds" >&2; exit 2 ;; esac

build() { # dir cmake-args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DBRISVANE_TESTS=OFF -DBRISVANE_BENCH=OFF "$@" >/dev/null
  cmake --build "$dir" -j "${JOBS:-$(nproc)}"
  # Installed into the build folder, the program finds its help documents as on a user's machine.
  cmake --install "$dir" --prefix "$PWD/$dir/stage" >/dev/null
}
echo "== Building the program with sanitizers (build-monkey) and for release (build-monkey-release)"
build build-monkey -DBRISVANE_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
build build-monkey-release -DCMAKE_BUILD_TYPE=Release

echo "== The monkey plays for $seconds s with seed $seed: under the sanitizers and, at the same time, watching memory"
replay="./dev monkey $seconds $seed"
pids=()
for run in sanitizers:build-monkey memory:build-monkey-release; do
  phase=${run%%:*}
  dir=${run#*:}
  dbus-run-session -- /usr/bin/python3 tests/monkey/monkey.py --program "$dir/stage/bin/brisvane" \
    --phase "$phase" --seconds "$seconds" --seed "$seed" --log "$dir/monkey-$seed.log" --replay "$replay" \
    > "$dir/monkey-$seed.out" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
for dir in build-monkey build-monkey-release; do
  grep -v 'Failed to set fd limit' "$dir/monkey-$seed.out" || true
done
if [ "$status" -ne 0 ]; then
  echo "monkey: FAILED with seed $seed (logs: build-monkey/monkey-$seed.log, build-monkey-release/monkey-$seed.log)" >&2
  echo "monkey: replay: $replay" >&2
  exit 1
fi
echo "monkey: passed with seed $seed"
