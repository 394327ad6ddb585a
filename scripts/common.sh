# Shared by the scripts beside it.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whichever of the listed packages are missing.
install_packages() {
    local packages missing=() package sudo=()
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. The build needs the equivalents of these Debian packages: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    install_packages
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
    cmake --build "$root/build/$1" --target "${2:-all}" --parallel "$(nproc)"
}
