#!/usr/bin/env bash
# Builds the two Debian packages from a finished build: tomewright (the desktop
# app) and tomewright-service (the stand-in, for a group that hosts its own).
# They land in $BUILD_DIR/packages/. The version is the project's own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build_dir=${BUILD_DIR:-build}
[[ "$build_dir" = /* ]] || build_dir="$root/$build_dir"
dist_dir=$(sed -n 's/^TOMEWRIGHT_DIST_DIR:PATH=//p' "$build_dir/CMakeCache.txt")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
[[ -n "$version" && -n "$dist_dir" ]] || { echo "tools/package.sh: $build_dir is not a configured build" >&2; exit 1; }
for program in "$build_dir/shell/tomewright" "$build_dir/service/tomewright-service" "$dist_dir/index.html"; do
  [[ -e "$program" ]] || { echo "tools/package.sh: $program is missing; build first" >&2; exit 1; }
done
arch=$(dpkg --print-architecture)
out="$build_dir/packages"
work=$(mktemp -d "${TMPDIR:-/tmp}/tomewright-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
maintainer="The Tomewright developers <developers@tomewright.app>"
# The date of the newest commit, so that the same tree packs the same bytes.
epoch=$(git log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH=$epoch

# Copies a file with the mode Debian expects (0644, or 0755 with -x).
put() {
  local mode=0644
  if [[ $1 = -x ]]; then mode=0755; shift; fi
  install -D -m "$mode" "$1" "$2"
}

# Executables without their debug sections, as Debian ships them.
put_program() {
  install -D -m 0755 "$1" "$2"
  strip --remove-section=.comment --remove-section=.note --strip-unneeded "$2"
}

docs() {
  local package=$1 stage=$2
  put packaging/copyright "$stage/usr/share/doc/$package/copyright"
  {
    printf '%s (%s) unstable; urgency=medium\n\n' "$package" "$version"
    printf '  * Release %s, built from the project tree.\n\n' "$version"
    printf ' -- %s  %s\n' "$maintainer" "$(date -u -R -d "@$epoch")"
  } | gzip -9n >"$stage/usr/share/doc/$package/changelog.gz"
  chmod 0644 "$stage/usr/share/doc/$package/changelog.gz"
}

# Runtime dependencies as the binaries' own shared libraries say.
shlib_depends() {
  local scratch="$work/shlibs"
  mkdir -p "$scratch/debian"
  printf 'Source: tomewright\n\nPackage: tomewright\nArchitecture: any\n' >"$scratch/debian/control"
  (cd "$scratch" && dpkg-shlibdeps -O "$@" 2>/dev/null) | sed -n 's/^shlibs:Depends=//p'
}

control() {
  local package=$1 section=$2 stage=$3 depends=$4 synopsis=$5 description=$6 extra=${7:-}
  local size
  size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
  mkdir -p "$stage/DEBIAN"
  {
    printf 'Package: %s\nVersion: %s\nArchitecture: %s\nMaintainer: %s\n' "$package" "$version" "$arch" "$maintainer"
    printf 'Installed-Size: %s\nDepends: %s\n%sSection: %s\nPriority: optional\n' "$size" "$depends" "$extra" "$section"
    printf 'Homepage: https://tomewright.app/\nDescription: %s\n' "$synopsis"
    printf '%s\n' "$description" | fold -s -w 78 | sed 's/ *$//; s/^/ /'
  } >"$stage/DEBIAN/control"
}

build_deb() {
  local stage=$1 package=$2
  find "$stage" -type d -exec chmod 0755 {} +
  find "$stage" -exec touch -h -d "@$epoch" {} +
  dpkg-deb --root-owner-group -Zxz --build "$stage" "$out/${package}_${version}_${arch}.deb" >/dev/null
  echo "$out/${package}_${version}_${arch}.deb"
}

# --- tomewright: the desktop app ------------------------------------------------
app="$work/tomewright"
put_program "$build_dir/shell/tomewright" "$app/usr/bin/tomewright"
put packaging/tomewright/app.tomewright.tomewright.desktop "$app/usr/share/applications/app.tomewright.tomewright.desktop"
sed -e "s/@VERSION@/$version/" -e "s/@DATE@/$(date -u -d "@$epoch" +%F)/" \
  packaging/tomewright/app.tomewright.tomewright.metainfo.xml.in >"$work/metainfo.xml"
put "$work/metainfo.xml" "$app/usr/share/metainfo/app.tomewright.tomewright.metainfo.xml"
for icon in 32x32:32x32 128x128:128x128 128x128@2x:256x256; do
  put "icons/${icon%%:*}.png" "$app/usr/share/icons/hicolor/${icon#*:}/apps/app.tomewright.tomewright.png"
done
docs tomewright "$app"
control tomewright misc "$app" "$(shlib_depends -e"$app/usr/bin/tomewright")" \
  "character sheets for tabletop role-playing games" \
  "Tomewright keeps the characters you play in tabletop role-playing games on an online character service: nine game systems, a full sheet for each character, dice and checks rolled by the service's bot, and campaigns with a live feed of rolls. This is the desktop application, a window around the system web view." \
  "Recommends: xdg-utils, gnome-keyring | kwalletmanager
"
build_deb "$app" tomewright

# --- tomewright-service: the stand-in for self-hosting ---------------------------
service="$work/tomewright-service"
put_program "$build_dir/service/tomewright-service" "$service/usr/bin/tomewright-service"
share="$service/usr/share/tomewright-service"
mkdir -p "$share/web" "$share/data"
cp -R "$dist_dir/." "$share/web/"
cp -R service/data/. "$share/data/"
# The reference tables the client shows, which the service checks creation forms against.
(cd client/systems && find . -path '*reference*' -name '*.json' -print0) |
  while IFS= read -r -d '' table; do put "client/systems/$table" "$share/reference/$table"; done
find "$share" -type f -exec chmod 0644 {} +
put packaging/tomewright-service/tomewright-service.service "$service/lib/systemd/system/tomewright-service.service"
put packaging/tomewright-service/sysusers.conf "$service/usr/lib/sysusers.d/tomewright-service.conf"
put packaging/tomewright-service/tomewright-service.conf "$service/etc/tomewright-service/tomewright-service.conf"
chmod 0600 "$service/etc/tomewright-service/tomewright-service.conf"
docs tomewright-service "$service"
for script in postinst prerm postrm; do put -x "packaging/tomewright-service/$script" "$service/DEBIAN/$script"; done
control tomewright-service net "$service" "$(shlib_depends -e"$service/usr/bin/tomewright-service"), passwd" \
  "self-hosted character service for Tomewright" \
  "The character service the Tomewright app signs in to, for a group that wants to keep its characters and campaigns on its own network. It runs as a system service under its own user, keeps its state under /var/lib/tomewright-service and also serves the browser version of the app. It listens on loopback until /etc/tomewright-service/tomewright-service.conf says otherwise."
echo /etc/tomewright-service/tomewright-service.conf >"$service/DEBIAN/conffiles"
chmod 0644 "$service/DEBIAN/conffiles"
build_deb "$service" tomewright-service
