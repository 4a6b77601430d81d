#!/usr/bin/env bash
# Builds and runs the character-fetch load benchmark, writing bench/service-report.md.
# Exits non-zero when the figures miss the budget.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=${BUILD_DIR:-build}
SECONDS_TO_RUN=${SERVICE_BENCH_SECONDS:-10}
cmake --build "$BUILD_DIR" --target tomewright-bench-service tomewright-bench-pdf >/dev/null
report=bench/service-report.md
load=$(cut -d' ' -f1-3 /proc/loadavg)
set +e
figures=$("$BUILD_DIR/service/tomewright-bench-service" --connections 50 --seconds "$SECONDS_TO_RUN")
status=$?
pdf=$("$BUILD_DIR/service/tomewright-bench-pdf")
pdf_status=$?
((status == 0)) && status=$pdf_status
set -e
{
  echo "# Character fetch load"
  echo
  echo "Measured by \`bench/service/run.sh\` on this machine (2 cores): the service in-process with its usual"
  echo "2 network and 4 worker threads, the in-repo load generator (\`bench/bot/load_generator.cpp\`) on one more"
  echo "thread keeping 50 connections busy over loopback for ${SECONDS_TO_RUN} s after a 1 s warm-up. Each request is"
  echo "\`GET /frontend/characters/{id}.json\` with a bearer token, for one D&D 5 character."
  echo "Load average of the machine when the run started (other work included): ${load}."
  echo
  echo "$figures"
  echo
  echo "## Printed sheet"
  echo
  echo "A level-10 D&D 2024 wizard with 30 spells, 50 items and three notes, made into a US Letter PDF 40 times"
  echo "in a row after one warm-up (building the sheet from the record and drawing it), one thread."
  echo
  echo "| Document | Mean | 95th percentile | Budget | |"
  echo "|---|---|---|---|---|"
  echo "$pdf"
} > "$report"
cat "$report"
exit $status
