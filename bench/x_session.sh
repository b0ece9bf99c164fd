# Sourced by the bench and the sanitized run: a private Xvfb, the program started under the probe, and
# the way through the game's windows by X input. Expects WORK (a private folder) and PROBE (bench_probe).

SHOW_TIMEOUT_MS=${SHOW_TIMEOUT_MS:-15000}  # a program that paints no window by then has failed
STEP_TIMEOUT_MS=${STEP_TIMEOUT_MS:-5000}   # a window that an input should bring or take away
MENU_TIMEOUT_MS=${MENU_TIMEOUT_MS:-10000}  # the splash's own time (28 ticks of 75 ms), with room
INPUT_PAUSE_S=0.3                          # between typing and clicking, as a person would pause
TICK_PAUSE_S=0.1                           # a shown window's 10 ms timer ticks before its button counts

# The windows, found by caption and designed client size (twips / 15; the board's X window is taller by
# its menu bar, which the probe allows for), and the points clicked, in pixels of the client area: the
# middle of each control.
GAME_CAPTION="ROPEWELL Tevanor"
SPLASH_CAPTION="Inicio"; SPLASH_W=441 SPLASH_H=313             # frmInicio, the first window
MENU_W=329 MENU_H=328; CONTINUAR_X=164 CONTINUAR_Y=264        # frmMenu, "CONTINUAR>>>"
BOARD_W=817 BOARD_H=353; JUGAR_X=696 JUGAR_Y=314              # the board, "JUGAR"
CONFIRM_X=780 CONFIRM_Y=91                                    # the board's theme "OK"
LETTER_X=8 LETTER_Y=8 LETTER_W=62 LETTER_H=49                 # the board's letter box
PHRASE_CAPTION="Tema: (Ninguno)"; PHRASE_W=617 PHRASE_H=185   # the phrase window
PHRASE_OK_X=560 PHRASE_OK_Y=160
PHRASE="OSO"
HELP_CAPTION="Ayuda-RPWL TVR"; HELP_W=745 HELP_H=441           # the help window, F1 on the board
STATES=(menu board phrase game)

XVFB_PID="" PROBE_PID="" APP_PID="" REPORT_FD=""

# -noreset: a server that resets when its last client leaves makes the next client wait for the reset.
# -displayfd: the server takes a free display itself and says which; a display chosen here by looking
# for free lock files can be taken by another bench at the same moment, whose Xvfb then serves both.
start_xvfb() {
  local fd n=""
  rm -f "$WORK/display"; mkfifo "$WORK/display"
  exec {fd}<>"$WORK/display"
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  read -r -t 10 -u "$fd" n
  exec {fd}<&-
  if [[ $n =~ ^[0-9]+$ ]] && kill -0 "$XVFB_PID" 2>/dev/null; then
    export DISPLAY=":$n" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$WORK
    unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    return 0
  fi
  stop_xvfb
  echo "could not start Xvfb" >&2
  cat "$WORK/xvfb.log" >&2 2>/dev/null
  return 1
}

# The server must be the one started here all along.
xvfb_alive() { [[ -n $XVFB_PID ]] && kill -0 "$XVFB_PID" 2>/dev/null; }

stop_xvfb() {
  if [[ -n $XVFB_PID ]]; then kill -TERM "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; fi
  XVFB_PID=""
}

probe() { "$PROBE" "$@" 2>>"$WORK/probe.log"; }

