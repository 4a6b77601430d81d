#!/usr/bin/env bash
# Builds both Debian packages and checks them as a user's machine would see them:
# lintian finds no error, the desktop entry, AppStream data and systemd unit
# validate, and each program runs from a root the package was unpacked into, so
# that a file the package forgot fails here rather than on an installed machine.
set -euo pipefail
exec </dev/null
cd "$(dirname "$0")/../.."
build_dir=${BUILD_DIR:-build}

work=$(mktemp -d "${TMPDIR:-/tmp}/tomewright-package-test.XXXXXX")
service_pid=
cleanup() {
  if [[ -n "$service_pid" ]]; then
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

mapfile -t debs < <(tools/package.sh)
((${#debs[@]} == 2)) || { echo "expected two packages, got: ${debs[*]}" >&2; exit 1; }
printf 'built %s\n' "${debs[@]##*/}"

echo '--- lintian (errors fail)'
lintian --fail-on error --tag-display-limit 0 "${debs[@]}" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "${debs[@]}" >/dev/null 2>&1

root="$work/root"
for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$root"; done
for folder in web data reference; do
  [[ -d "$root/usr/share/tomewright-service/$folder" ]] || { echo "the service package has no $folder folder" >&2; exit 1; }
done

echo '--- desktop entry, AppStream data, systemd unit'
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
if command -v systemd-analyze >/dev/null 2>&1; then
  # The unit names the installed path; verify a copy that points into the unpacked root.
  sed "s|/usr/bin/tomewright-service|$root/usr/bin/tomewright-service|" \
    "$root/lib/systemd/system/tomewright-service.service" >"$work/tomewright-service.service"
  systemd-analyze verify "$work/tomewright-service.service"
  echo 'systemd unit verified'
fi

echo '--- the service from the unpacked root'
# Nothing may point it back at the source tree: only its own share folder is used.
env -u TOMEWRIGHT_SERVICE_DATA_DIR -u TOMEWRIGHT_CLIENT_REFERENCE_DIR \
  "$root/usr/bin/tomewright-service" --listen 127.0.0.1:0 --data "$work/state" \
  --web-root "$root/usr/share/tomewright-service/web" >"$work/service.log" 2>&1 &
service_pid=$!
address=
for _ in $(seq 100); do
  address=$(sed -n 's/^listening on \(http:[^ ]*\).*/\1/p' "$work/service.log")
  [[ -n "$address" ]] && break
  kill -0 "$service_pid" 2>/dev/null || { cat "$work/service.log" >&2; exit 1; }
  sleep 0.1
done
[[ -n "$address" ]] || { echo 'the packaged service did not start' >&2; cat "$work/service.log" >&2; exit 1; }
version=$(dpkg-deb -f "${debs[0]}" Version)
TOMEWRIGHT_PACKAGED_SERVICE=$address TOMEWRIGHT_VERSION=$version node --test tests/package/service-answers.mjs

echo '--- the desktop app from the unpacked root'
TOMEWRIGHT_SHELL_BINARY="$root/usr/bin/tomewright" tests/shell/run.sh tests/package/app-opens.mjs
