#!/usr/bin/env bash
# Fails on any include that breaks the one-way dependencies:
#  - engine includes nothing of game or host; game nothing of host; neither
#    anything of tests;
#  - an engine folder includes only its own rank or lower: base, platform,
#    render, then the scene graph's core (scene, actions, director, input),
#    then text, audio, network and skeleton, then ui;
#  - game/data and game/profile build against engine_base alone, and data
#    knows nothing of the profile; game/services nothing of the battle or ui;
#  - battle objects never include the battle scene; the battle includes no
#    screen or dialog and the ui includes no battle scene (screen flow goes
#    through game/app).
# Usage: check-layers.sh [root]   (the repository root by default)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"

# Sets rank to the rank of an engine folder (engine/<area>/...), empty when it has none.
engine_rank() {
  case "$1" in
    engine/base/*) rank=0 ;;
    engine/platform/*) rank=1 ;;
    engine/render/*) rank=2 ;;
    engine/scene/* | engine/actions/* | engine/director/* | engine/input/*) rank=3 ;;
    engine/text/* | engine/audio/* | engine/network/* | engine/skeleton/*) rank=4 ;;
    engine/ui/*) rank=5 ;;
    *) rank="" ;;
  esac
}

# Sets why to the reason file may not include target; empty when it may.
violation() {
  local file=$1 target=$2 from
  why=""
  case "$target" in tests/*) why="nothing outside tests includes tests"; return ;; esac
  case "$file" in
    engine/*)
      case "$target" in
        game/* | host/*) why="the engine includes nothing of game or host" ;;
        engine/*)
          engine_rank "$file"
          from=$rank
          engine_rank "$target"
          if [[ -n $from && -n $rank && $rank -gt $from ]]; then
            why="${file%/*} may not include the higher engine folder ${target%/*}"
          fi ;;
      esac
      return ;;
    game/*)
      case "$target" in host/*) why="the game includes nothing of host"; return ;; esac ;;
  esac
  case "$file" in
    game/data/*)
      case "$target" in
        game/data/*) ;;
        game/*) why="game/data knows only itself"; return ;;
      esac ;;&
    game/data/* | game/profile/*)
      case "$target" in
        engine/base/* | engine/platform/*) ;;
        engine/*) why="game/data and game/profile build against engine_base alone"; return ;;
        game/data/* | game/profile/*) ;;
        game/*) why="game/profile knows only the data and itself"; return ;;
      esac ;;
    game/services/*)
      case "$target" in
        game/battle/* | game/ui/* | game/app/*) why="game/services knows nothing of the battle, ui or app"; return ;;
      esac ;;
    game/battle/objects/*)
      case "$target" in
        game/battle/scene/*) why="battle objects reach the battle only through CFSBattleField"; return ;;
      esac ;;&
    game/battle/*)
      case "$target" in
        game/ui/screens/* | game/ui/dialogs/*) why="the battle opens screens and dialogs through game/app"; return ;;
      esac ;;
    game/ui/*)
      case "$target" in
        game/battle/scene/*) why="the ui reaches the battle through game/app"; return ;;
      esac ;;
  esac
}

failures=0
while IFS=$'\t' read -r file line target; do
  violation "$file" "$target"
  if [[ -n $why ]]; then
    echo "$file:$line: includes \"$target\": $why"
    failures=$((failures + 1))
  fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' engine game host 2>/dev/null |
  sed -E 's/^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1\t\2\t\3/' || true)

if ((failures > 0)); then
  echo "check-layers: $failures include(s) break the layers" >&2
  exit 1
fi
echo "check-layers: every include keeps to its layer"
