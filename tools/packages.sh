# The Debian packages that the project needs, and how the two commands install and build. Sourced, not run.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev
    libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libglm-dev libpugixml-dev libjsoncpp-dev libzip-dev zlib1g-dev libcurl4-openssl-dev ca-certificates libbox2d-dev
    default-jdk-headless libcpp-httplib-dev libssl-dev
    librsvg2-bin lame python3 python3-numpy python3-scipy python3-pil
    fonts-cabin fonts-quicksand fonts-dosis fonts-wqy-microhei
)
TEST_PACKAGES=(libgtest-dev libgmock-dev clang-format)
# Neither command needs these: they are for trying the real window by hand on a virtual display, with a scripted mouse.
WINDOW_TRY_PACKAGES=(xvfb xdotool x11-apps)
# Only for the fuzz targets of the readers (fuzz/Fuzz.cmake); the normal build and its tests need none of these.
FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev)

install_missing() {
    local missing=() package as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
