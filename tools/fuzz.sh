#!/usr/bin/env bash
# Builds every libFuzzer target with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in a build folder of its own and runs each for the
# given number of seconds, starting from its committed seeds.
#   tools/fuzz.sh [seconds]            (default 30)
# FUZZ_BUILD_DIR overrides the folder (default build/fuzz). Exits non-zero when
# a target fails to build or finds a crash; the crashing input is kept.
set -euo pipefail
exec </dev/null
seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="${FUZZ_BUILD_DIR:-$root/build/fuzz}"

# target name | seed folder | dictionary (optional)
targets=(
  "asset-path|shell/tests/fuzz/asset-path-seeds|"
  "bridge-message|shell/tests/fuzz/bridge-message-seeds|"
  "bot-command|service/tests/bot_fuzz_seeds|service/tests/bot_fuzz.dict"
  "multipart|service/tests/multipart_fuzz_seeds|"
  "json_body|service/tests/json_body_fuzz_seeds|"
)

names=()
for entry in "${targets[@]}"; do names+=("tomewright-fuzz-${entry%%|*}"); done

mkdir -p "$build_dir"
if ! { cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTOMEWRIGHT_FUZZ=ON &&
       cmake --build "$build_dir" -j2 --target "${names[@]}"; } >"$build_dir/fuzz-build.log" 2>&1; then
  tail -n 40 "$build_dir/fuzz-build.log"
  echo "=== building the fuzz targets with clang: FAILED"
  exit 1
fi

failed=0
for entry in "${targets[@]}"; do
  IFS='|' read -r name seeds dictionary <<<"$entry"
  binary=$(find "$build_dir" -name "tomewright-fuzz-$name" -type f -perm -u+x -print -quit)
  # New inputs go to a scratch corpus; the committed seeds stay as they are.
  corpus=$(mktemp -d "${TMPDIR:-/tmp}/tomewright-fuzz-$name.XXXXXX")
  artifacts="$build_dir/fuzz-artifacts/$name/"
  mkdir -p "$artifacts"
  options=(-max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="$artifacts" -print_final_stats=1)
  [ -n "$dictionary" ] && options+=(-dict="$root/$dictionary")
  echo "=== fuzzing $name for ${seconds}s"
  if ! "$binary" "${options[@]}" "$corpus" "$root/$seeds" >"$build_dir/fuzz-$name.log" 2>&1; then
    echo "=== $name: FAILED (crash input under $artifacts)"
    tail -n 40 "$build_dir/fuzz-$name.log"
    failed=1
  else
    grep -E '^stat::number_of_executed_units' "$build_dir/fuzz-$name.log" || true
    echo "=== $name: no failure"
  fi
  rm -rf "$corpus"
done
exit "$failed"
