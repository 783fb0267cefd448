# shellcheck shell=bash
# What the scripts share: installing whatever is missing, and building. Every step is quick when it has nothing to do.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Downloads are kept outside the checkout, so that every clone shares them. cmake/Dependencies.cmake looks here too.
cache=${DOVI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/dovi}

font_package=@fontsource/pixelify-sans@5.3.1
# Not the newest, which refuses Debian 12's Node.js 18.
browser_driver_package=playwright-core@1.56.1
web_source_packages=(libsdl2 box2d freetype imgui)

say() { printf '==> %s\n' "$*"; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "packages are missing and there is no sudo; run this once as root: $*"
    fi
}

install_debian_packages() {
    command -v dpkg-query >/dev/null || fail "these scripts need Debian; elsewhere, see \"Building by hand\" in README.md"
    local installed package missing=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# install_package_lists NAME...: everything in scripts/packages/NAME.txt, in one go.
install_package_lists() {
    local list packages=()
    for list; do
        mapfile -t -O "${#packages[@]}" packages < <(grep -v '^#' "$root/scripts/packages/$list.txt")
    done
    # Node.js often comes from elsewhere, in a package that Debian's would push out.
    command -v npm >/dev/null || packages+=(npm)
    install_debian_packages "${packages[@]}"
}

# install_npm_package NAME@VERSION: into $cache/node_modules.
install_npm_package() {
    local name=${1%@*} version=${1##*@}
    grep -qsF "\"version\": \"$version\"" "$cache/node_modules/$name/package.json" && return 0

    say "Installing $1"
    mkdir -p "$cache"
    npm install --prefix "$cache" --save-exact --ignore-scripts --no-audit --no-fund "$1"
}

install_font() { install_npm_package "$font_package"; }

# The machine's own package lists, turned into source lists in a private state so that its setup stays as it is.
private_apt() {
    local state=$1
    shift
    apt-get -o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts="$state/sources.list.d" \
        -o Dir::State::Lists="$state/lists" -o Dir::Cache="$state/cache" -o APT::Sandbox::User="$(id -un)" "$@"
}

derive_source_lists() {
    local state=$1 list
    mkdir -p "$state"/{sources.list.d,lists/partial,cache}
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ ! -f $list ]] || sed -n 's/^deb[[:space:]]/deb-src /p' "$list"
    done >"$state/sources.list"
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ ! -f $list ]] || sed 's/^Types:.*/Types: deb-src/' "$list" >"$state/sources.list.d/${list##*/}"
    done
}

# Debian has no browser builds of the libraries, so cmake/WebLibraries.cmake compiles them from Debian's sources.
fetch_web_sources() {
    local package state missing=()
    for package in "${web_source_packages[@]}"; do
        [[ -d $cache/sources/$package ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Fetching the sources of ${missing[*]}"
    mkdir -p "$cache/sources"
    state=$(mktemp -d "$cache/apt.XXXXXX")
    derive_source_lists "$state"
    # A third-party repository with no sources fails the update, though Debian's lists arrive.
    private_apt "$state" update || true
    for package in "${missing[@]}"; do
        mkdir "$state/$package"
        (cd "$state/$package" && private_apt "$state" source --only-source "$package")
        mv "$state/$package"/*/ "$cache/sources/$package"
    done
    rm -rf "$state"
}

install_for_web() {
    install_package_lists game web
    install_font
    fetch_web_sources
}

install_for_browser_tests() {
    install_package_lists browser-test
    install_npm_package "$browser_driver_package"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building the $preset preset"
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}

run_tests() {
    local preset=$1
    shift
    say "Running the $preset preset's tests"
    (cd "$root" && ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@")
}
