#!/usr/bin/env bash
# Renders every screen of the game, in both languages and at three window sizes (two
# phones upright and a desktop window lying down, which shows the short design area
# letterboxed), into BUILD/gallery/ with an index page. Each picture comes from a seeded
# headless run that replays a short script of taps, so the gallery is the same on every
# machine.
#
#   tools/gallery.sh BUILD            every language and size
#   GALLERY_ONLY=en-640x960 tools/gallery.sh BUILD   one column, while working on it
#   GALLERY_SHOTS='^(03|17)' tools/gallery.sh BUILD  only the pictures whose names match,
#                                                    keeping the others already rendered
set -euo pipefail
seed=7  # every run's seed, unless a preparation needed another (see win)

build=${1:?usage: gallery.sh BUILD}
game="$build/host/desktop/tankascent"
out="$build/gallery"
[[ -x "$game" ]] || { echo "gallery: no game at $game (build first)" >&2; exit 1; }
[[ -z ${GALLERY_SHOTS:-} ]] && rm -rf "$out"
mkdir -p "$out"

run() {  # run DATA_DIR ARGS... (quiet; a failed run fails the gallery); its report is last.json
    local data=$1
    shift
    "$game" --headless --data-dir "$data" --seed "$seed" --report "$work/last.json" "$@" \
        >"$work/last.log" 2>&1 ||
        { echo "gallery: run failed: $*" >&2; cat "$work/last.log" >&2; exit 1; }
}

# What the last run's report says of its last battle (its fields stand six spaces in): its
# outcome (won, lost or running) and the battle frames run when it ended or the run stopped.
field() {
    grep -E "^      \"$1\": " "$work/last.json" | tail -1 | sed -E 's/.*: "?([^",]*)"?,?$/\1/' || true
}
outcome() { field outcome; }
battleFrames() { field frames; }

# Stops the gallery when a run did not end as a picture needs it to: the screens after a
# lost preparation would show the wrong thing without any error.
expectOutcome() {  # expectOutcome OUTCOME WHAT
    local got
    got=$(outcome)
    [[ $got == "$1" ]] && return 0
    echo "gallery: $lang $size: $2: the battle ended '${got:-not at all}', not '$1'" >&2
    exit 1
}

# win SAVE STAGE: plays STAGE by autoplay on the save in SAVE until it is won. The battle plays
# out differently at each window size, so when one seed loses the next is tried (always in
# the same order, so the gallery stays the same); the gallery stops if none of them wins.
win() {
    local save=$1 stage=$2 seed
    for seed in 7 8 9 10 11; do
        rm -rf "$work/try"
        cp -r "$work/$save" "$work/try"
        run "$work/try" --lang "$lang" --size "$size" --stage "$stage" --autoplay --frames 12000
        if [[ $(outcome) == won ]]; then
            rm -rf "${work:?}/$save"
            mv "$work/try" "$work/$save"
            wonWith=$seed
            return 0
        fi
    done
    echo "gallery: $lang $size: no seed won stage $stage for the '$save' save" >&2
    exit 1
}

# The home screen's first visit after the first win: the new tank is announced, then
# the tour of the upgrade panel; these taps walk through it. Steps are spaced generously:
# the title and loading scenes take longer to settle on a big window.
TOUR=('420 tap 320 $PLAY' '860 tap 175 70' '940 tap 320 $TOUR1' '1020 tap 320 $TOUR2'
    '1100 tap 320 $TOUR3' '1180 tap 512 $TOUR4')

# Saves the screens start from: a first start (fresh), after the first battle won (played:
# home opens, a second tank is new), after the home tour (toured), after the second
# battle won (armed: special weapons unlocked) and a strong player yet to meet a boss
# (veteran, written by tests/write_save).
prepare() {
    mkdir -p "$work/played"
    win played 1
    # The fall of the enemy headquarters is caught in a replay of that first win. It begins
    # when the battle ends, in its frame ENDED; the run is further on by its loading frames
    # and by the frames its tips held the battle, which a replay stopped at run frame ENDED
    # (the battle still running) counts.
    firstSeed=$wonWith
    local ended
    ended=$(battleFrames)
    mkdir -p "$work/probe"
    seed=$firstSeed run "$work/probe" --lang "$lang" --size "$size" --stage 1 --autoplay \
        --frames "$ended"
    fall=$((2 * ended - $(battleFrames)))
    rm -rf "$work/probe"
    cp -r "$work/played" "$work/toured"
    local script="$work/tour.txt" line
    : >"$script"
    for line in "${TOUR[@]}"; do eval "echo \"$line\"" >>"$script"; done
    run "$work/toured" --lang "$lang" --size "$size" --frames 1300 --script "$script"
    cp -r "$work/toured" "$work/armed"
    win armed 2
    # A player far along (every tank at the top level) who has never met a boss.
    mkdir -p "$work/veteran"
    "$build/tests/write_save" strong "$work/veteran/settings.dat" 5=0
}

