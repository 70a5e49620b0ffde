# shellcheck shell=bash
# What the scripts of this folder share. Sourcing it moves to the project's root.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# Installs those of the named Debian packages that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure PRESET [CMAKE_OPTION]...
configure() {
  install_packages g++ cmake ninja-build python3 zip mount libboost-dev libcurl4-openssl-dev libgmock-dev \
    libgtest-dev libicu-dev libjsoncpp-dev zlib1g-dev
  cmake --log-level=WARNING --preset "$@" >/dev/null
}
