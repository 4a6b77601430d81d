#!/usr/bin/env bash
# Runs the benchmarks and writes bench/REPORT.md.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
manifest=$(find "$BUILD_DIR/shell" -name assets-manifest.tsv -print -quit)
if [ -z "$manifest" ]; then
  echo "No asset manifest under $BUILD_DIR/shell: build the shell first" >&2
  exit 1
fi
node bench/asset-report.mjs "$manifest" > bench/REPORT.md
echo "Wrote bench/REPORT.md"
