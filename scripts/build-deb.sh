#!/usr/bin/env bash
# Builds the Debian package in build/deb: ferrolens_<version>_<architecture>.deb, which
# installs under /opt/ferrolens with the commands ferrolens and ferrolens-cli on the PATH.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-packages.sh deb
cmake -S . -B build/deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERROLENS_BUILD_TESTS=OFF -DFERROLENS_BUILD_BENCH=OFF
cmake --build build/deb -j2
(cd build/deb && cpack -G DEB)
ls -1 "$(pwd)"/build/deb/ferrolens_*.deb
