#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_missing "${game_packages[@]}" "${test_packages[@]}"

configure build -DHARLOWMERE_DEVELOPMENT=ON "$@"
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error

# Clips are removed in the middle of their own listeners, so these run under the sanitizers as well.
configure build/sanitized -DHARLOWMERE_SANITIZE=ON "$@"
cmake --build build/sanitized --parallel "$(nproc)" --target clip-tests wander-tests
ctest --test-dir build/sanitized --parallel "$(nproc)" --output-on-failure --no-tests=error --label-regex '^(clip|wander)$'
