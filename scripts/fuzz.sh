#!/bin/sh
# Runs the fuzz targets of a libFuzzer build (make fuzz) for SECONDS each and prints, per target,
# the executions per second and what it found.
#   sh scripts/fuzz.sh BUILD_DIR SECONDS [name,name...]
# FUZZ_PARALLEL targets run at once (default 1, one core each); FUZZ_MAX_LEN caps an input
# (default 16384 bytes). Each target grows its corpus in BUILD_DIR/fuzz/corpus/<name>/ from its
# seeds and fuzz/crashes/<name>/; a crash is written to BUILD_DIR/fuzz/crashes/<name>/ and its
# log kept in BUILD_DIR/fuzz/logs/<name>.log. Exits non-zero when any target crashed.
set -eu
cd "$(dirname "$0")/.."

build=$1
seconds=$2
only=${3:-}
parallel=${FUZZ_PARALLEL:-1}
out=$build/fuzz

if [ "${FUZZ_ONE:-}" ]; then
  name=$FUZZ_ONE
  mkdir -p "$out/corpus/$name" "$out/crashes/$name" "$out/logs"
  dirs="$out/corpus/$name $out/seeds/$name"
  [ -d "fuzz/crashes/$name" ] && dirs="$dirs fuzz/crashes/$name"
  status=0
  # shellcheck disable=SC2086
  "$out/fuzz_$name" -max_total_time="$seconds" -max_len="${FUZZ_MAX_LEN:-16384}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/crashes/$name/" $dirs > "$out/logs/$name.log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$name.log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/logs/$name.log")
  found=$(ls "$out/crashes/$name" | wc -l)
  echo "$name: ${runs:-?} runs, ${rate:-?}/s, corpus $(ls "$out/corpus/$name" | wc -l), crashes $found, exit $status"
  [ "$status" -eq 0 ] && [ "$found" -eq 0 ]
  exit
fi

names=$(find "$out" -maxdepth 1 -type f -perm -u+x -name 'fuzz_*' | sed 's|.*/fuzz_||' | sort)
[ -z "$only" ] || names=$(echo "$only" | tr ',' ' ')
# shellcheck disable=SC2086
printf '%s\n' $names | FUZZ_PARALLEL=1 xargs -P "$parallel" -I NAME env FUZZ_ONE=NAME sh "$0" "$build" "$seconds"
