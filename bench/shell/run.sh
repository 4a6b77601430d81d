#!/usr/bin/env bash
# The shell's A/B benchmark: builds the bare WebKitGTK window, the shell around
# a one-script page and the serving benchmark, runs them under a private Xvfb
# and writes bench/shell-report.md. Stops only the processes it started.
#   bench/shell/run.sh [runs]    (at least 7)
set -euo pipefail
exec </dev/null
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
build_dir="${BUILD_DIR:-build}"
[[ "$build_dir" = /* ]] || build_dir="$root/$build_dir"
runs="${1:-7}"

cmake --build "$build_dir" -j2 --target tomewright tomewright-bench-bare-window tomewright-bench-shell \
  tomewright-bench-serve >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/tomewright-shell-bench.XXXXXX")"
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
# No keyring or session bus is wanted here: both programs get the same bare session.
unset DBUS_SESSION_BUS_ADDRESS

node bench/shell/measure.mjs --runs "$runs" --out bench/shell-report.md \
  --bare "$build_dir/shell/tomewright-bench-bare-window" \
  --shell "$build_dir/shell/tomewright-bench-shell" \
  --client-shell "$build_dir/shell/tomewright" \
  --serve "$build_dir/shell/tomewright-bench-serve"
# The report is checked by the repository's formatter like any other file.
npx --no-install biome format --write bench/shell-report.md >/dev/null 2>&1 || true
echo "Wrote bench/shell-report.md"
