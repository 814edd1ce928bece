#!/bin/sh
# Installs the Debian packages the build needs; does nothing when all are present.
# FUZZ_DEPS=1 adds clang and its libFuzzer runtime (make fuzz only).
set -eu

PACKAGES="
build-essential cmake make pkg-config git
libgtest-dev libgmock-dev libbenchmark-dev
nlohmann-json3-dev libsqlite3-dev libcli11-dev libspdlog-dev libfmt-dev
libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
libfontconfig-dev fonts-dejavu-core librsvg2-bin
libbox2d-dev
"
if [ "${FUZZ_DEPS:-}" = 1 ]; then
  PACKAGES="$PACKAGES clang-14 libclang-rt-14-dev"
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

echo "deps: installing$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
