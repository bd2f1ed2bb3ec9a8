#!/usr/bin/env bash
# run_case.sh EXPECTED STATUS PROGRAM [ARGS...]
#
# Runs PROGRAM and compares its whole standard output with the file EXPECTED
# and its exit status with STATUS, and checks that the output holds no
# control byte but tab, line feed and carriage return (C0, DEL and C1 read
# as Latin-1), whatever the monitors sent. With MONQUERY_WRITE_EXPECTED=1 it
# writes the output to EXPECTED instead (to review and commit, never to
# pass).
set -u -o pipefail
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
# Shown with its control characters made visible: a failing case must not
# drive the terminal of whoever reads the log.
if ! diff -u "$expected" "$actual" | LC_ALL=C tr '\000-\010\013-\037\177-\237' '^'; then
  echo "standard output differs from $expected"
  failed=1
fi
if ! LC_ALL=C tr -d '\000-\010\013\014\016-\037\177-\237' <"$actual" | cmp -s - "$actual"; then
  echo "standard output holds control bytes:"
  LC_ALL=C grep -n -a -P '[\x00-\x08\x0B\x0C\x0E-\x1F\x7F-\x9F]' "$actual" \
    | LC_ALL=C tr '\000-\010\013-\037\177-\237' '^'
  failed=1
fi
if [[ "$result" != "$status" ]]; then
  echo "exit status $result, expected $status"
  failed=1
fi
exit $failed
