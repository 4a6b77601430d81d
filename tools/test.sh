#!/usr/bin/env bash
# Runs every suite, prints each runner's own summary, and ends non-zero when any failed.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
export CI=${CI:-}

passed=()
failed=()
failed_logs=()
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Each suite's output goes to a log. A suite that passes shows only the end of it,
# where its runner sums up, so that a green run fits on a screen or two; a suite
# that fails shows its whole log, and the final summary repeats how it ended.
suite() {
  local name=$1
  shift
  printf '\n=== %s\n' "$name"
  local log="$logs/${#passed[@]}-${#failed[@]}.log"
  local started=$SECONDS
  if "$@" >"$log" 2>&1; then
    passed+=("$name")
    grep -v '^\s*$' "$log" | tail -n "${SUMMARY_LINES:-6}"
    printf '=== %s: passed in %d s\n' "$name" $((SECONDS - started))
  else
    failed+=("$name")
    cat "$log"
    printf '=== %s: FAILED after %d s\n' "$name" $((SECONDS - started))
    failed_logs+=("$log")
  fi
}

suite "client type check and lint" bash -c \
  'npx --no-install tsc --noEmit -p tsconfig.json && npx --no-install biome check --error-on-warnings .'
suite "native tests (CTest)" ctest --test-dir "$BUILD_DIR" --output-on-failure -j2
suite "client unit tests (Vitest)" npx --no-install vitest run
suite "end-to-end tests (Playwright)" npx --no-install playwright test
suite "desktop window tests" tests/shell/run.sh
suite "fuzzers (10 s each)" tools/fuzz.sh 10
suite "Debian packages" tests/package/run.sh

for i in "${!failed[@]}"; do
  printf '\n=== how "%s" ended\n' "${failed[$i]}"
  tail -n 40 "${failed_logs[$i]}"
done

printf '\n=== summary\n'
for s in "${passed[@]}"; do printf '  passed: %s\n' "$s"; done
for s in "${failed[@]}"; do printf '  FAILED: %s\n' "$s"; done
printf 'Suites: %d passed, %d failed\n' "${#passed[@]}" "${#failed[@]}"
((${#failed[@]} == 0))
