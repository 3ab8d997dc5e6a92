# shellcheck shell=bash
# Shared by scripts/run and scripts/test: installs the missing Debian packages, then configures
# and builds. Meant to be sourced from bash.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$project_root/build}

# Installs the packages of scripts/debian-packages, and any named as arguments, that are not
# installed yet: as root with apt-get, otherwise through sudo. A name that ends in '?' is wanted
# only where the release offers it. Where neither root nor sudo works, prints the command to run
# and exits 1.
install_missing_packages() {
    local wanted=() missing=() optional=() package
    mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$project_root/scripts/debian-packages")
    wanted+=("$@")
    for package in "${wanted[@]}"; do
        if [ "$(dpkg-query -W -f='${db:Status-Status}' "${package%\?}" 2>/dev/null)" != installed ]; then
            if [[ $package == *\? ]]; then
                optional+=("${package%\?}")
            else
                missing+=("$package")
            fi
        fi
    done
    # With nothing else to install, the package lists at hand tell whether the release offers
    # the optional ones; otherwise they are looked up again once the lists are fresh.
    [ ${#missing[@]} -eq 0 ] && mapfile -t optional < <(offered "${optional[@]}")
    [ ${#missing[@]} -eq 0 ] && [ ${#optional[@]} -eq 0 ] && return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "Missing packages: ${missing[*]} ${optional[*]}. As root, run:" >&2
            install_advice "${missing[@]}" "${optional[@]}"
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update || true
    mapfile -t optional < <(offered "${optional[@]}")
    missing+=("${optional[@]}")
    echo "Installing: ${missing[*]}"
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"; then
        echo "Could not install the missing packages. As root, run:" >&2
        install_advice "${missing[@]}"
        exit 1
    fi
}

# Prints, on standard error, the command a person runs as root to install the named packages.
install_advice() {
    echo "  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $*" >&2
}

# Prints, one a line, those of the named packages that the package lists offer for installing.
offered() {
    local package policy
    for package in "$@"; do
        # Read whole, not piped into grep -q, whose early exit would fail the pipe under pipefail.
        policy=$(apt-cache policy "$package" 2>/dev/null) || continue
        if grep -q '^ *Candidate: [^(]' <<<"$policy"; then
            echo "$package"
        fi
    done
    return 0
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
