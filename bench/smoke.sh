#!/usr/bin/env bash
# One benchmark program, each case run once or briefly: the test fails when the
# program fails or one of its checks stopped a case ("ERROR OCCURRED"), so that
# a change that breaks a benchmark shows in the tests, not at the next sitting.
set -uo pipefail
out=$("$@" --benchmark_min_time=0 --benchmark_repetitions=1 --benchmark_color=false 2>&1)
rc=$?
printf '%s\n' "$out"
[ "$rc" -eq 0 ] || exit "$rc"
if grep -q "ERROR OCCURRED" <<<"$out"; then
  echo "a case's check failed"
  exit 1
fi
