#!/usr/bin/env bash
# Time and peak memory of `json -o` and `csv -o` on large jobs of growing size, to see that
# both grow in step with the input and that the output is not held in memory.
#   bench/cli-output-scaling.sh FERROLENS_CLI MAKE_LARGE_FILE [MEMBERS...]
# (the build target ferrolens_cli_output_bench runs it with 1000 5000 10000 members).
# Needs GNU time (/usr/bin/time) and about 2 GB of free space in the temporary folder.
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 FERROLENS_CLI MAKE_LARGE_FILE [MEMBERS...]" >&2
    exit 2
fi
cli=$1
make_large_file=$2
shift 2
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 5000 10000)

work=$(mktemp -d "${TMPDIR:-/tmp}/ferrolens-output-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

printf '%-8s %-14s %8s %8s %8s %10s %12s %12s\n' members command "wall s" "user s" "sys s" "peak MB" "output MB" "ms/member"
for members in "${sizes[@]}"; do
    "$make_large_file" "$work/job.rbl" "$members" >/dev/null
    for verb in json csv; do
        out="$work/out.$verb"
        /usr/bin/time -f '%e %U %S %M' -o "$work/time.txt" "$cli" "$verb" "$work/job.rbl" -o "$out"
        read -r wall user sys peak_kb <"$work/time.txt"
        bytes=$(stat -c %s "$out")
        awk -v m="$members" -v v="$verb -o" -v w="$wall" -v u="$user" -v s="$sys" -v p="$peak_kb" -v b="$bytes" \
            'BEGIN { printf "%-8d %-14s %8.2f %8.2f %8.2f %10.0f %12.0f %12.3f\n", m, v, w, u, s, p / 1024, b / 1048576, w * 1000 / m }'
        rm -f "$out"
    done
    # The same reading and evaluation without an output, for comparison.
    /usr/bin/time -f '%e %U %S %M' -o "$work/time.txt" "$cli" info "$work/job.rbl" >/dev/null
    read -r wall user sys peak_kb <"$work/time.txt"
    awk -v m="$members" -v w="$wall" -v u="$user" -v s="$sys" -v p="$peak_kb" \
        'BEGIN { printf "%-8d %-14s %8.2f %8.2f %8.2f %10.0f %12s %12.3f\n", m, "info", w, u, s, p / 1024, "-", w * 1000 / m }'
done
