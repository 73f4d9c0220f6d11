#!/usr/bin/env bash
# Checks the desktop integration of an already built tree:
#   check-package.sh [build-folder]      (default: build/ of the repository)
# Builds the .deb with CPack, unpacks it into a scratch root under the build folder, checks its
# files, dependencies, desktop entry, AppStream metainfo and manual page, runs lintian on it
# (any error or warning fails), and starts the unpacked program from an empty current folder,
# so that only the installed materials.txt can serve: once offscreen, and once under Xvfb on
# the ordinary X11 platform, where its main window must appear.
set -euo pipefail

readonly app_id=io.github.kalorium.Kalorium
readonly doc_dir=usr/share/doc/kalorium
readonly man_page=usr/share/man/man1/kalorium.1.gz
readonly man_sections=(NAME SYNOPSIS DESCRIPTION FILES ENVIRONMENT "EXIT STATUS" "SEE ALSO")
readonly icon_sizes=(16 22 24 32 48 64 128 256)
readonly window_title=Kalorium
readonly window_timeout=20

fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

step() { echo "check-package: $*"; }

# Background processes of this shell; whatever way the script ends, none is left running.
background_pids=()
stop_background() {
    local pid
    for pid in "${background_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_background EXIT

start_in() {
    local workdir=$1
    shift
    (cd "$workdir" && exec "$@") &
    background_pids+=($!)
}

# The program must still run after the given seconds; then it is ended.
expect_running_for() {
    local seconds=$1 pid=${background_pids[-1]} status=0
    sleep "$seconds"
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || status=$?
        fail "the program ended within $seconds s (exit status $status)"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

expect_empty_folder() {
    [ -z "$(ls -A "$1")" ] || fail "the program left files in its current folder $1: $(ls -A "$1")"
}

# Width x height from the PNG header, whose IHDR chunk gives both as 4-byte big-endian numbers.
png_size() {
    local bytes
    read -r -a bytes <<<"$(od -An -tu1 -j16 -N8 "$1")"
    echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

desktop_key() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

# Sets main_windows to the ids of the visible windows with the program's title, failing when the
# program ends or none appears in time.
wait_for_main_window() {
    local pid=${background_pids[-1]} deadline=$((SECONDS + window_timeout)) status=0
    while [ $SECONDS -lt $deadline ]; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" || status=$?
            fail "the program ended (exit status $status) before its window appeared on X11"
        fi
        main_windows=$(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null) && return
        sleep 0.2
    done
    fail "no visible window \"$window_title\" within $window_timeout s on X11"
}

# Runs inside xvfb-run: starts the program as the desktop menu would, by the Exec line of its
# desktop entry found through PATH, on the X11 platform.
x11_smoke_test() {
    local root=$1 workdir=$2 desktop_file exec_line wm_class window name
    desktop_file=$root/usr/share/applications/$app_id.desktop
    exec_line=$(desktop_key "$desktop_file" Exec)
    wm_class=$(desktop_key "$desktop_file" StartupWMClass)
    # shellcheck disable=SC2086  # the Exec line is a command with its arguments
    start_in "$workdir" env -u QT_QPA_PLATFORM PATH="$root/usr/bin:$PATH" $exec_line
    wait_for_main_window
    [ "$(wc -l <<<"$main_windows")" -eq 1 ] || fail "more than one visible window \"$window_title\""
    # The desktop ties the window to its menu entry and icon by this class.
    xdotool search --onlyvisible --classname "^$wm_class\$" 2>/dev/null | grep -qx "$main_windows" ||
        fail "the main window's WM_CLASS is not StartupWMClass=$wm_class"
    # A message box (a file error, say) would stand beside the main window as a window of its own.
    sleep 1
    for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
        name=$(xdotool getwindowname "$window" 2>/dev/null || true)
        [ "$name" = "$window_title" ] || fail "an unexpected window \"$name\" is shown on X11"
    done
    kill -0 "${background_pids[-1]}" 2>/dev/null || fail "the program ended after showing its window"
    step "the main window appeared on X11 (window id $main_windows)"
}

if [ "${1:-}" = "--x11-smoke-test" ]; then
    x11_smoke_test "$2" "$3"
    exit 0
fi

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd) || fail "no build folder ${1:-$repo/build}"
[ -f "$build/CPackConfig.cmake" ] || fail "$build holds no CPackConfig.cmake: configure it first"
[ -x "$build/app/kalorium" ] || fail "$build/app/kalorium is missing: build the program first"
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")

scratch=$build/package-check
rm -rf "$scratch"
mkdir -p "$scratch"

step "building the .deb"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed; see $scratch/cpack.log"
shopt -s nullglob
debs=("$scratch"/*.deb)
shopt -u nullglob
[ ${#debs[@]} -eq 1 ] || fail "expected one .deb in $scratch, found ${#debs[@]}"
deb=${debs[0]}

root=$scratch/root
dpkg -x "$deb" "$root"
step "unpacked $(basename "$deb") into $root"

expected=(
    usr/bin/kalorium
    usr/share/kalorium/materials.txt
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
    "$man_page"
    "$doc_dir/copyright"
    "$doc_dir/changelog.gz"
    usr/share/lintian/overrides/kalorium
)
for size in "${icon_sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
if ! diff <(printf '%s\n' "${expected[@]}" | sort) \
    <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$scratch/files.diff"; then
    cat "$scratch/files.diff" >&2
    fail "the package's files differ from the expected ones (< expected, > packaged)"
fi
[ -x "$root/usr/bin/kalorium" ] || fail "usr/bin/kalorium is not executable"
cmp -s "$root/usr/share/kalorium/materials.txt" "$source_dir/materials.txt" ||
    fail "the packaged materials.txt differs from $source_dir/materials.txt"
for size in "${icon_sizes[@]}"; do
    actual=$(png_size "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
    [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual pixels"
done
step "all ${#expected[@]} files are in the package"

desktop_file=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop_file" || fail "desktop-file-validate rejects $app_id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli rejects $app_id.metainfo.xml"
exec_command=$(desktop_key "$desktop_file" Exec)
[ -x "$root/usr/bin/${exec_command%% *}" ] || fail "Exec=$exec_command is not in usr/bin"
[ "$(desktop_key "$desktop_file" Icon)" = "$app_id" ] || fail "the desktop entry's Icon is not $app_id"
step "the desktop entry and the metainfo are valid"

# Rendered at a fixed width in both a UTF-8 and the plain C locale, the page must draw no
# warning from man or groff and must have the sections a reader looks for.
for locale in C.UTF-8 C; do
    man_warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$root/$man_page" 2>&1 >/dev/null) ||
        fail "man cannot render $man_page in the locale $locale"
    [ -z "$man_warnings" ] || fail "man warns on $man_page in the locale $locale: $man_warnings"
done
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/$man_page")
for section in "${man_sections[@]}"; do
    grep -qx "$section" <<<"$rendered" || fail "kalorium(1) has no section $section"
done
step "the manual page renders without warnings"

# The package's version, its changelog's latest entry, the newest AppStream release and the
# manual page's footer name one release.
version=$(dpkg-deb --field "$deb" Version)
gzip -dc "$root/$doc_dir/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
release_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$root/usr/share/metainfo/$app_id.metainfo.xml" | head -n 1)
man_version=$(gzip -dc "$root/$man_page" | sed -n '1s/^\.TH .*"Kalorium \([^"]*\)".*/\1/p')
for named in "changelog:$changelog_version" "metainfo release:$release_version" \
    "manual page:$man_version"; do
    [ "${named#*:}" = "$version" ] || fail "the ${named%%:*} names version ${named#*:}, the package $version"
done
step "package, changelog, metainfo and manual page are all version $version"

# lintian sees full RELRO, immediate binding and PIE in the binary itself. Fortified calls it
# can miss (its override says why), so every compile command of the build must show them and
# the stack protector.
commands=$build/compile_commands.json
[ -f "$commands" ] || fail "$commands is missing"
compiles=$(grep -c '"command":' "$commands" || true)
[ "$compiles" -gt 0 ] || fail "$commands lists no compile command"
hardened=$(grep '"command":' "$commands" | grep -e '-D_FORTIFY_SOURCE=2' |
    grep -c -e '-fstack-protector-strong' || true)
[ "$hardened" -eq "$compiles" ] ||
    fail "only $hardened of $compiles compile commands in $commands carry the hardening flags"
if ! lintian --allow-root --fail-on error,warning --display-info "$deb" >"$scratch/lintian.log" 2>&1; then
    cat "$scratch/lintian.log" >&2
    fail "lintian reports errors or warnings on $(basename "$deb")"
fi
if [ -s "$scratch/lintian.log" ]; then
    cat "$scratch/lintian.log"
fi
step "lintian: no error or warning"

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins; do
    grep -Eq "(^|[ ,|])$needed([ ,|(]|\$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# Each dependency must name a real package: one of its alternatives is installed here.
while IFS= read -r group; do
    satisfied=no
    IFS='|' read -r -a alternatives <<<"$group"
    for alternative in "${alternatives[@]}"; do
        name=$(awk '{print $1}' <<<"$alternative")
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' &&
            satisfied=yes
    done
    [ $satisfied = yes ] || fail "no installed package satisfies the dependency \"$group\""
done < <(tr ',' '\n' <<<"$depends")
step "Depends: $depends"

workdir=$scratch/empty-working-folder
mkdir -p "$workdir"
step "starting the unpacked program offscreen from $workdir"
start_in "$workdir" env QT_QPA_PLATFORM=offscreen "$root/usr/bin/kalorium"
expect_running_for 2
expect_empty_folder "$workdir"

step "starting it under Xvfb as the desktop menu would"
timeout $((window_timeout + 40)) xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    "$0" --x11-smoke-test "$root" "$workdir" || fail "the X11 smoke test failed"
expect_empty_folder "$workdir"

step "passed"
