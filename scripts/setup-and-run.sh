#!/usr/bin/env bash
# Installs what Ferrolens needs, builds it and evaluates the bundled sample jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERROLENS_BUILD_TESTS=OFF -DFERROLENS_BUILD_BENCH=OFF
cmake --build build/release -j2 --target ferrolens-cli
./build/release/src/cli/ferrolens-cli info samples/*.rbl
