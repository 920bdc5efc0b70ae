#!/usr/bin/env bash
# Installs the release build, then plays it in a real window: answers a question with the mouse and quits.
# Run it under an X server, such as xvfb-run.
set -euo pipefail
build=$(readlink -f "$(dirname "$0")/../build/release")
scratch=$(mktemp -d -t 'rungs desktop XXXXXX')
game=""
second=""
trap 'for p in $game $second; do kill -KILL "$p" 2>/dev/null || true; done; rm -rf "$scratch"' EXIT

fail() {
    cat "$scratch/log" >&2
    echo "desktop: $1" >&2
    exit 1
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
desktop-file-validate "$scratch"/prefix/share/applications/*.desktop

cd /
export XDG_DATA_HOME="$scratch/data" XDG_STATE_HOME="$scratch/state" LC_ALL=C.UTF-8
"$scratch/prefix/bin/rungs" 2>"$scratch/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Fifteen Rungs') || fail "no window appeared"

# A first launch saves one record, of the volumes. An answer adds those of the history; so would the timer, but
# only after this loop has given up.
answered() { [ "$(find "$XDG_DATA_HOME" -name 'n.*.dat' | wc -l)" -gt 1 ]; }
for _ in $(seq 30); do
    answered && break
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 47 / 100)) click 1
    sleep 0.5
done
answered || fail "the click on an answer had no effect"

# A second launch is refused on standard error, and in a box that waits for the player.
windows() { xdotool search --onlyvisible --maxdepth 1 --classname '' | sort; }
before=$(windows)
"$scratch/prefix/bin/rungs" 2>"$scratch/second" &
second=$!
box=""
for _ in $(seq 100); do
    box=$(windows | comm -13 <(echo "$before") -)
    [ -z "$box" ] || break
    sleep 0.2
done
[ -n "$box" ] || fail "a second launch showed no message"
xdotool key --window "$box" Return
refused=0
wait "$second" || refused=$?
second=""
[ "$refused" -eq 1 ] || fail "a second launch ended with status $refused"
grep -q "already running" "$scratch/second" || fail "a second launch did not say why"

kill -TERM "$game"
wait "$game" || fail "the game did not quit cleanly"
game=""
if grep -qE '^(error|exception):' "$scratch/log"; then fail "the game logged an error"; fi
echo "desktop: the installed game was played and quit cleanly"
