# Sourced by run.sh and test.sh.

game_packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev librsvg2-dev libcairo2-dev
  libpango1.0-dev libpugixml-dev nlohmann-json3-dev fonts-noto-core fonts-noto-cjk xdg-utils)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xdotool x11-apps imagemagick)

# Installs those of the named Debian packages that are missing.
install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTIONS...]. A folder that exists keeps its generator and its settings.
configure() {
  local generator=()
  [[ -f $1/CMakeCache.txt ]] || generator=(-G Ninja)
  cmake -S . -B "$1" "${generator[@]}" --log-level=WARNING "${@:2}"
}
