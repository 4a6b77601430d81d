#!/usr/bin/env bash
# Installs whatever the build, the programs and the test suites need and is not
# on this machine yet: Debian packages first, then the npm packages of the lock file.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # native toolchain
  cmake ninja-build g++ clang pkg-config
  # shell
  libgtk-3-dev libwebkit2gtk-4.1-dev libsecret-1-dev
  # both programs
  libbrotli-dev nlohmann-json3-dev
  # service
  libboost1.81-dev libsqlite3-dev libsodium-dev libcairo2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev fonts-dejavu-core
  # notes are Markdown rendered on the service
  libcmark-dev
  # the catalogue generator and its checks
  python3
  # native tests and benchmarks (the printed sheets are read back with poppler's tools)
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
  # browser and desktop-window tests
  chromium webkit2gtk-driver xvfb xauth openbox x11-utils dbus gnome-keyring
  # the window tests' drag-and-drop source moves the pointer with XTest
  libxtst-dev
  # the Debian packages and their checks
  dpkg-dev lintian desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  missing+=(nodejs npm)
fi

if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  echo "Installing Debian packages: ${missing[*]}"
  # A fresh machine may have empty or stale package lists: update only when the
  # first attempt cannot find something.
  if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    "${sudo[@]}" apt-get update
    "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi

# npm ci wipes node_modules, so run it only when the lock file changed since the last install.
stamp=node_modules/.tomewright-lock
if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp"; then
  echo "Installing npm packages from package-lock.json"
  npm ci --no-audit --no-fund
  cp package-lock.json "$stamp"
fi
