#!/usr/bin/env bash
# The sound's figures and pictures, from the generated files and from the real program's
# mix. Renders a seeded stage-1 battle (73 s) through the game's mix (--record-audio),
# prints one row per effect, per loop and per recording (seconds, peak dBFS, integrated
# loudness in LUFS, share of the energy above 500 Hz, level of the last 10 ms in dBFS,
# full-scale samples) and draws spectrograms with sox into OUT.
#
#   tools/sound-report.sh BUILD [OUT] [RECORDING...]
#
# OUT defaults to BUILD/sound-report. Each RECORDING is measured and drawn as well: a WAV,
# or the raw 16-bit stereo 44.1 kHz file of SDL's disk driver (.raw), e.g. from
#   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=stage1.raw xvfb-run -a BUILD/host/desktop/tankascent \
#     --autoplay --stage 1 --seed 7 --frames 4380
set -euo pipefail

build=${1:?usage: sound-report.sh BUILD [OUT] [RECORDING...]}
out=${2:-$build/sound-report}
shift $(($# >= 2 ? 2 : 1))
game="$build/host/desktop/tankascent"
meter="$build/tests/sound_meter"
sounds="$build/assets/sound"
for tool in "$game" "$meter"; do
    [[ -x "$tool" ]] || { echo "sound-report: no $tool (build first)" >&2; exit 1; }
done
command -v sox >/dev/null || { echo "sound-report: needs sox (tools/deps.sh installs it)" >&2; exit 1; }
mkdir -p "$out"

# The seeded battle through the game's own mix, clocked by its frames.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --headless --autoplay --stage 1 --seed 7 --frames 4380 --data-dir "$data" \
    --record-audio "$out/stage1-mix.wav" >/dev/null 2>&1

recordings=("$out/stage1-mix.wav")
for given in "$@"; do
    name=$(basename "${given%.*}")
    if [[ "$given" == *.raw ]]; then
        sox -t raw -r 44100 -e signed -b 16 -c 2 "$given" "$out/$name.wav"
    else
        cp "$given" "$out/$name.wav"
    fi
    recordings+=("$out/$name.wav")
done

spectrogram() {  # spectrogram FILE.wav PNG TITLE
    sox "$1" -n remix 1v0.5,2v0.5 spectrogram -x 1600 -y 513 -z 100 -t "$3" -o "$2"
}
for wav in "${recordings[@]}"; do
    spectrogram "$wav" "${wav%.wav}.png" "$(basename "$wav")"
done
for blast in plain_bomb bomb_bomb; do
    spectrogram "$sounds/$blast.wav" "$out/$blast.png" "$blast.wav"
done

echo "effects"
"$meter" $(ls "$sounds"/* | grep -v '/music_')
echo
echo "loops"
"$meter" "$sounds"/music_*
echo
echo "recordings"
"$meter" "${recordings[@]}"
echo
echo "pictures in $out"
