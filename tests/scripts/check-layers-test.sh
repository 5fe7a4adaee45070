#!/usr/bin/env bash
# The layer check on a tree of one planted file each: every bad include is
# reported with its file and line, and every allowed one passes.
set -uo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file | include | expected: "fail" or "pass"
cases=(
  "engine/scene/Node.cpp|game/data/CopyTable.h|fail"
  "engine/base/Log.cpp|host/desktop/Host.h|fail"
  "engine/render/Texture2D.cpp|engine/scene/Node.h|fail"
  "engine/base/Ref.cpp|engine/platform/FileUtils.h|fail"
  "engine/text/Label.cpp|engine/ui/Widget.h|fail"
  "engine/ui/Widget.cpp|engine/text/Label.h|pass"
  "engine/render/gles2/GLES2Renderer.cpp|engine/render/Texture2D.h|pass"
  "engine/scene/Node.cpp|engine/director/Director.h|pass"
  "game/app/App.cpp|host/desktop/Host.h|fail"
  "game/data/CopyTable.cpp|game/profile/User.h|fail"
  "game/profile/User.cpp|engine/scene/Node.h|fail"
  "game/profile/User.cpp|game/data/CopyTable.h|pass"
  "game/services/Audio.cpp|game/battle/objects/CFSObject.h|fail"
  "game/battle/objects/CFSEnemy.cpp|game/battle/scene/CFightScene.h|fail"
  "game/battle/objects/CFSEnemy.cpp|game/battle/objects/CFSBattleField.h|pass"
  "game/battle/scene/CFightScene.cpp|game/ui/dialogs/CGamepauseUI.h|fail"
  "game/battle/scene/CFightScene.cpp|game/ui/screens/ui_StageSelect.h|fail"
  "game/battle/scene/CFightScene.cpp|game/app/ScreenFlow.h|pass"
  "game/ui/screens/ui_StageSelect.cpp|game/battle/scene/CFightScene.h|fail"
  "game/battle/scene/Frame.h|tests/support/TempDir.h|fail"
  "host/desktop/main.cpp|game/app/GameApplication.h|pass"
)

failed=0
for c in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$c"
  tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree/$(dirname "$file")" "$tree/engine" "$tree/game" "$tree/host"
  printf '// planted\n#include <vector>\n  #include "%s"\n' "$include" >"$tree/$file"
  out=$(bash "$script" "$tree" 2>&1)
  status=$?
  if [[ $expected == fail ]]; then
    if [[ $status -eq 0 ]] || ! grep -q "^$file:3: includes \"$include\"" <<<"$out"; then
      echo "FAIL: $file including $include should be reported at line 3; got ($status): $out"
      failed=1
    fi
  elif [[ $status -ne 0 ]]; then
    echo "FAIL: $file including $include should pass; got ($status): $out"
    failed=1
  fi
done
((failed == 0)) && echo "check-layers self-test: ${#cases[@]} cases as expected"
exit $failed
