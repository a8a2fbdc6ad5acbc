#!/usr/bin/env bash
# Fails on an include against the folder order of docs/architecture.md, and on
# an SDL header anywhere outside engine/backend/sdl (the hosts included).
# Usage: check-includes.sh [ROOT]   (ROOT defaults to the repository)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# Rank of each folder: a file may include its own folder's headers and those of
# folders with a lower rank. Folders sharing a rank form one layer and may
# include each other. Keep in step with docs/architecture.md.
declare -A rank=(
    [host/desktop]=40 [host/android/jni]=40 [host/android/native]=40
    [game/screens/home]=37 [game/screens/battle]=36 [game/battle]=35 [game/units]=34
    [game/shell]=33 [game/ui]=32 [game/data]=31
    [engine/backend/sdl]=18 [engine/backend/null]=17
    [engine/core]=16 [engine/scene]=16 [engine/action]=16
    [engine/platform]=13 [engine/backend]=12 [engine/base]=11
)

# Crossings not yet removed, each "file -> included header". The scene flow
# (the scenes in game/shell build the screens) and the null audio device that
# the audio front end falls back on are the two left.
known=(
    "game/shell/BattleScene.cpp -> game/battle/BattleLog.h"
    "game/shell/BattleScene.cpp -> game/battle/BattleSetup.h"
    "game/shell/BattleScene.cpp -> game/screens/battle/BattleLayer.h"
    "game/shell/BattleScene.cpp -> game/screens/battle/MiniMap.h"
    "game/shell/BattleScene.cpp -> game/screens/battle/MissionTitle.h"
    "game/shell/BattleScene.cpp -> game/screens/battle/PlayerBagLayer.h"
    "game/shell/BattleScene.h -> game/screens/battle/BattleScreen.h"
    "game/shell/MainMenuScene.cpp -> game/screens/battle/OptionLayer.h"
    "game/shell/SpaceStationScene.cpp -> game/screens/battle/PlayerBagLayer.h"
    "game/shell/SpaceStationScene.cpp -> game/screens/home/HomeBackground.h"
    "game/shell/SpaceStationScene.cpp -> game/screens/home/HomeLayer.h"
    "game/shell/SpaceStationScene.cpp -> game/screens/home/MissionLayer.h"
    "game/shell/SpaceStationScene.cpp -> game/screens/home/UpgradeLayer.h"
    "engine/platform/Audio.cpp -> engine/backend/null/NullAudio.h"
)
declare -A allowed=()
for k in "${known[@]}"; do allowed[$k]=1; done

bad=0
fail() {
    echo "$1" >&2
    bad=1
}

while IFS= read -r file; do
    dir=$(dirname "$file")
    own=${rank[$dir]:-}
    [[ -n "$own" ]] || fail "$file: folder $dir has no place in the order"
    while IFS=: read -r line text; do
        [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]] || continue
        header=${BASH_REMATCH[1]}
        if [[ "$header" =~ ^SDL2?/ || "$header" =~ ^SDL[_.a-zA-Z0-9]*\.h$ ]]; then
            [[ "$dir" == engine/backend/sdl ]] || fail "$file:$line: SDL header $header outside engine/backend/sdl"
            continue
        fi
        [[ "$header" == */* ]] || continue
        target=$(dirname "$header")
        [[ -n "${rank[$target]:-}" ]] || continue # a system or third-party header
        [[ "$target" == "$dir" ]] && continue
        [[ -n "$own" ]] || continue
        if ((rank[$target] > own)) || { ((rank[$target] == own)) && [[ ${target%%/*} != "${dir%%/*}" ]]; }; then
            [[ -n "${allowed["$file -> $header"]:-}" ]] ||
                fail "$file:$line: $dir may not include $header (against the folder order)"
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(git ls-files 'engine/*.cpp' 'engine/*.h' 'game/*.cpp' 'game/*.h' 'host/*.cpp' 'host/*.h' | sort)

exit $bad
