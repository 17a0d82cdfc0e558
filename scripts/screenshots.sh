#!/usr/bin/env bash
# Takes the README's screenshots again from the editor's real main window on a virtual display
# (Xvfb): level 0 of freshly generated demo data in the Terrain, Objects and Textures modes, and
# the Mobile Object Extra Info dialog on a creature, then Choose Level, Level Info and Select
# Texture and the main window at twice the font size. They are written, with a palette of at most 256 colours, to
# docs/screenshots/.
#
# Usage: scripts/screenshots.sh           Environment: BUILD_DIR (default build, Release)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=$(realpath -m "${BUILD_DIR:-build}")
bash scripts/setup.sh xvfb xauth

[ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" -j2 --target make-demo-data lexipak delvemark-screenshots

# A demo installation of its own, so edits to build/demo do not show in the pictures.
installation=$(mktemp -d /tmp/delvemark-screenshots.XXXXXX)
trap 'rm -rf "$installation"' EXIT
data="$installation/data"
"$build_dir/bin/make-demo-data" "$data" >/dev/null
cp "$data/lvstuff.dat" "$data/wall1f3.bmp" "$data/wall1h4.bmp" "$installation/"
printf '%s\r\n%s\r\n%s\r\n' "$data/T64.TR" "$data" "$data" >"$installation/delvemark.cfg"
for list in "objects.lst 3" "spells.lst 5" "npcnames.lst 6" "owners.lst 0"; do
    read -r file block <<<"$list"
    "$build_dir/bin/lexipak" "$data/strings.pak" "$installation/$file" /e "$block" >/dev/null
done

mkdir -p docs/screenshots
# The leak check of a sanitizer build would report the system D-Bus library's own allocations.
xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    "$build_dir/bin/delvemark-screenshots" "$installation" "$data/lev.ark" docs/screenshots
ls -l docs/screenshots
