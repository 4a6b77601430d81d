#!/usr/bin/env bash
# Runs the shell window tests: starts Xvfb (a free display), openbox, a
# Secret Service (gnome-keyring on a private D-Bus session, with a fresh
# keyring unlocked by a test password) and WebKitWebDriver (a free port), runs
# `node --test tests/shell/` (or the test files given as arguments), and stops
# only the processes it started. Needs build/shell/tomewright and the drag
# source build/shell/tests/tomewright-drag-file (BUILD_DIR picks another build).
set -euo pipefail
exec </dev/null

root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
build_dir="${BUILD_DIR:-build}"
[[ "$build_dir" = /* ]] || build_dir="$root/$build_dir"
# TOMEWRIGHT_SHELL_BINARY runs another copy, such as the one unpacked from its package.
binary="${TOMEWRIGHT_SHELL_BINARY:-$build_dir/shell/tomewright}"

# Everything below talks to its own session bus, never the user's.
if [[ -z "${TOMEWRIGHT_PRIVATE_BUS:-}" ]]; then
  export TOMEWRIGHT_PRIVATE_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi
drag_tool="$build_dir/shell/tests/tomewright-drag-file"
for program in "$binary" "$drag_tool"; do
  if [[ ! -x "$program" ]]; then
    echo "tests/shell/run.sh: $program is missing; build the tomewright and tomewright-drag-file targets first" >&2
    exit 1
  fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/tomewright-shell-tests.XXXXXX")"
pids=()
# The shell's data (settings file, keyring, web view caches) lives in the
# temporary folder, so every run starts fresh and leaves nothing behind.
mkdir -p "$work/data" "$work/cache" "$work/config" "$work/runtime" "$work/bin"
chmod 700 "$work/runtime"
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
# A stand-in for the desktop's default handler that records what it is given.
export TOMEWRIGHT_OPENED_FILE="$work/opened"
cat >"$work/bin/xdg-open" <<'DOUBLE'
#!/bin/sh
printf '%s\n' "$*" >>"$TOMEWRIGHT_OPENED_FILE"
DOUBLE
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
cleanup() {
  local pid
  # The shell itself, if a failed test left it running under the driver.
  if [[ -s "$work/exit-status.pid" ]]; then pids+=("$(cat "$work/exit-status.pid")"); fi
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid="${pids[i]}"
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# An aborting shell (the no-display case) must not leave core files around.
ulimit -c 0

wait_until() {  # wait_until SECONDS WHAT COMMAND...
  local seconds="$1" what="$2"
  shift 2
  for _ in $(seq $((seconds * 10))); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "tests/shell/run.sh: timed out waiting for $what" >&2
  return 1
}

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_until 60 "Xvfb" test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_until 60 "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

# A fresh login keyring, created and unlocked with a password known only here.
printf '%s' "tomewright-test-keyring" |
  gnome-keyring-daemon --foreground --unlock --components=secrets >"$work/keyring.env" 2>"$work/keyring.log" &
pids+=($!)
wait_until 60 "the Secret Service" sh -c 'dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q "boolean true"'

port="$(node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); })')"
export TOMEWRIGHT_BINARY="$binary"
export TOMEWRIGHT_DRAG_TOOL="$drag_tool"
export TOMEWRIGHT_LAUNCHER="$root/tests/shell/launch-shell.sh"
export TOMEWRIGHT_EXIT_STATUS_FILE="$work/exit-status"
export TOMEWRIGHT_WEBDRIVER_URL="http://127.0.0.1:$port"
/usr/bin/WebKitWebDriver --port="$port" >"$work/webdriver.log" 2>&1 &
pids+=($!)
wait_until 60 "WebKitWebDriver" node -e \
  'fetch(process.argv[1] + "/status", { signal: AbortSignal.timeout(1000) }).then((r) => process.exit(r.ok ? 0 : 1), () => process.exit(1))' \
  "$TOMEWRIGHT_WEBDRIVER_URL"

status=0
node --test --test-concurrency=1 "${@:-tests/shell/}" || status=$?
if ((status != 0)); then
  echo "--- WebKitWebDriver log ---" >&2
  tail -n 40 "$work/webdriver.log" >&2 || true
fi
exit "$status"
