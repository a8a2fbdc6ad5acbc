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
    [host/desktop]=40 [host/android/jni]=40 [host/android/native]=40 [host/web]=40
    [game/screens/home]=37 [game/screens/battle]=36 [game/battle]=35 [game/units]=34
    [game/shell]=33 [game/ui]=32 [game/data]=31 [game/art]=30
    [engine/backend/sdl]=18 [engine/backend/null]=17
    [engine/core]=16 [engine/scene]=16 [engine/action]=16
    [engine/platform]=13 [engine/backend]=12 [engine/base]=11
)


bad=0
fail() {
    echo "$1" >&2
    bad=1
}

files=$(git ls-files 'engine/*.cpp' 'engine/*.h' 'game/*.cpp' 'game/*.h' 'host/*.cpp' 'host/*.h')
for file in $files; do
    [[ -n "${rank[$(dirname "$file")]:-}" ]] || fail "$file: folder $(dirname "$file") has no place in the order"
done

# One pass over every include line: "file:line:text".
# shellcheck disable=SC2086
while IFS=: read -r file line text; do
    [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]] || continue
    header=${BASH_REMATCH[1]}
    dir=${file%/*}
    if [[ "$header" =~ ^SDL2?/ || "$header" =~ ^SDL[_.a-zA-Z0-9]*\.h$ ]]; then
        [[ "$dir" == engine/backend/sdl ]] || fail "$file:$line: SDL header $header outside engine/backend/sdl"
        continue
    fi
    [[ "$header" == */* ]] || continue
    target=${header%/*}
    [[ -n "${rank[$target]:-}" ]] || continue # a system or third-party header
    [[ "$target" == "$dir" ]] && continue
    own=${rank[$dir]:-}
    [[ -n "$own" ]] || continue
    if ((rank[$target] > own)) || { ((rank[$target] == own)) && [[ ${target%%/*} != "${dir%%/*}" ]]; }; then
        fail "$file:$line: $dir may not include $header (against the folder order)"
    fi
done < <(grep -n '^[[:space:]]*#[[:space:]]*include' $files /dev/null || true)

# The asset generator stands apart from the program: of the project's folders it
# may read only the game's frame table, game/art.
# shellcheck disable=SC2046
while IFS=: read -r file line text; do
    [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"((engine|game|host)/[^\"]+)\" ]] || continue
    [[ "${BASH_REMATCH[1]%/*}" == game/art ]] || fail "$file:$line: the asset generator may not include ${BASH_REMATCH[1]}"
done < <(grep -n '^[[:space:]]*#[[:space:]]*include' $(git ls-files 'assets/src/*.cpp' 'assets/src/*.h') /dev/null || true)

exit $bad
