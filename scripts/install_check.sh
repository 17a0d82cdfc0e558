#!/usr/bin/env bash
# Installs the programs into a temporary prefix with `cmake --install` and checks them as a user
# meets them: the installed layout, the desktop entry (desktop-file-validate) and the .ark file
# type, the installed editor and lexipak started from another directory by a user who cannot write
# the program directory, and the real main window on the installed program directory keeping a
# changed texture path across a restart and regenerating its name lists with Update Strings
# (tests/app/installed_editor_check.cpp). Exits non-zero on the first failure.
#
# Usage: scripts/install_check.sh         Environment: BUILD_DIR (default build, Release)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=$(realpath -m "${BUILD_DIR:-build}")
bash scripts/setup.sh desktop-file-utils shared-mime-info

[ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
# Only the programs, as scripts/run.sh builds them: the installation must not need more.
cmake --build "$build_dir" -j2 --target delvemark lexipak make-demo-data installed_editor_check

work=$(mktemp -d /tmp/delvemark-install.XXXXXX)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
"$build_dir/bin/make-demo-data" "$work/demo" >/dev/null
mkdir -p "$work/elsewhere" "$work/config"

fail() { echo "install check FAILED: $*" >&2; exit 1; }
step() { echo "install check: $*"; }

step "layout"
for file in bin/delvemark bin/lexipak share/applications/delvemark.desktop \
        share/mime/packages/delvemark.xml share/icons/hicolor/scalable/apps/delvemark.svg \
        share/delvemark/lvstuff.dat share/delvemark/wall1f3.bmp share/delvemark/wall1h4.bmp; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done

step "desktop entry and file type"
desktop-file-validate "$prefix/share/applications/delvemark.desktop" || fail "desktop entry"
# The note that the prefix is not among XDG_DATA_DIRS is expected; any other output is a fault.
XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime" 2>&1 | grep . \
    && fail "the file type's XML"
[ -f "$prefix/share/mime/application/x-delvemark-archive.xml" ] || fail "the .ark file type"

step "an installation its user may write keeps the settings in the configuration directory"
help=$(cd "$work/elsewhere" && XDG_CONFIG_HOME="$work/own" "$prefix/bin/delvemark" --help)
grep -q "delvemark.cfg and the name lists   $work/own/delvemark/$" <<<"$help" \
    || fail "the settings directory of a writable installation: $help"

# A user who cannot write the program directory: nobody, as root ignores file permissions.
chmod a-w "$prefix/bin"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown 65534:65534 "$work/elsewhere" "$work/config"
fi
run_installed() {
    (cd "$work/elsewhere" && "${as_user[@]}" env HOME=/nonexistent XDG_CONFIG_HOME="$work/config" \
        QT_QPA_PLATFORM=offscreen "$@")
}

step "the installed programs from another directory"
run_installed "$prefix/bin/delvemark" --version | grep -qx "delvemark 0.87 BETA" || fail "--version"
help=$(run_installed "$prefix/bin/delvemark" --help)
grep -q "delvemark.cfg and the name lists   $work/config/delvemark/$" <<<"$help" \
    || fail "the settings directory in --help: $help"
grep -q "lvstuff.dat and the start pictures $prefix/share/delvemark/$" <<<"$help" \
    || fail "the data directory in --help: $help"
run_installed "$prefix/bin/delvemark" --render "$work/demo/lev.ark" 0 level0.png >/dev/null
[ -s "$work/elsewhere/level0.png" ] || fail "--render"
run_installed "$prefix/bin/lexipak" --version | grep -qx "Lexipak V1.22" || fail "lexipak --version"
run_installed "$prefix/bin/lexipak" "$work/demo/strings.pak" objects.txt /e 3
grep -q "^Block Nr: 3" "$work/elsewhere/objects.txt" || fail "lexipak extraction"

step "the main window on the installed program directory"
(cd "$work/elsewhere" && DELVEMARK_PREFIX="$prefix" DELVEMARK_DEMO="$work/demo" \
    DELVEMARK_CONFIG_HOME="$work/config-window" QT_QPA_PLATFORM=offscreen \
    "$build_dir/bin/installed_editor_check" --gtest_brief=1) || fail "main window"

step "passed"
