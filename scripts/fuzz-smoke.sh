#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a build tree of their own and fuzzes each one
# for a short while, starting from seeds that the core writes.
#
#   scripts/fuzz-smoke.sh [--source DIR] [--build DIR] [--clang CLANGXX] [--seconds N] [--jobs N]
#
# The build tree (default: build-fuzz-clang beside the sources) is reused when it exists.
# Inputs that add coverage are kept in BUILD/corpus/<target>; an input that crashes a target
# or breaks one of its checks is written to BUILD/artifacts/ and the script fails.
# FUZZ_SMOKE_SECONDS and FUZZ_SMOKE_JOBS set the defaults of --seconds and --jobs.

set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=""
clangxx=clang++
seconds=${FUZZ_SMOKE_SECONDS:-20}
jobs=${FUZZ_SMOKE_JOBS:-2}

while [ $# -gt 0 ]; do
    case "$1" in
        --source) source_dir=$2; shift 2 ;;
        --build) build_dir=$2; shift 2 ;;
        --clang) clangxx=$2; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
        *) echo "fuzz-smoke: unknown argument $1" >&2; exit 2 ;;
    esac
done
build_dir=${build_dir:-$source_dir/build-fuzz-clang}

configure=(-DFERROLENS_FUZZ=ON -DFERROLENS_BUILD_TESTS=ON -DFERROLENS_BUILD_BENCH=OFF)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    generator=()
    if command -v ninja >/dev/null 2>&1; then
        generator=(-G Ninja)
    fi
    configure+=("${generator[@]}" -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
echo "fuzz-smoke: building the fuzz targets in $build_dir"
cmake -S "$source_dir" -B "$build_dir" "${configure[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs" --target ferrolens_fuzz_datafile ferrolens_fuzz_settings ferrolens_fuzz_settings_text ferrolens_fuzz_report_parts ferrolens_fuzz_seeds

seeds=$build_dir/seeds
rm -rf "$seeds"
"$build_dir/fuzz/ferrolens_fuzz_seeds" "$seeds"

artifacts=$build_dir/artifacts
mkdir -p "$artifacts"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

failed=0
# run_target NAME SEED_DIR DICTIONARY MAX_LEN
run_target() {
    local name=$1 seed_dir=$2 dict=$3 max_len=$4
    local corpus=$build_dir/corpus/$name
    mkdir -p "$corpus"
    echo "fuzz-smoke: $name for ${seconds} s"
    if ! "$build_dir/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -max_len="$max_len" -dict="$dict" -print_final_stats=1 \
            -artifact_prefix="$artifacts/$name-" "$corpus" "$seed_dir"; then
        echo "fuzz-smoke: $name FAILED; reproducer(s):" >&2
        ls -1 "$artifacts"/"$name"-* >&2 2>/dev/null || true
        failed=1
    fi
}

# Data files of up to four members; settings files somewhat larger than the defaults.
run_target ferrolens_fuzz_datafile "$seeds/datafile" "$source_dir/fuzz/datafile.dict" $((4096 + 4 * 16384))
run_target ferrolens_fuzz_settings "$seeds/settings" "$source_dir/fuzz/settings.dict" 8192
run_target ferrolens_fuzz_settings_text "$seeds/settings-text" "$source_dir/fuzz/settings.dict" 8192
# Template main parts: bodies and sheets up to the size of our templates'.
run_target ferrolens_fuzz_report_parts "$build_dir/fuzz/seeds-report" "$source_dir/fuzz/ooxml.dict" 65536

exit $failed
