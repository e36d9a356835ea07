#!/usr/bin/env bash
# Checks that includes point down the layers only: engine/ <- platform/ <- the game <- app/, and
# inside the game core/ is the floor the other folders stand on, economy/ stands on core/ under
# the other game folders, and gameassets/ (the one asset loader) sits on top of them all. The build libraries already refuse a wrong-way call at link time;
# this catches the include itself, header-only ones too, and says which line to fix.
#
#   scripts/check-layers.sh [ROOT]     ROOT defaults to the repository this script is in
#
# Prints one line per wrong-way include (file:line: what it includes and why it may not) and exits
# 1 when there is any, 0 otherwise. CTest runs it on the repository (label unit), and once on a
# small tree with known faults so a broken check cannot pass silently.
set -uo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root" || exit 2

game_upper="economy desk flight world tutorial services"
game_all="core $game_upper gameassets"

# folder | folders it must not include | why
rules=(
  "engine|platform $game_all app|the engine sees nothing of the game"
  "platform|$game_all app|the platform stand-ins sit below the game"
  "core|$game_upper gameassets app|core is the floor of the game: it owns an interface where it must reach up"
  "economy|desk flight world tutorial services|the economy sits under the other game folders: it owns a port where it must reach them"
  "economy desk flight world tutorial services|gameassets app|only start-up reads the asset loader; the game gets its assets handed in"
  "gameassets|app|the loader is part of the game library"
)

problems=0
for rule in "${rules[@]}"; do
  IFS='|' read -r folders forbidden why <<<"$rule"
  for folder in $folders; do
    [ -d "$folder" ] || continue
    for target in $forbidden; do
      while IFS= read -r hit; do
        [ -n "$hit" ] || continue
        echo "$hit  <- $folder/ may not include $target/: $why"
        problems=$((problems + 1))
      done < <(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]$target/" "$folder")
    done
  done
done

# Windows, GL and audio devices are the app's: the engine and the game build and run without them.
for folder in engine platform $game_all; do
  [ -d "$folder" ] || continue
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    echo "$hit  <- $folder/ may not include SDL or GL headers: they belong to app/"
    problems=$((problems + 1))
  done < <(grep -rnE --include='*.h' --include='*.cpp' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](SDL|SDL2/|epoxy/|GL/|imgui)" "$folder")
done

if [ "$problems" -gt 0 ]; then
  echo "layers: $problems wrong-way include(s)"
  exit 1
fi
echo "layers: all includes point down"
