#!/usr/bin/env bash
# Starts the two regional stand-in services and opens the desktop window against
# them; without a display it serves the browser build and waits.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
data_root="${XDG_DATA_HOME:-$HOME/.local/share}/tomewright-service"
log_dir=$(mktemp -d)

pids=()
stop_services() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$log_dir"
}
trap stop_services EXIT
# Ctrl-C is the normal way to stop: end quietly after stopping the services.
trap 'exit 0' INT TERM

start_service() { # region address
  local region=$1 address=$2
  mkdir -p "$data_root/$region"
  "$BUILD_DIR/service/tomewright-service" --listen "$address" --data "$data_root/$region" --web-root dist \
    >"$log_dir/$region.out" 2>"$log_dir/$region.err" &
  pids+=($!)
  for _ in $(seq 100); do
    if grep -q '^listening on ' "$log_dir/$region.out"; then
      echo "$region region: $(head -n1 "$log_dir/$region.out") (data in $data_root/$region)"
      return 0
    fi
    if ! kill -0 "${pids[-1]}" 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "The $region stand-in service did not start:" >&2
  cat "$log_dir/$region.err" >&2
  exit 1
}

start_service eu 127.0.0.1:8765
start_service ru 127.0.0.1:8766

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "$BUILD_DIR/shell/tomewright"
else
  echo "No display found, so the desktop window cannot open."
  echo "The same client is served to a browser at http://127.0.0.1:8765/ (EU region) and http://127.0.0.1:8766/ (RU region)."
  echo "Press Ctrl-C to stop."
  wait "${pids[0]}"
fi
