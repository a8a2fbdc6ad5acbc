#!/usr/bin/env bash
# Runs the reliability audit's reproductions against one build of the game and
# prints one line per case: what the program did. Run it on two builds to
# compare them (the note of the change shows both).
#
#   tools/audit-cases.sh GAME WRITE_SAVE     e.g. build/host/desktop/tankascent build/tests/write_save
#
# The window cases need a display (run under xvfb-run -a); without one they are skipped.
set -uo pipefail
game=$(realpath "${1:?usage: audit-cases.sh GAME WRITE_SAVE}")
write_save=$(realpath "${2:?usage: audit-cases.sh GAME WRITE_SAVE}")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0
mkdir -p "$work/cwd"
cd "$work/cwd"  # anything a case writes by a relative name lands here

say() { printf '%-22s %s\n' "$1" "$2"; }
# A fresh data folder holding a save the title has written.
saved() { mkdir -p "$1" && "$game" --headless --frames 60 --seed 1 --data-dir "$1" >/dev/null 2>&1; }
isSave() { [[ -f $1 && $(head -c 4 "$1") == TKAS ]] && echo "a save" || echo "NOT a save"; }
line1() { head -1 "$1" | cut -c1-70; }

# 1-3: where a script's screenshot may land.
case_shot() {  # NAME SHOT [setup...]
  local name=$1 shot=$2 d=$work/$1
  mkdir -p "$d/s"
  saved "$d/data"
  [[ -n ${3:-} ]] && eval "$3"
  echo "1 shot $shot" >"$d/s/script.txt"
  (cd "$d/s" && "$game" --headless --frames 3 --seed 1 --data-dir "$d/data" \
    --script "$d/s/script.txt" >/dev/null 2>"$d/err")
  local status=$?
  say "$name" "exit $status; escaped.png: $([[ -e $d/escaped.png ]] && echo written || echo none); settings.dat: $(isSave "$d/data/settings.dat"); $(line1 "$d/err")"
}
case_shot shot-dotdot ../escaped.png
case_shot shot-save-path "$work/shot-save-path/data/settings.dat"
case_shot shot-symlink link.png 'ln -s "$d/data/settings.dat" "$d/s/link.png"'

# 4: two games on one data folder.
d=$work/two; saved "$d"
"$game" --headless --frames 100000000 --seed 1 --data-dir "$d" >/dev/null 2>&1 &
first=$!
sleep 2
"$game" --headless --frames 5 --seed 1 --data-dir "$d" >/dev/null 2>"$d/err"
second=$?
kill -TERM $first; wait $first
say two-instances "second game: exit $second; $(line1 "$d/err")"

# 5-6: saves that hold levels and energy times outside their tables.
levels() {  # NAME KEY=VALUE...
  local name=$1 d=$work/$1; shift
  mkdir -p "$d"; "$write_save" strong "$d/settings.dat" "$@"
  "$game" --headless --autoplay --stage 2 --seed 1 --frames 3000 --data-dir "$d" \
    --report "$d/r.json" >/dev/null 2>&1
  say "$name" "exit $?; tanks ordered: $(tr -d ' \n' <"$d/r.json" | sed -n 's/.*"tanksOrdered":\([0-9]*\).*/\1/p')"
}
levels gold-capacity-25 12=25
levels capacity-minus1 12=-1 13=25
d=$work/energy; mkdir -p "$d"; "$write_save" strong "$d/settings.dat" 0=1 103=-500 104=nan
"$game" --headless --frames 60 --seed 1 --data-dir "$d" >/dev/null 2>&1
say energy-nan "exit $?; $(grep -o 'wait [-0-9]* for next restore' "$d/tankascent.log" | head -1)"

# 9-10: endings by signal.
d=$work/hup; mkdir -p "$d"
"$game" --headless --frames 100000000 --seed 1 --data-dir "$d/data" --report "$d/r.json" \
  >/dev/null 2>&1 &
pid=$!; sleep 2; kill -HUP $pid; wait $pid
status=$?
say sighup "status $status; report: $([[ -s $d/r.json ]] && echo written || echo none)"
bash -c "\"$game\" --headless --frames 2 --data-dir \"$work/pipe\" --report /nonexistent/r.json 2>&1 >/dev/null | true; exit \${PIPESTATUS[0]}"
say sigpipe "status $? with stderr a closed pipe"

