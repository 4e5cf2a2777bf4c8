# The Debian packages that each of the project's commands needs. Sourced by those commands.

game_packages=(g++ cmake ninja-build pkgconf libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
               nlohmann-json3-dev libcli11-dev fonts-vollkorn libgl1-mesa-dri)
test_packages=(libgtest-dev libgmock-dev xvfb xauth xdotool)
lint_packages=(clang-format clang-tidy)
asset_packages=(librsvg2-bin optipng fonts-vollkorn abcmidi fluidsynth fluid-soundfont-gm sox lame)

# Installs those of the packages that are missing. On a system without apt it can only name them.
need_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Make sure that you have the equivalents of: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing Debian packages: ${missing[*]}" >&2
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" apt-get install -qq --yes --no-install-recommends "${missing[@]}" >&2
}
