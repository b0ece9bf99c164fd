# Sourced by the bench and the sanitized run: a private Xvfb, the program started under the probe, and
# the way through the game's windows by X input. Expects WORK (a private folder) and PROBE (bench_probe).

SHOW_TIMEOUT_MS=${SHOW_TIMEOUT_MS:-15000}  # a program that paints no window by then has failed
STEP_TIMEOUT_MS=${STEP_TIMEOUT_MS:-5000}   # a window that an input should bring or take away
MENU_TIMEOUT_MS=10000                      # the splash's own time, with room
INPUT_PAUSE_S=0.3                          # between typing and clicking, as a person would pause

# The windows, found by caption and designed client size (twips / 15), and the points clicked, in pixels
# of the client area: the middle of each control.
GAME_CAPTION="ROPEWELL Tevanor"
MENU_W=329 MENU_H=328; CONTINUAR_X=164 CONTINUAR_Y=264        # frmMenu, "CONTINUAR>>>"
BOARD_W=817 BOARD_H=353; JUGAR_X=696 JUGAR_Y=314              # the board, "JUGAR"
CONFIRM_X=780 CONFIRM_Y=91                                    # the board's theme "OK"
PHRASE_CAPTION="Tema: (Ninguno)"; PHRASE_W=617 PHRASE_H=185   # the phrase window
PHRASE_OK_X=560 PHRASE_OK_Y=160
PHRASE="OSO"
STATES=(menu board phrase game)

XVFB_PID="" PROBE_PID="" APP_PID="" REPORT_FD=""

# -noreset: a server that resets when its last client leaves makes the next client wait for the reset.
start_xvfb() {
  local n i
  for n in $(seq 99 160); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for i in $(seq 100); do
      if [[ -S /tmp/.X11-unix/X$n ]]; then
        export DISPLAY=":$n" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$WORK
        unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
    kill -TERM "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
  done
  echo "could not start Xvfb" >&2
  cat "$WORK/xvfb.log" >&2 2>/dev/null
  return 1
}

stop_xvfb() {
  if [[ -n $XVFB_PID ]]; then kill -TERM "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; fi
  XVFB_PID=""
}

probe() { "$PROBE" "$@" 2>>"$WORK/probe.log"; }

alive() { [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; }

# start_under_probe EXE LOG: starts EXE under the probe (its output to LOG) and reads its start-up:
# APP_PID, MAP_US, PAINT_US and FIRST (the first window's caption), or ERR.
start_under_probe() {
  local line
  APP_PID="" MAP_US="" PAINT_US="" FIRST="" ERR=""
  rm -f "$WORK/report"; mkfifo "$WORK/report"
  exec {REPORT_FD}<>"$WORK/report"  # read-write: opening it cannot block, and the probe's write finds a reader
  "$PROBE" run "$WORK/report" "$SHOW_TIMEOUT_MS" -- "$1" >"$2" 2>&1 {REPORT_FD}<&- &
  PROBE_PID=$!
  if ! read -r -t $((SHOW_TIMEOUT_MS / 1000 + 5)) -u "$REPORT_FD" line; then
    ERR="the probe reported nothing"; return 1
  fi
  if [[ $line == FAIL* ]]; then ERR=${line#FAIL }; return 1; fi
  read -r APP_PID MAP_US PAINT_US FIRST <<<"$line"
}

# The probe ends with the program and exits with its status: PROBE_STATUS.
wait_probe() {
  PROBE_STATUS=""
  if [[ -n $PROBE_PID ]]; then wait "$PROBE_PID"; PROBE_STATUS=$?; fi
  [[ -n $REPORT_FD ]] && exec {REPORT_FD}<&-
  APP_PID="" PROBE_PID="" REPORT_FD=""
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

# drive_game HOOK: takes the running game through its states in order by X input and calls
# HOOK STATE TITLE W H in each. Today the board opens first; once a splash leads to the player-count
# window, that state comes first (MENU_SEEN=1). Returns 1 when a state was not reached or HOOK failed:
# DRIVE_STATE is then the first state left out (empty after the last) and DRIVE_REASON says why.
drive_game() {
  local hook=$1
  MENU_SEEN=0 DRIVE_STATE="" DRIVE_REASON=""
  if "$PROBE" wait "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" 0 2>/dev/null; then
    :
  elif probe wait "$GAME_CAPTION" "$MENU_W" "$MENU_H" "$MENU_TIMEOUT_MS"; then
    MENU_SEEN=1
    "$hook" menu "$GAME_CAPTION" "$MENU_W" "$MENU_H" || { DRIVE_STATE=board DRIVE_REASON="menu not measured"; return 1; }
    probe click "$GAME_CAPTION" "$MENU_W" "$MENU_H" "$CONTINUAR_X" "$CONTINUAR_Y" "$STEP_TIMEOUT_MS"
  fi

  probe wait "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" "$STEP_TIMEOUT_MS" \
    || { DRIVE_STATE=board DRIVE_REASON="no board"; return 1; }
  "$hook" board "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" || { DRIVE_STATE=phrase DRIVE_REASON="board not measured"; return 1; }

  probe click "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" "$JUGAR_X" "$JUGAR_Y" "$STEP_TIMEOUT_MS"
  probe wait "$PHRASE_CAPTION" "$PHRASE_W" "$PHRASE_H" "$STEP_TIMEOUT_MS" \
    || { DRIVE_STATE=phrase DRIVE_REASON="\"JUGAR\" opened no phrase window"; return 1; }
  "$hook" phrase "$PHRASE_CAPTION" "$PHRASE_W" "$PHRASE_H" \
    || { DRIVE_STATE=game DRIVE_REASON="phrase window not measured"; return 1; }

  probe type "$PHRASE_CAPTION" "$PHRASE_W" "$PHRASE_H" "$PHRASE" "$STEP_TIMEOUT_MS"
  sleep "$INPUT_PAUSE_S"  # the window's own timer enables OK for what was typed
  probe click "$PHRASE_CAPTION" "$PHRASE_W" "$PHRASE_H" "$PHRASE_OK_X" "$PHRASE_OK_Y" "$STEP_TIMEOUT_MS"
  probe gone "$PHRASE_CAPTION" "$PHRASE_W" "$PHRASE_H" "$STEP_TIMEOUT_MS" \
    || { DRIVE_STATE=game DRIVE_REASON="the phrase window's OK did not close it"; return 1; }
  probe click "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" "$CONFIRM_X" "$CONFIRM_Y" "$STEP_TIMEOUT_MS"
  "$hook" game "$GAME_CAPTION" "$BOARD_W" "$BOARD_H" || return 1
}
