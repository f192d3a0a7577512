# Sourced by the scripts: where things are, how to say what is going on, how to install and how to build.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# The Windows build configures its tests too, so it wants their sources; Wine's packages also hold the
# interface definitions that the type library imports.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev libwine libwine-dev
    googletest cpp)
wine_packages=(wine wine64 xvfb fonts-liberation fonts-ocr-b)
native_packages=(cmake ninja-build g++ zlib1g-dev libpng-dev libgtest-dev libbenchmark-dev)
fuzz_packages=(cmake ninja-build clang libclang-rt-14-dev zlib1g-dev pkg-config libzxing-dev libdmtx-dev libzbar-dev)

step() { printf '\n== %s\n' "$*"; }

fail() {
    printf '%s: %s\n' "$(basename "$0")" "$*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "this script installs Debian 12 packages and needs such a machine"
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    step "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -q || fail "could not fetch the list of packages"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" ||
        fail "could not install ${missing[*]}"
}

# The barcode reader that judges the tests.
install_reader() {
    command -v node >/dev/null && command -v npm >/dev/null || install_packages nodejs npm
    local from=$root/tests/support/reader to=$root/build/reader
    cmp -s "$from/package-lock.json" "$to/installed" && return

    step "Installing the barcode reader"
    mkdir -p "$to"
    cp "$from"/package{,-lock}.json "$to"
    (cd "$to" && npm ci --cache "$to/cache" --ignore-scripts --no-audit --no-fund) || fail "could not install the reader"
    cp "$from/package-lock.json" "$to/installed"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    step "Building $preset${*:+: $*}"
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null) || fail "could not configure $preset"
    cmake --build "$root/build/$preset" --target "${@:-all}" || fail "could not build $preset"
}
