#!/usr/bin/env bash
# Installs what Ferrolens needs, builds it with its tests and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh test
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j2
ctest --test-dir build/test --output-on-failure -j2
