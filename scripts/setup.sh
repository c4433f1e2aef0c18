#!/usr/bin/env bash
# Installs the Debian packages the build, the editor and the tests need.
set -euo pipefail
PKGS=(cmake g++ make pkg-config libwxgtk3.2-dev libcairo2-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      xvfb xauth x11-utils openbox imagemagick xdotool poppler-utils libxml2-utils
      lilypond-fonts python3-fontforge fonts-wine libexpat1-dev
      clang libclang-rt-14-dev hyperfine ccache)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
