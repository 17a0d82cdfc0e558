#!/usr/bin/env bash
# Sets up the packages, builds the Release configuration in build/, generates the demo game data,
# lays out a ready demo installation in build/demo/ and starts the editor there with level 0 of the
# demo archive open. Without a display it says so and shows how to go on, and ends with status 0.
#
#   build/demo/delvemark, build/demo/lexipak        the editor and the string tool, side by side
#   build/demo/lvstuff.dat, wall1f3.bmp, wall1h4.bmp  the new-level template and the start pictures
#   build/demo/delvemark.cfg                        line 1: the generated T64.TR
#   build/demo/objects.lst … owners.lst             the name lists, made as "Update Strings" makes them
#   build/demo/data/                                the game data: pals.dat, T64.TR, doors.gr,
#                                                   strings.pak, lev.ark
#
# Usage: scripts/run.sh [--regenerate]
#   An existing build/demo/data/lev.ark (with the user's edits) is kept unless --regenerate is given.
set -euo pipefail
cd "$(dirname "$0")/.."

regenerate=0
for argument in "$@"; do
    case "$argument" in
        --regenerate) regenerate=1 ;;
        *) echo "Usage: scripts/run.sh [--regenerate]" >&2; exit 2 ;;
    esac
done

root=$(pwd)
build_dir="$root/build"
demo_dir="$build_dir/demo"
data_dir="$demo_dir/data"

# xvfb and xauth give the editor a display of its own where the machine has none.
bash scripts/setup.sh xvfb xauth

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release
targets=(make-demo-data lexipak delvemark)
cmake --build "$build_dir" -j2 --target "${targets[@]}"

generator_options=()
if [ "$regenerate" -eq 0 ] && [ -f "$data_dir/lev.ark" ]; then
    generator_options+=(--keep-archive)
    echo "Keeping the existing $data_dir/lev.ark (use --regenerate to start it afresh)."
fi
"$build_dir/bin/make-demo-data" "$data_dir" "${generator_options[@]}"

# The editor looks for its configuration, template, pictures and lexipak in its own directory,
# so the programs are copied there rather than linked.
for program in "${targets[@]:1}"; do
    cp -f "$build_dir/bin/$program" "$demo_dir/$program"
done
for file in lvstuff.dat wall1f3.bmp wall1h4.bmp; do
    cp -f "$data_dir/$file" "$demo_dir/$file"
done

# delvemark.cfg: the texture file, then the open and Save As directories (kept from an earlier
# run, since the editor writes back the last ones used).
config="$demo_dir/delvemark.cfg"
open_directory="$data_dir"
save_directory="$data_dir"
if [ -f "$config" ]; then
    open_directory=$(sed -n '2p' "$config" | tr -d '\r')
    save_directory=$(sed -n '3p' "$config" | tr -d '\r')
fi
printf '%s\r\n%s\r\n%s\r\n' "$data_dir/T64.TR" "${open_directory:-$data_dir}" "${save_directory:-$data_dir}" >"$config"

# The four name lists, as "Update Strings" makes them: lexipak PACK DIRECTORY/LIST.new /e BLOCK
# into a new file (the tool appends to an existing one), which replaces the old list only once the
# tool has succeeded.
for list in "objects.lst 3" "spells.lst 5" "npcnames.lst 6" "owners.lst 0"; do
    read -r file block <<<"$list"
    rm -f "$demo_dir/$file.new"
    "$demo_dir/lexipak" "$data_dir/strings.pak" "$demo_dir/$file.new" /e "$block" >/dev/null
    mv -f "$demo_dir/$file.new" "$demo_dir/$file"
done

print_layout() {
    echo
    echo "Demo installation laid out in $demo_dir:"
    (cd "$demo_dir" && find . -type f -printf '  %-22P %8s bytes\n' | sort)
}

print_inspection_hints() {
    echo
    echo "Levels of the demo archive:"
    local levels
    levels=$("$demo_dir/delvemark" --levels "$data_dir/lev.ark")
    grep -v '(Unused)' <<<"$levels" | sed 's/^/  /'
    echo "  and $(grep -c '(Unused)' <<<"$levels") empty slots for new levels"
    echo
    echo "Inspect it further without a window:"
    echo "  $(printf '%q' "$demo_dir/delvemark") --levels $(printf '%q' "$data_dir/lev.ark")"
    echo "  $(printf '%q' "$demo_dir/delvemark") --render $(printf '%q' "$data_dir/lev.ark") 0" \
        "$(printf '%q' "$demo_dir/level0.png")"
}

start_editor() {
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        echo
        echo "No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so the editor window cannot"
        echo "open here. The demo installation is ready; to go on, either"
        echo "  - run this again in a desktop session:  bash scripts/run.sh"
        echo "  - run it on a virtual display:         xvfb-run -a bash scripts/run.sh"
        echo "  - or use the commands above, which need no display."
        return 0
    fi
    echo
    echo "Starting the editor on level 0 of $data_dir/lev.ark"
    cd "$demo_dir"
    exec ./delvemark "$data_dir/lev.ark" 0
}

print_layout
print_inspection_hints
start_editor
