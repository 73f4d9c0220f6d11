#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for the given purpose:
#   install-deps.sh run    what building and starting Kalorium needs
#   install-deps.sh test   that, plus what the tests, benchmarks and checks need
set -euo pipefail

# qt6-translations-l10n words Qt's own buttons and menus in the user's language, and
# fonts-wqy-microhei draws Chinese, as the package recommends; the window tests draw with it too.
run_packages=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools
              qt6-translations-l10n fonts-wqy-microhei)
# fonts-dejavu-core and fonts-wqy-microhei hold the only fonts the window tests use
# (tests/fonts.conf).
# dbus-x11 brings dbus-launch, without which the test that the program starts no session bus
# of its own could not see one started.
test_packages=(libgtest-dev libbenchmark-dev clang clang-format libclang-rt-14-dev
               xvfb xauth xdotool desktop-file-utils appstream dpkg-dev fonts-dejavu-core
               libxcb1-dev pkg-config lintian man-db dbus-x11
               openbox x11-utils dbus-bin at-spi2-core python3-pyatspi)

case "${1:-}" in
    run) wanted=("${run_packages[@]}") ;;
    test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    # Asking dpkg first keeps a machine that has everything from touching apt at all.
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Kalorium needs these packages; install them as root with:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
fi
