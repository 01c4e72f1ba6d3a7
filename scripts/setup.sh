# Shared by ./run, ./test and .ci/run, which source it from the top of the tree.

build_packages=(g++ cmake ninja-build libsdl2-dev)
test_packages=(libgtest-dev libgmock-dev xvfb xdotool x11-xkb-utils)

# install_missing PACKAGE...
install_missing() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        return  # Not Debian: the build says what is missing.
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure DIRECTORY [CMAKE OPTION...]
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}" >/dev/null
}

# build DIRECTORY [TARGET...]: says nothing when there is nothing to do.
build() {
    ninja -C "$1" "${@:2}" | sed -e '/^ninja: \(Entering\|no work\)/d' -e '/Re-checking globbed/d' >&2
}

# run_tests DIRECTORY [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error "${@:2}"
}
