#!/bin/sh
# Runs the game headless with each bad input a player or a tool could hand it (the command line,
# the save folder's store and remote configuration, scripts) and checks that every run ends
# within a minute, without a crash, with the expected exit code and exactly one line about the
# problem. Usage: headless.sh ROCKET_BINARY WORK_FOLDER
set -u
rocket=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
failures=0

# check NAME EXPECTED_EXIT PATTERN -- ARGS...: PATTERN must match exactly one line of the output
# (stdout and stderr), and no other line may be an error.
check() {
  name=$1 expected=$2 pattern=$3
  shift 4
  out="$work/$(echo "$name" | tr -c 'a-zA-Z0-9\n' '-').out"
  timeout 60 "$rocket" --headless "$@" >"$out" 2>&1
  code=$?
  matching=$(grep -c -e "$pattern" "$out")
  errors=$(grep -c -e '\[error\]' -e '\[critical\]' -e '^rocket: ' "$out")
  if [ "$code" -ne "$expected" ] || [ "$matching" -ne 1 ] || [ "$errors" -ne 1 ]; then
    echo "FAIL $name: exit $code (want $expected), $matching line(s) match '$pattern', $errors error line(s)"
    sed 's/^/    /' "$out" | head -20
    failures=$((failures + 1))
  else
    echo "ok   $name: $(grep -e "$pattern" "$out")"
  fi
}

# --- the command line
check "frames negative" 2 "^rocket: --frames: expected a whole number from 0 to 10000000, got '-1'$" -- --frames -1
check "frames text" 2 "^rocket: --frames: expected a whole number from 0 to 10000000, got 'abc'$" -- --frames abc
check "frames empty" 2 "^rocket: --frames: expected a whole number from 0 to 10000000, got ''$" -- --frames ""
check "frames huge" 2 "^rocket: --frames: expected a whole number" -- --frames 99999999999999999999
check "seed negative" 2 "^rocket: --seed: expected a whole number" -- --seed -1
check "seed 25 digits" 2 "^rocket: --seed: expected a whole number" -- --seed 1234567890123456789012345
check "save-dir empty" 2 "^rocket: --save-dir: expected a folder, got an empty one$" -- --save-dir ""
check "save-dir a file" 2 "^rocket: cannot use save folder" -- --save-dir "$0"

# --- the save folder: remote configuration
mkdir -p "$work/remote-folder/remote-config.json"
check "remote config is a folder" 0 "remote config .*remote-config.json is not a regular file" -- \
  --frames 3 --save-dir "$work/remote-folder"
mkdir -p "$work/remote-deep"
{
  printf '{"inter_timer": '
  head -c 300000 /dev/zero | tr '\0' '['
  head -c 300000 /dev/zero | tr '\0' ']'
  printf '}'
} >"$work/remote-deep/remote-config.json"
check "remote config nested deep" 0 "remote config .*remote-config.json is nested deeper" -- \
  --frames 3 --save-dir "$work/remote-deep"
check "remote config given is a device" 0 "remote config /dev/zero is not a regular file" -- \
  --frames 3 --save-dir "$work/remote-deep" --remote-config /dev/zero

# --- the save folder: the store
timeout 60 "$rocket" --headless --frames 5 --save-dir "$work/store-sound" >/dev/null 2>&1
for cut in 100 4096 6144 8191; do
  mkdir -p "$work/store-cut-$cut"
  head -c $cut "$work/store-sound/prefs.db" >"$work/store-cut-$cut/prefs.db"
  check "store cut at $cut bytes" 0 "prefs: .*prefs.db cannot be opened as a store (.*); moved it to .*prefs.db.damaged-" -- \
    --frames 3 --save-dir "$work/store-cut-$cut"
done
mkdir -p "$work/store-garbage"
head -c 8192 /dev/urandom >"$work/store-garbage/prefs.db"
check "store of garbage" 0 "prefs: .*prefs.db cannot be opened as a store" -- --frames 3 --save-dir "$work/store-garbage"
mkdir -p "$work/store-folder/prefs.db"
check "store is a folder" 0 "prefs: cannot open .*keeping preferences in memory only" -- \
  --frames 3 --save-dir "$work/store-folder"

# --- scripts
printf 'frames 2\njump 3\n' >"$work/bad-command.script"
check "script with an unknown command" 1 "^rocket: script failed: bad-command.script:2: unknown command 'jump'$" -- \
  --save-dir "$work/scripts" --script "$work/bad-command.script"
printf 'frames 99999999999\n' >"$work/bad-number.script"
check "script with a bad number" 1 "^rocket: script failed: bad-number.script:1: '99999999999' is not a whole" -- \
  --save-dir "$work/scripts" --script "$work/bad-number.script"
check "script missing" 2 "^rocket: --script: " -- --save-dir "$work/scripts" --script "$work/missing.script"
check "script is a device" 2 "^rocket: cannot read script /dev/zero: not a regular file$" -- \
  --save-dir "$work/scripts" --script /dev/zero

if [ "$failures" -ne 0 ]; then
  echo "$failures bad input(s) not handled"
  exit 1
fi
echo "every bad input handled"
