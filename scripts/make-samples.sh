#!/usr/bin/env bash
# Rewrites samples/ from the demo-job generator (run after changing the generator on purpose).
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/test/ferrolens-cli}
"$cli" sample --job demo -o samples/demo-job.rbl
"$cli" sample --job floor -o samples/floor-2-site-members.rbl
"$cli" sample --job precast -o samples/precast-yard.rbl
