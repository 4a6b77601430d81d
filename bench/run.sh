#!/usr/bin/env bash
# Runs every benchmark and writes bench/REPORT.md: the embedded-asset sizes
# first, then each benchmark's own section. FUZZ_SECONDS sets how long each
# fuzz target runs here (longer than in `make test`).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR

manifest=$(find "$BUILD_DIR/shell" -name assets-manifest.tsv -print -quit)
if [ -z "$manifest" ]; then
  echo "No asset manifest under $BUILD_DIR/shell: build the shell first" >&2
  exit 1
fi

# The client build folder the shell embedded (a build folder may use its own).
dist_dir=$(sed -n 's/^TOMEWRIGHT_DIST_DIR:[A-Z]*=//p' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null)
dist_dir=${dist_dir:-dist}

status=0
run() { # name command...
  echo "=== $1"
  shift
  "$@" || { echo "=== FAILED"; status=1; }
}
run "shell start-up, memory and serving" bench/shell/run.sh 7
[ -x bench/service/run.sh ] && run "service load" bench/service/run.sh
[ -x bench/bot/run.sh ] && run "dice bot load" bench/bot/run.sh
run "fuzzers (${FUZZ_SECONDS:-120} s each)" tools/fuzz.sh "${FUZZ_SECONDS:-120}"

{
  node bench/asset-report.mjs "$manifest" "$dist_dir" || status=1
  for section in bench/shell-report.md bench/service-report.md bench/bot-report.md; do
    [ -f "$section" ] && { printf '\n'; cat "$section"; }
  done
} > bench/REPORT.md.new
mv bench/REPORT.md.new bench/REPORT.md
echo "Wrote bench/REPORT.md"
exit "$status"