alive() { [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; }

# start_under_probe EXE LOG: starts EXE under the probe (its output to LOG) and reads its start-up:
# APP_PID, MAP_US, PAINT_US, FIRST (the first window's caption) and its size FIRST_W x FIRST_H, or ERR.
start_under_probe() {
  local line
  APP_PID="" MAP_US="" PAINT_US="" FIRST="" FIRST_W="" FIRST_H="" ERR=""
  rm -f "$WORK/report"; mkfifo "$WORK/report"
  exec {REPORT_FD}<>"$WORK/report"  # read-write: opening it cannot block, and the probe's write finds a reader
  "$PROBE" run "$WORK/report" "$SHOW_TIMEOUT_MS" -- "$1" >"$2" 2>&1 {REPORT_FD}<&- &
  PROBE_PID=$!
  if ! read -r -t $((SHOW_TIMEOUT_MS / 1000 + 5)) -u "$REPORT_FD" line; then
    ERR="the probe reported nothing"; return 1
  fi
  if [[ $line == FAIL* ]]; then ERR=${line#FAIL }; return 1; fi
  read -r APP_PID MAP_US PAINT_US FIRST_W FIRST_H FIRST <<<"$line"
  export BENCH_APP_PID=$APP_PID  # the probe takes no other client's windows for the program's
}

# The probe ends with the program and exits with its status: PROBE_STATUS.
wait_probe() {
  PROBE_STATUS=""
  if [[ -n $PROBE_PID ]]; then wait "$PROBE_PID"; PROBE_STATUS=$?; fi
  [[ -n $REPORT_FD ]] && exec {REPORT_FD}<&-
  APP_PID="" PROBE_PID="" REPORT_FD=""
  unset BENCH_APP_PID
}

stop_app() {
  if [[ -n $APP_PID ]]; then
    kill -TERM "$APP_PID" 2>/dev/null
    local i
    for i in $(seq 40); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$APP_PID" 2>/dev/null
  elif [[ -n $PROBE_PID ]]; then
    kill -TERM "$PROBE_PID" 2>/dev/null
  fi
  wait_probe 2>/dev/null
}

# drive_stop STATE REASON: drive_game stops before STATE.
drive_stop() { DRIVE_STATE=$1 DRIVE_REASON=$2; return 1; }

# drive_game HOOK: takes the running game from its splash through its states in order by X input and
# calls HOOK STATE TITLE W H in each. Returns 1 when a state was not reached or HOOK failed: DRIVE_STATE
# is then the first state left out (empty after the last) and DRIVE_REASON says why.
drive_game() {
  local hook=$1
  DRIVE_STATE="" DRIVE_REASON=""
  [[ $FIRST == "$SPLASH_CAPTION" && $FIRST_W == "$SPLASH_W" && $FIRST_H == "$SPLASH_H" ]] \
    || drive_stop menu "the first window was \"$FIRST\" of ${FIRST_W}x$FIRST_H, not the splash" || return
  probe wait "$GAME_CAPTION" "$MENU_W" "$MENU_H" "$MENU_TIMEOUT_MS" \
    || drive_stop menu "the splash opened no player-count window" || return
  probe gone "$SPLASH_CAPTION" "$SPLASH_W" "$SPLASH_H" "$STEP_TIMEOUT_MS" \
    || drive_stop menu "the splash stayed" || return
  sleep "$TICK_PAUSE_S"
  "$hook" menu "$GAME_CAPTION" "$MENU_W" "$MENU_H" || drive_stop board "player-count window not measured" || return

  probe click "$GAME_CAPTION" "$MENU_W" "$MENU_H" "$CONTINUAR_X" "$CONTINUAR_Y" "$STEP_TIMEOUT_MS"
  probe wait "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" "$STEP_TIMEOUT_MS" \
    || drive_stop board "\"CONTINUAR>>>\" opened no board" || return
  probe gone "$GAME_CAPTION" "$MENU_W" "$MENU_H" "$STEP_TIMEOUT_MS" \
    || drive_stop board "the player-count window stayed" || return
  sleep "$TICK_PAUSE_S"
  "$hook" board "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" || drive_stop phrase "board not measured" || return

  probe click "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" "$JUGAR_X" "$JUGAR_Y" "$STEP_TIMEOUT_MS"
  probe wait "$PHRASE_CAPTION" "$PHRASE_W" "$PHRASE_H" "$STEP_TIMEOUT_MS" \
    || drive_stop phrase "\"JUGAR\" opened no phrase window" || return
  sleep "$TICK_PAUSE_S"
  "$hook" phrase "$PHRASE_CAPTION" "$PHRASE_W" "$PHRASE_H" || drive_stop game "phrase window not measured" || return

  probe type "$PHRASE_CAPTION" "$PHRASE_W" "$PHRASE_H" "$PHRASE" "$STEP_TIMEOUT_MS"
  sleep "$INPUT_PAUSE_S"  # the window's own timer enables OK for what was typed
  probe click "$PHRASE_CAPTION" "$PHRASE_W" "$PHRASE_H" "$PHRASE_OK_X" "$PHRASE_OK_Y" "$STEP_TIMEOUT_MS"
  probe gone "$PHRASE_CAPTION" "$PHRASE_W" "$PHRASE_H" "$STEP_TIMEOUT_MS" \
    || drive_stop game "the phrase window's OK did not close it" || return
  # A window manager gives the focus back to the board when its dialog closes.
  probe focus "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" "$STEP_TIMEOUT_MS"
  probe click "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" "$CONFIRM_X" "$CONFIRM_Y" "$STEP_TIMEOUT_MS"
  sleep "$INPUT_PAUSE_S"  # past the repaint of the letter box as it is enabled
  # Only the focused text box blinks a cursor: drawing in the letter box alone is the focus there.
  probe drawn "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" "$LETTER_X" "$LETTER_Y" "$LETTER_W" "$LETTER_H" 2000 \
    || drive_stop game "the theme's OK left no text cursor blinking in the letter box" || return
  "$hook" game "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" || drive_stop "" "game not measured"
}

# drive_past_game HOOK: from the open game that drive_game left, the victory ("O" and "S", each taken
# by Enter once the permit has enabled OK), then help beside the board (F1), calling HOOK STATE TITLE W H
# in each ("end", "help"). Returns as drive_game does.
drive_past_game() {
  local hook=$1 letter
  DRIVE_STATE="" DRIVE_REASON=""
  for letter in O S; do
    probe type "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" "$letter" "$STEP_TIMEOUT_MS"
    sleep "$INPUT_PAUSE_S"
    probe press "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" Return "$STEP_TIMEOUT_MS"
    sleep "$INPUT_PAUSE_S"
  done
  "$hook" end "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" || drive_stop help "the end of the game not measured" || return
  probe press "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" F1 "$STEP_TIMEOUT_MS"
  probe wait "$HELP_CAPTION" "$HELP_W" "$HELP_H" "$STEP_TIMEOUT_MS" \
    || drive_stop help "F1 opened no help window" || return
  "$hook" help "$HELP_CAPTION" "$HELP_W" "$HELP_H" || drive_stop "" "help not measured"
}
