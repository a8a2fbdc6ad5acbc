#!/usr/bin/env bash
# Fails on an include against the folder order of docs/architecture.md, and on
# an SDL header anywhere outside engine/backend/sdl (the hosts included), also
# one reached through other headers: a header of engine/backend/sdl that the
# hosts include must keep SDL's headers to its own .cpp files.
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

declare -A known=()
for file in $files; do known[$file]=1; done
# Per file: the project headers it includes ("header@line ..."), and the
# first SDL header it includes itself.
declare -A includes=() sdl=()

# One pass over every include line: "file:line:text".
# shellcheck disable=SC2086
while IFS=: read -r file line text; do
    [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]] || continue
    header=${BASH_REMATCH[1]}
    dir=${file%/*}
    if [[ "$header" =~ ^SDL2?/ || "$header" =~ ^SDL[_.a-zA-Z0-9]*\.h$ ]]; then
        [[ "$dir" == engine/backend/sdl ]] || fail "$file:$line: SDL header $header outside engine/backend/sdl"
        [[ -n "${sdl[$file]:-}" ]] || sdl[$file]=$header
        continue
    fi
    [[ -n "${known[$header]:-}" ]] && includes[$file]+="$header@$line "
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

# The folder order holds through other headers by itself (each step goes down
# or stays in one layer); SDL does not. `via[h]`: how header h reaches an SDL
# header ("h -> ... -> SDL.h"), worked out until nothing changes.
declare -A via=()
for file in "${!sdl[@]}"; do via[$file]="$file -> ${sdl[$file]}"; done
changed=1
while ((changed)); do
    changed=0
    for file in "${!includes[@]}"; do
        [[ -z "${via[$file]:-}" ]] || continue
        for entry in ${includes[$file]}; do
            header=${entry%@*}
            if [[ -n "${via[$header]:-}" ]]; then
                via[$file]="$file -> ${via[$header]}"
                changed=1
                break
            fi
        done
    done
done
for file in "${!includes[@]}"; do
    [[ "${file%/*}" == engine/backend/sdl ]] && continue
    for entry in ${includes[$file]}; do
        header=${entry%@*}
        [[ -n "${via[$header]:-}" ]] || continue
        fail "$file:${entry#*@}: reaches an SDL header through ${via[$header]}"
    done
done

# The asset generator stands apart from the program: of the project's folders it
# may read only the game's frame table, game/art.
# shellcheck disable=SC2046
while IFS=: read -r file line text; do
    [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"((engine|game|host)/[^\"]+)\" ]] || continue
    [[ "${BASH_REMATCH[1]%/*}" == game/art ]] || fail "$file:$line: the asset generator may not include ${BASH_REMATCH[1]}"
done < <(grep -n '^[[:space:]]*#[[:space:]]*include' $(git ls-files 'assets/src/*.cpp' 'assets/src/*.h') /dev/null || true)

exit $bad
