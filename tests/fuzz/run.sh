#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz (CMake, BRISVANE_FUZZ=ON) and runs each of them for
# the given seconds (60): the number text, the flow model, the orifice and the load-unit arithmetic. Prints
# per target the inputs run, the size of its corpus and its findings; fails when any target found one.
#
#   tests/fuzz/run.sh [seconds] [target...]
#
# A target's corpus grows in build-fuzz/corpus/<target> from run to run. A finding is kept as
# build-fuzz/findings/<target>/crash-… (or leak-, timeout-, oom-); `build-fuzz/<target> <file>` runs it again.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
out=build-fuzz
all=(fuzz_number_text fuzz_flow_model fuzz_orifice fuzz_load_units)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")

cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DBRISVANE_FUZZ=ON -DBRISVANE_TESTS=OFF \
  -DBRISVANE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" -j "${JOBS:-$(nproc)}" --target "${targets[@]}"

# Texts the number-text target starts from: its first byte picks the separators (odd: decimal comma).
mkdir -p "$out/corpus/fuzz_number_text"
for seed in "1" "0" ",5" "1e999" "-0" "  2,5  " "1,2,3" "12345678901234567890"; do
  printf '\x01%s' "$seed" > "$out/corpus/fuzz_number_text/seed-$(echo "$seed" | md5sum | cut -c1-8)"
done

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
summary=()
failed=0
for t in "${targets[@]}"; do
  corpus="$out/corpus/$t"
  findings="$out/findings/$t"
  log="$out/$t.log"
  mkdir -p "$corpus"
  rm -rf "$findings"
  mkdir -p "$findings"
  echo "== $t for $seconds s (log: $log)"
  status=0
  "$out/$t" -max_total_time="$seconds" -max_len=512 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" > "$log" 2>&1 || status=$?
  runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
  [ -n "$runs" ] || runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)
  found=$(find "$findings" -type f | wc -l)
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed=1
    grep -E -m 5 'property broken|ERROR: |runtime error|SUMMARY' "$log" | sed 's/^/   /' || true
    find "$findings" -type f | sed 's/^/   finding: /'
  fi
  summary+=("$(printf '%-18s %12s runs  %6s corpus inputs  %s findings' "$t" "${runs:-?}" \
    "$(find "$corpus" -type f | wc -l)" "$found")")
done
echo "== Fuzzing, $seconds s per target"
printf '%s\n' "${summary[@]}"
if [ "$failed" -ne 0 ]; then
  echo "fuzz: a target found an input that breaks the program (see the findings and logs above)" >&2
  exit 1
fi
