#!/usr/bin/env bash
# Runs the layer check on a tree with known wrong-way includes (wrong-way/) and expects exactly
# the lines of expected-wrong-way.txt and exit code 1: a check that stopped finding faults, or
# started flagging allowed includes, fails here.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$("$here/../../scripts/check-layers.sh" "$here/wrong-way")"
rc=$?
if [ "$rc" -ne 1 ]; then
  echo "expected exit code 1 from the layer check, got $rc"
  echo "$out"
  exit 1
fi
if ! diff <(sort "$here/expected-wrong-way.txt") <(echo "$out" | sort); then
  echo "the layer check's report differs from expected-wrong-way.txt (< expected, > got)"
  exit 1
fi
echo "layer check fixture: every planted fault found, nothing else"
