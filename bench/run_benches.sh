#!/bin/sh
# Runs benchmark programs one after the other, each case with repetitions, and
# reports only their mean, median and spread (stddev, cv), and the largest
# value where a case adds it (bench/watch_gaps/); the JSON report of each
# program goes to the results folder.
#
#   bench/run_benches.sh REPETITIONS RESULTS_DIR PROGRAM...
#
# Any further Google Benchmark flag can go into BENCHMARK_FLAGS, e.g.
# BENCHMARK_FLAGS=--benchmark_filter=Editor. The cmake target "bench" runs
# every program of the build this way.
set -eu
if [ $# -lt 3 ]; then
  echo "usage: $0 REPETITIONS RESULTS_DIR PROGRAM..." >&2
  exit 2
fi
repetitions=$1
results=$2
shift 2
mkdir -p "$results"
status=0
for program in "$@"; do
  name=$(basename "$program")
  echo "=== $name"
  # shellcheck disable=SC2086  # the flags are words
  "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/$name.json" --benchmark_out_format=json ${BENCHMARK_FLAGS:-} || status=1
done
exit $status