# 11-13: inputs that cost more than they are.
d=$work/big; mkdir -p "$d"
yes '0 move 320.5 480.25' | head -n $((16 * 1024 * 1024 / 20 - 1)) >"$d/script.txt"
/usr/bin/time -f '%M' -o "$d/peak" "$game" --headless --frames 2 --data-dir "$d/data" \
  --script "$d/script.txt" >/dev/null 2>"$d/err"
say script-16MiB "exit $?; peak $(( $(tail -1 "$d/peak") / 1024 )) MiB"
d=$work/shots; mkdir -p "$d"
seq 1 345000 | sed 's/.*/1 shot s.png/' >"$d/script.txt"
"$game" --headless --frames 3 --data-dir "$d/data" --script "$d/script.txt" >/dev/null 2>"$d/err" &
pid=$!; sleep 3; kill -TERM $pid 2>/dev/null
for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.2; done
if kill -0 $pid 2>/dev/null; then
  kill -KILL $pid; wait $pid 2>/dev/null; say shots-345k "still saving 10 s after SIGTERM (killed)"
else
  wait $pid; say shots-345k "exit $?; $(line1 "$d/err")"
fi
d=$work/size; mkdir -p "$d"
/usr/bin/time -f '%M' -o "$d/peak" "$game" --headless --frames 2 --size 16384x16384 \
  --data-dir "$d/data" --screenshot "1:$d/a.png" >/dev/null 2>"$d/err"
say size-16384 "exit $?; peak $(( $(tail -1 "$d/peak") / 1024 )) MiB; $(line1 "$d/err" | cut -c1-40)"

# 15: empty names.
d=$work/empty; mkdir -p "$d/home"
HOME=$d/home XDG_DATA_HOME= "$game" --headless --frames 2 --data-dir "" >/dev/null 2>"$d/err"
say empty-data-dir "exit $?; home folder used: $([[ -e $d/home/.local/share/tankascent ]] && echo yes || echo no)"

# 16: an install prefix with a space.
wanted="$work/a b"
line=$(MAKEFLAGS= make -s -n -C "$source_dir" configure PREFIX="$wanted" BUILD="$work/never" | grep '^cmake ')
line=${line%% >*}
given=$(cmake() { for a in "$@"; do [[ $a == -DCMAKE_INSTALL_PREFIX=* ]] && printf '%s|' "${a#*=}"; done; }; eval "$line")
say prefix-with-space "cmake is given '${given%|}' (wanted '$wanted')"

# 17: assets in the current folder.
d=$work/alone; mkdir -p "$d/bin"; cp "$game" "$d/bin/tankascent"
(cd "$source_dir" && "$d/bin/tankascent" --headless --frames 60 --data-dir "$d/data" \
  --report "$d/r.json" >/dev/null 2>"$d/err")
say assets-from-cwd "exit $?; $(grep -c 'assets/' "$d/data/tankascent.log" 2>/dev/null) log lines name ./assets; $(line1 "$d/err" | cut -c1-50)"

# 18: a save that is a link.
d=$work/link; mkdir -p "$d/real" "$d/data"; "$write_save" strong "$d/real/settings.dat"
ln -s ../real/settings.dat "$d/data/settings.dat"
"$game" --headless --frames 60 --seed 1 --lang zh --data-dir "$d/data" >/dev/null 2>&1
say symlinked-save "exit $?; settings.dat is $([[ -L $d/data/settings.dat ]] && echo 'still a link' || echo 'a plain file now')"

# 8 and 14: the window's file.
if [[ -n ${DISPLAY:-} ]]; then
  d=$work/fifo; mkdir -p "$d"; mkfifo "$d/window.txt"
  timeout -k 5 20 "$game" --frames 30 --seed 1 --data-dir "$d" >/dev/null 2>&1
  status=$?
  say window-fifo "status $status ($( ((status == 124 || status == 137)) && echo 'hung at exit: TERM at 20 s, KILL at 25 s' || echo 'ended by itself'))"
  d=$work/wbig; mkdir -p "$d"; echo "0 0 16384 16384" >"$d/window.txt"
  /usr/bin/time -f '%M' -o "$d/peak" timeout 30 "$game" --frames 30 --seed 1 --data-dir "$d" >/dev/null 2>&1
  say window-16384 "exit $?; peak $(( $(tail -1 "$d/peak") / 1024 )) MiB; window.txt now: $(cat "$d/window.txt")"
else
  say window-fifo "skipped (no display)"
fi
