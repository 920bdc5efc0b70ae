#!/usr/bin/env bash
# leak_check.sh PROGRAM: runs the leak probe, and fails unless the leak check reports both of its leaks.
set -uo pipefail

report=$("$1" 2>&1)
status=$?
echo "$report"
[ "$status" -ne 0 ] || { echo "The probe's leaks went unreported: it exited with 0." >&2; exit 1; }
for frame in LoseASurface ReadAndLose; do
    grep -q "in .*$frame" <<<"$report" || { echo "The leak through $frame went unreported." >&2; exit 1; }
done
