#!/usr/bin/env bash
# The real executable in a real window, on a display of its own, with real pointer events.
# usage: window_test.sh BUILD_FOLDER CASE
set -euo pipefail
build=$1
work=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
export XDG_DATA_HOME=$work/data
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "$*" >&2; cat game.log >&2; exit 1; }

# eventually MESSAGE COMMAND...
eventually() {
  for _ in {1..150}; do "${@:2}" && return; sleep 0.2; done
  fail "$1"
}

# Not the shape of the stage, so that a tap lands only if the stretching is right.
width=1024 height=768

launch() {
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>display 2>/dev/null &
  started+=($!)
  touch game.log
  eventually "Xvfb did not start" test -s display
  export DISPLAY=:$(<display)
  SDL_AUDIODRIVER=$1 "$build/harlowmere" 2>game.log &
  game=$!
  started+=($game)
  driver "wait 3000" "shot title.png" >/dev/null
  eventually "the title screen never showed" window_shows title.png
}

driver() { printf '%s\n' "$@" | "$build/harlowmere-drive" --size "${width}x${height}"; }
window_shows() { xwd -root -silent | compare -metric AE -fuzz 2% xwd:- "$1" null: 2>/dev/null; }
tap() { xdotool mousemove $(($1 * width / 1280)) $(($2 * height / 720)) click 1; }

# tap_control NAME COMMANDS...: taps where the driver finds the control after those commands.
tap_control() {
  tap $(driver "${@:2}" look | sed -n "s/.*\.$1\",\"x\":\([0-9]*\),\"y\":\([0-9]*\).*/\1 \2/p")
}

no_display() {
  if "$build/harlowmere" 2>game.log; then fail "it should have failed"; fi
  [[ $(wc -l <game.log) == 1 ]] && grep -q "no display" game.log || fail "it should say one clear line"
}

tap_and_back_key_without_audio() {
  launch no-such-driver
  driver "wait 3000" "tap play_btn" "shot levels.png" back "shot dialog.png" >/dev/null
  tap_control play_btn "wait 3000"
  eventually "the tap did not show the level page" window_shows levels.png
  xdotool key Escape
  eventually "the back key did not show the exit dialog" window_shows dialog.png
  tap_control yes_btn "wait 3000" back
  wait "$game" || fail "the game did not quit cleanly"
}

level_1_is_finished() {
  launch dummy
  driver "wait 3000" "tap play_btn" "shot levels.png" >/dev/null
  tap_control play_btn "wait 3000"
  eventually "the tap did not show the level page" window_shows levels.png
  tap_control levl1 "wait 3000" "tap play_btn"
  "$build/window-player" "$width" "$height" || fail "the level could not be played"
  eventually "no score was saved" grep -qs gameScore1 data/harlowmere/Tollvane.json
  [[ ! -s game.log ]] || fail "the game complained"
}

"$2"
