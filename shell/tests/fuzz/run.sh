#!/usr/bin/env bash
# Builds the shell's fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in a build folder of their own and runs each
# for the given number of seconds (default 30), starting from its seeds.
#   shell/tests/fuzz/run.sh [seconds]
# FUZZ_BUILD_DIR overrides the folder (default build/fuzz-shell).
set -euo pipefail
exec </dev/null
seconds="${1:-30}"
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build_dir="${FUZZ_BUILD_DIR:-$root/build/fuzz-shell}"
fuzz_dir="$root/shell/tests/fuzz"

mkdir -p "$build_dir"
if ! { cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ &&
       cmake --build "$build_dir" -j2 --target tomewright-fuzz-asset-path tomewright-fuzz-bridge-message; } \
     >"$build_dir/fuzz-build.log" 2>&1; then
  tail -n 40 "$build_dir/fuzz-build.log"
  echo "=== building the fuzz targets with clang: FAILED"
  exit 1
fi

failed=0
for target in asset-path bridge-message; do
  binary="$build_dir/shell/tests/tomewright-fuzz-$target"
  # New inputs go to a scratch corpus; the committed seeds stay as they are.
  corpus="$(mktemp -d "${TMPDIR:-/tmp}/tomewright-fuzz-$target.XXXXXX")"
  artifacts="$build_dir/fuzz-artifacts/$target/"
  mkdir -p "$artifacts"
  echo "=== fuzzing $target for ${seconds}s"
  if ! "$binary" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$artifacts" -print_final_stats=1 "$corpus" "$fuzz_dir/$target-seeds" \
      >"$build_dir/fuzz-$target.log" 2>&1; then
    echo "=== $target: FAILED (crash input under $artifacts)"
    tail -n 40 "$build_dir/fuzz-$target.log"
    failed=1
  else
    grep -E '^stat::number_of_executed_units' "$build_dir/fuzz-$target.log" || true
    echo "=== $target: no failure"
  fi
  rm -rf "$corpus"
done
exit "$failed"
