#!/usr/bin/env bash
# The sanitized game (AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer) on a private Xvfb:
# shown, taken by X input through its windows to an open game, then closed through the board's close box.
# Fails on any sanitizer report and when the run does not end by itself.
# Usage: bash bench/sanitized_run.sh [SANITIZED_BUILD_DIR]
set -u

BUILD=${1:-build-asan}
GAME=$BUILD/ropewell
PROBE=$BUILD/bench/bench_probe
SUPPRESSIONS=$(cd "$(dirname "$0")/.." && pwd)/tools/lsan.supp
END_TIMEOUT_S=30  # from the close box to the end of the run, leak check included

for exe in "$GAME" "$PROBE"; do
  [[ -x $exe ]] || { echo "sanitized run: $exe not found; run make run-sanitize" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "sanitized run: Xvfb missing (apt-get install xvfb)" >&2; exit 1; }

WORK=$(mktemp -d /tmp/ropewell-sanitized.XXXXXX)
chmod 700 "$WORK"
SHOW_TIMEOUT_MS=60000 STEP_TIMEOUT_MS=15000  # the sanitized build is several times slower
source "$(dirname "$0")/x_session.sh"
trap 'stop_app; stop_xvfb; rm -rf "$WORK"' EXIT
trap 'exit 130' INT TERM HUP

export LSAN_OPTIONS="suppressions=$SUPPRESSIONS${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
LOG=$WORK/game.log
start_xvfb || exit 1
failure=""
if ! start_under_probe "$GAME" "$LOG"; then
  failure="the game $ERR"
else
  echo "sanitized run: \"$FIRST\" shown after $((PAINT_US / 1000)) ms"
  settle() { echo "sanitized run: $1"; sleep 0.5; }  # a few ticks of every timer in each state
  drive_game settle || failure="stopped before the ${DRIVE_STATE:-last} state: $DRIVE_REASON"
  if alive; then
    probe close "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" "$STEP_TIMEOUT_MS"
    for ((i = 0; i < END_TIMEOUT_S * 10; i++)); do alive || break; sleep 0.1; done
    if alive; then failure="${failure:+$failure; }the run did not end after the board's close box"; stop_app; fi
  fi
  wait_probe
  if [[ $PROBE_STATUS != 0 ]]; then failure="${failure:+$failure; }the game exited with status $PROBE_STATUS"; fi
fi
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$LOG"; then
  failure="${failure:+$failure; }a sanitizer reported"
fi
if [[ -n $failure ]]; then
  echo "sanitized run: FAIL: $failure; the game's output:"
  sed 's/^/  | /' "$LOG"
  exit 1
fi
echo "sanitized run: clean (leak check with $SUPPRESSIONS)"
