#!/usr/bin/env bash
# Builds and runs the dice-bot load benchmark, writing bench/bot-report.md.
# Exits non-zero when the figures miss the budget.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=${BUILD_DIR:-build}
SECONDS_TO_RUN=${BOT_BENCH_SECONDS:-10}
cmake --build "$BUILD_DIR" --target tomewright-bench-bot >/dev/null
report=bench/bot-report.md
load=$(cut -d' ' -f1-3 /proc/loadavg)
set +e
figures=$("$BUILD_DIR/service/tomewright-bench-bot" --connections 50 --seconds "$SECONDS_TO_RUN")
status=$?
set -e
{
  echo "# Dice bot load"
  echo
  echo "Measured by \`bench/bot/run.sh\` on this machine (2 cores): the service in-process with its usual"
  echo "2 network and 4 worker threads, an in-repo load generator on one more thread (\`bench/bot/load_generator.cpp\`)"
  echo "keeping 50 connections busy over loopback for ${SECONDS_TO_RUN} s after a 1 s warm-up. Each request is"
  echo "\`POST /frontend/bots/characters/{id}.json\` with three commands for one D&D character:"
  echo "\`/check attr str --adv 1 --bonus 3\`, \`/check skill \"acrobatics\" --bonus 5\`, \`/roll d8 d8 3\`."
  echo "Load average of the machine when the run started (other work included): ${load}."
  echo
  echo "$figures"
} > "$report"
cat "$report"
exit $status
