# shellcheck shell=bash
# Shared by scripts/run and scripts/test: installs the missing Debian packages, then configures
# and builds. Meant to be sourced from bash.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$project_root/build}

# Installs the packages of scripts/debian-packages, and any named as arguments, that are not
# installed yet: as root with apt-get, otherwise through sudo. Where neither works, prints the
# command to run and exits 1.
install_missing_packages() {
    local wanted=() missing=() package
    mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$project_root/scripts/debian-packages")
    wanted+=("$@")
    for package in "${wanted[@]}"; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local command=(apt-get install -y --no-install-recommends "${missing[@]}")
    local advice="  apt-get update && DEBIAN_FRONTEND=noninteractive ${command[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages: ${missing[*]}. As root, run:" >&2
            echo "$advice" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    if ! "${as_root[@]}" apt-get update ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${command[@]}"; then
        echo "Could not install the missing packages. As root, run:" >&2
        echo "$advice" >&2
        exit 1
    fi
}

# Configures the build folder with Ninja; the arguments go to CMake.
configure() {
    cmake -S "$project_root" -B "$build_dir" -G Ninja "$@" >/dev/null
}

# Builds the given targets, or everything when none is given.
build() {
    if [ $# -eq 0 ]; then
        cmake --build "$build_dir"
    else
        cmake --build "$build_dir" --target "$@"
    fi
}
