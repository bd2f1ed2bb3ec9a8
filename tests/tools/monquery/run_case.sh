#!/usr/bin/env bash
# run_case.sh EXPECTED STATUS PROGRAM [ARGS...]
#
# Runs PROGRAM and compares its whole standard output with the file EXPECTED
# and its exit status with STATUS. With MONQUERY_WRITE_EXPECTED=1 it writes
# the output to EXPECTED instead (to review and commit, never to pass).
set -u
expected=$1
status=$2
shift 2

actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
# This shell runs under the preloaded stand-in too, with leak checks off (a
# shell keeps its memory to the end); the program under test gets them back.
ASAN_OPTIONS="${MONQUERY_PROGRAM_ASAN_OPTIONS:-${ASAN_OPTIONS:-}}" "$@" >"$actual"
result=$?

if [[ "${MONQUERY_WRITE_EXPECTED:-}" == 1 ]]; then
  cp "$actual" "$expected"
  echo "wrote $expected (exit status $result)"
  exit 1
fi

failed=0
if ! diff -u "$expected" "$actual"; then
  echo "standard output differs from $expected"
  failed=1
fi
if [[ "$result" != "$status" ]]; then
  echo "exit status $result, expected $status"
  failed=1
fi
exit $failed
