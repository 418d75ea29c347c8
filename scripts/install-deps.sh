#!/usr/bin/env bash
# Installs the Debian 12 packages VESK needs to build, test and run.
# Idempotent: does nothing (quietly) when every package is already present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache lld
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql qt6-svg-dev
    qt6-translations-l10n
    libgl-dev libxkbcommon-dev
    libxlsxwriter-dev libzip-dev zip unzip
    libsqlite3-dev postgresql
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth
    fonts-dejavu-core poppler-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
