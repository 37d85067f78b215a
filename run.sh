#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_missing "${game_packages[@]}"
if [[ -f build/CMakeCache.txt ]]; then
  configure build "$@"
else
  configure build -DHARLOWMERE_DEVELOPMENT=OFF "$@"
fi
cmake --build build --target harlowmere --parallel "$(nproc)"
exec build/harlowmere