# Where the buttons and tip frames stand, in design points from the bottom, on a design
# area 960 or 1136 points high (the screens spread their buttons over the taller one).
layout() {
    if ((height == 1136)); then
        PLAY=449 HELP=342 OPTIONS=238 ABOUT=135 TOUR1=394 TOUR2=652 TOUR3=856 TOUR4=1068
        TOP=1083 UPGRADE=822 BONUS=907 AID=672 POPUP=481
    else
        PLAY=375 HELP=280 OPTIONS=185 ABOUT=90 TOUR1=350 TOUR2=572 TOUR3=748 TOUR4=906
        TOP=910 UPGRADE=710 BONUS=731 AID=502 POPUP=340
    fi
}

# Stops the gallery when the last picture's battle had no boss yet (its warning would be missing).
expectBoss() {  # expectBoss NAME
    [[ -n ${GALLERY_SHOTS:-} && ! $1 =~ $GALLERY_SHOTS ]] && return 0
    [[ $(field bossCreated) == true ]] && return 0
    echo "gallery: $lang $size: $1: no boss had come" >&2
    exit 1
}

# One picture: shot NAME SAVE FRAMES ARGS -- SCRIPT LINES...
# SAVE is fresh, played, toured, armed or veteran. ${T} is the height of the design area, for the
# battle's top edge. With EXPECT=won or lost the run's battle must have ended so.
shot() {
    local name=$1 save=$2 frames=$3
    shift 3
    echo "$name" >>"$dir/.names"
    [[ -n ${GALLERY_SHOTS:-} && ! $name =~ $GALLERY_SHOTS ]] && return 0
    local args=()
    while [[ $# -gt 0 && $1 != -- ]]; do args+=("$1"); shift; done
    [[ ${1:-} == -- ]] && shift
    local data="$work/run"
    rm -rf "$data"
    [[ $save != fresh ]] && cp -r "$work/$save" "$data"
    local script="$work/script.txt" png="$dir/$name.png"
    : >"$script"
    for line in "$@"; do eval "echo \"$line\"" >>"$script"; done
    echo "$((frames - 1)) shot $name.png" >>"$script"
    run "$data" --lang "$lang" --size "$size" --frames "$frames" --script "$script" \
        --shots-dir "$dir" "${args[@]}"
    [[ -f $png ]] || { echo "gallery: $name was not saved" >&2; exit 1; }
    [[ -z ${EXPECT:-} ]] || expectOutcome "$EXPECT" "$name"
}

screens() {
    # Title and what it opens.
    shot 01-title fresh 400
    shot 02-help fresh 540 -- '420 tap 320 $HELP'
    shot 03-about fresh 540 -- '420 tap 320 $ABOUT'
    shot 04-options-title fresh 540 -- '420 tap 320 $OPTIONS'
    # First start: the stage select points at FIGHT!.
    shot 05-stage-select fresh 900 -- '420 tap 320 $PLAY'
    # The first battle's guided tips, one after another.
    shot 06-tip-base fresh 260 --stage 1
    shot 07-tip-enemy fresh 400 --stage 1
    shot 08-tip-build fresh 640 --stage 1
    shot 09-tip-build-more fresh 720 --stage 1 -- '650 tap 78 72'
    shot 10-tip-gold fresh 800 --stage 1 -- '650 tap 78 72' '730 tap 78 72'
    shot 11-tip-build-another fresh 1460 --stage 1 -- '650 tap 78 72' '730 tap 78 72'
    shot 12-tip-drag fresh 1560 --stage 1 -- '650 tap 78 72' '730 tap 78 72' '1470 tap 78 72'
    # Home after the first win: the new tank's announcement, then the upgrade tour.
    shot 13-home played 860 -- "${TOUR[0]}"
    shot 14-tip-upgrades played 920 -- "${TOUR[@]:0:2}"
    shot 15-upgrade-popup played 1420 -- "${TOUR[@]}" '1280 tap 320 $UPGRADE'
    shot 16-options-home played 1420 -- "${TOUR[@]}" '1280 tap 320 $TOP'
    shot 17-medals-bonus played 1520 -- "${TOUR[@]}" '1280 tap 130 $TOP' \
        '1400 tap 518 $BONUS'
    # Battle with its HUD, the weapon tour, the placement prompt, support, and pause (the
    # options window in its battle mode).
    shot 18-battle toured 600 --stage 3
    shot 19-tip-weapons armed 440 --stage 3
    shot 20-placement-prompt armed 820 --stage 3 -- '460 tap 606 68' '540 tap 168 70' \
        '620 tap 342 70' '700 tap 516 70'
    shot 21-support-panel toured 580 --stage 3 -- '480 tap 47 $AID'
    shot 22-pause-options-battle toured 580 --stage 3 -- '480 tap 320 $((T - 30))'
    # Long battles run at 4x (the same battle, fewer frames drawn). The fall is caught at 1x,
    # two thirds of a second in, before the result panel comes; just before the battle ends
    # (the field takes no drags after that) a drag pulls the fortress out from under the top
    # bar, where the autoplay's camera, on the tanks below, leaves it on the taller field.
    seed=$firstSeed EXPECT=won shot 23-victory-new-tank fresh 1100 --stage 1 --autoplay --speed 4
    seed=$firstSeed EXPECT=won shot 24-headquarters-fall fresh $((fall + 21)) --stage 1 --autoplay \
        -- '$((fall - 30)) down 320 500' '$((fall - 28)) move 320 560' '$((fall - 26)) move 320 620' \
        '$((fall - 24)) move 320 660' '$((fall - 22)) up 320 660'
    EXPECT=lost shot 25-defeat toured 1400 --stage 10 --speed 4
    # The weapon page the tour's first tap slides in, the loading scene between the title
    # and the first start's stage select, stage 2's guard warning, and a first victory
    # while its medal's banner shows.
    shot 26-weapon-page armed 540 --stage 3 -- '460 tap 606 68'
    shot 27-loading fresh 445 -- '420 tap 320 $PLAY'
    shot 28-guard-warning toured 330 --stage 2
    seed=$firstSeed shot 29-victory-medal fresh 910 --stage 1 --autoplay --speed 4
    # A boss's warning, two seconds after stage 25's boss comes (52.8 s into the battle at
    # seed 7), the built-in player holding the field with the veteran's tanks.
    EXPECT=running shot 30-boss-warning veteran 1745 --stage 25 --autoplay
    expectBoss 30-boss-warning
    # Gems spent on the gold recovery rate: agreed to in the popup, the cost pops up on the
    # panel's UPGRADE.
    shot 31-gems-spent played 1350 -- "${TOUR[@]}" '1280 tap 320 $UPGRADE' '1320 tap 320 $POPUP'
}

index() {
    {
        echo '<!doctype html><meta charset="utf-8"><title>Tank Ascent gallery</title>'
        echo '<style>body{background:#222;color:#ddd;font-family:sans-serif}'
        echo 'td{vertical-align:top;padding:6px}img{width:240px}</style>'
        echo '<h1>Tank Ascent gallery</h1><table><tr><th>screen</th>'
        for col in "${columns[@]}"; do echo "<th>$col</th>"; done
        echo '</tr>'
        while read -r name; do
            echo "<tr><td>$name</td>"
            for col in "${columns[@]}"; do
                echo "<td><a href=\"$col/$name.png\"><img src=\"$col/$name.png\"></a></td>"
            done
            echo '</tr>'
        done <"$out/${columns[0]}/.names"
        echo '</table>'
    } >"$out/index.html"
}

columns=()
for lang in en zh; do
    for size in 640x960 1080x1920 1280x720; do
        [[ -n ${GALLERY_ONLY:-} && $GALLERY_ONLY != "$lang-$size" ]] && continue
        height=960  # the design area is 640 x 960, or 640 x 1136 on tall windows
        ((${size#*x} * 640 / ${size%x*} >= 1136)) && height=1136
        T=$height
        layout
        dir="$out/$lang-$size"
        work="$out/.work-$lang-$size"
        mkdir -p "$dir" "$work"
        rm -f "$dir/.names"
        # The columns are independent runs: they render side by side.
        (
            echo "gallery: $lang $size"
            prepare
            screens
            rm -rf "$work"
        ) &
        columns+=("$lang-$size")
    done
done
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done
((failed == 0)) || { echo "gallery: a column failed" >&2; exit 1; }
index

# The battlefield review pictures (tools/art-review.sh), linked below the screens.
artReview() {
    bash "$(dirname "$0")/art-review.sh" "$build" "$out/art" >/dev/null
    {
        echo '<h2>Battlefields</h2><p>'
        for pic in maps units-on-maps; do
            echo "<a href=\"art/$pic.png\"><img style=\"width:640px\" src=\"art/$pic.png\"></a>"
        done
        echo '</p>'
    } >>"$out/index.html"
}
artReview
echo "gallery: $(find "$out" -name '*.png' | wc -l) pictures, index at $out/index.html"
