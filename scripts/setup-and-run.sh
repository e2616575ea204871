#!/usr/bin/env bash
# Installs what Ferrolens needs, builds it, installs it into build/install and starts it from
# there with the bundled sample jobs open. Without a display it evaluates the samples on the
# terminal instead.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
./scripts/install-packages.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERROLENS_BUILD_TESTS=OFF -DFERROLENS_BUILD_BENCH=OFF
cmake --build build/release -j2
cmake --install build/release --prefix build/install >/dev/null
installed=$root/build/install
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # The start script runs the launcher in a working folder, here build/home in place of the
  # user's ~/.local/share/ferrolens; the launcher hands the files on to the edition it starts.
  FERROLENS_HOME=$root/build/home exec "$installed/ferrolens" "$installed"/samples/*.rbl
fi
echo "No display found: evaluating the samples on the terminal (ferrolens-cli info)."
exec "$installed/ferrolens-cli" info "$installed"/samples/*.rbl
