#!/usr/bin/env bash
# Builds the number-text fuzz target with clang's libFuzzer and runs it for the given seconds (60).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
out=build-fuzz
mkdir -p "$out/corpus"
clang++-14 -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -I. \
  $(pkg-config --cflags Qt6Core) platform/number_text.cpp tests/fuzz/fuzz_number_text.cpp \
  $(pkg-config --libs Qt6Core) -o "$out/fuzz_number_text"
for seed in "1" "0" ",5" "1e999" "-0" "  2,5  " "1,2,3" "12345678901234567890"; do
  printf '\x01%s' "$seed" > "$out/corpus/seed-$(echo "$seed" | md5sum | cut -c1-8)"
done
"$out/fuzz_number_text" -max_total_time="$seconds" -max_len=512 "$out/corpus"
