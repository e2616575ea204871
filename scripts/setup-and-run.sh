#!/usr/bin/env bash
# Installs what Ferrolens needs, builds it and starts it with the bundled sample jobs open.
# Without a display it evaluates the samples on the terminal instead.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
./scripts/install-packages.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERROLENS_BUILD_TESTS=OFF -DFERROLENS_BUILD_BENCH=OFF
cmake --build build/release -j2 --target Ferrolens_E ferrolens-cli report_templates
# The program keeps its settings file (RCCONFIG.ini) in its working folder.
mkdir -p build/release/run
cd build/release/run
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ../E/Ferrolens_E "$root"/samples/*.rbl
fi
echo "No display found: evaluating the samples on the terminal (ferrolens-cli info)."
exec ../ferrolens-cli info "$root"/samples/*.rbl
