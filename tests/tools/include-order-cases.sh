#!/usr/bin/env bash
# The include check on small made-up trees: SDL reached through a chain of
# headers fails, naming the chain at every file on it; a backend header that
# keeps SDL to its .cpp passes.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/tools/check-includes.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bad=0

# tree NAME FILE=TEXT...: a git tree of the given files ('|' for new lines).
tree() {
    local root=$work/$1
    shift
    mkdir -p "$root"
    for entry in "$@"; do
        mkdir -p "$root/$(dirname "${entry%%=*}")"
        tr '|' '\n' <<<"${entry#*=}" >"$root/${entry%%=*}"
    done
    git -C "$root" init -q && git -C "$root" add -A
    echo "$root"
}

expect() {
    local name=$1 status=$2 pattern=$3 out rc=0
    out=$(bash "$check" "$work/$name" 2>&1) || rc=$?
    if [[ $rc != "$status" ]] || ! grep -qE -- "$pattern" <<<"$out"; then
        echo "FAIL $name: exit $rc, wanted $status matching '$pattern'; got:" >&2
        echo "$out" >&2
        bad=1
    fi
}

tree chain \
    'host/desktop/main.cpp=#include "host/desktop/Place.h"' \
    'host/desktop/Place.h=#include "engine/backend/sdl/Window.h"' \
    'engine/backend/sdl/Window.h=#include "engine/backend/sdl/Render.h"' \
    'engine/backend/sdl/Render.h=#include <SDL.h>' >/dev/null
expect chain 1 'host/desktop/main.cpp:1: reaches an SDL header through host/desktop/Place.h -> engine/backend/sdl/Window.h -> engine/backend/sdl/Render.h -> SDL.h'
expect chain 1 'host/desktop/Place.h:1: reaches an SDL header through engine/backend/sdl/Window.h'

tree kept \
    'host/desktop/main.cpp=#include "engine/backend/sdl/Window.h"' \
    'engine/backend/sdl/Window.h=struct SDL_Window;' \
    'engine/backend/sdl/Window.cpp=#include <SDL.h>|#include "engine/backend/sdl/Window.h"' >/dev/null
expect kept 0 '^$'

exit $bad
