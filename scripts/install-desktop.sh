#!/usr/bin/env bash
# Adds Orvane to the current user's desktop menu and "Open with" lists: a
# desktop entry that starts build/run/orvane in build/run (where it finds its
# catalogue and settings files) with the chosen score, for MusicXML files.
# Build first (bash scripts/run.sh or scripts/build.sh). --remove takes it away.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
run="$root/${BUILD_DIR:-build}/run"
data="${XDG_DATA_HOME:-$HOME/.local/share}"
entry="$data/applications/orvane.desktop"
icon="$data/icons/hicolor/48x48/apps/orvane.png"

if [ "${1:-}" = "--remove" ]; then
  rm -f "$entry" "$icon"
  command -v update-desktop-database >/dev/null && update-desktop-database "$data/applications" || true
  echo "Removed $entry"
  exit 0
fi
if [ ! -x "$run/orvane" ]; then
  echo "No editor in $run: build it first (bash scripts/run.sh)." >&2
  exit 1
fi

mkdir -p "$(dirname "$entry")" "$(dirname "$icon")"
# Desktops want a PNG icon; the window's icon is a bitmap.
if command -v convert >/dev/null; then
  convert "$root/resources/orvane.bmp" -resize 48x48 "$icon"
  icon_name=orvane
else
  icon_name="$root/resources/orvane.bmp"
fi

# Exec and Path follow the quoting rules of desktop entry files.
quote() { printf '"%s"' "$(printf '%s' "$1" | sed -e 's/\\/\\\\\\\\/g' -e 's/["`$]/\\\\&/g')"; }
cat > "$entry" <<DESKTOP
[Desktop Entry]
Type=Application
Version=1.0
Name=Orvane
GenericName=Score editor
Comment=Write, print and export music scores (MusicXML)
Exec=$(quote "$run/orvane") %f
Path=$run
Icon=$icon_name
Terminal=false
Categories=AudioVideo;Audio;Music;
MimeType=application/vnd.recordare.musicxml+xml;application/vnd.recordare.musicxml;application/xml;text/xml;
StartupNotify=true
DESKTOP
chmod 644 "$entry"
command -v desktop-file-validate >/dev/null && desktop-file-validate "$entry" || true
command -v update-desktop-database >/dev/null && update-desktop-database "$data/applications" || true
command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t "$data/icons/hicolor" 2>/dev/null || true
echo "Installed $entry"
echo "A file manager now offers Orvane under \"Open with\" for MusicXML files (.xml, .musicxml)."
