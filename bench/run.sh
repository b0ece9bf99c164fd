#!/usr/bin/env bash
# Start-up time, resident memory and idle CPU of the game against a bare Qt Widgets window,
# both shown on a private Xvfb. A measurement: it prints PASS/FAIL per target and exits 0.
# Usage: bash bench/run.sh [BUILD_DIR]
set -u

BUILD=${1:-build}
GAME=$BUILD/ropewell
BARE=$BUILD/bench/bench_bare_window
GAME_TITLE="Inicio"  # the splash, the first window of the run
BARE_TITLE="bench-bare"

RUNS=5            # start-up runs per program; the median counts
SETTLE_S=1        # from window shown to the memory reading
IDLE_S=10         # idle CPU window
SHOW_TIMEOUT_S=15 # a program that shows nothing by then has failed
POLL_S=0.002      # pause between two looks at the X server (xwininfo itself takes a few ms)
TARGET_RATIO=1.25
TARGET_IDLE_PCT=1

for exe in "$GAME" "$BARE"; do
  [[ -x $exe ]] || { echo "bench: $exe not found; build first (make build)" >&2; exit 1; }
done
for tool in Xvfb xwininfo xdpyinfo awk; do
  command -v "$tool" >/dev/null || { echo "bench: $tool missing (apt-get install xvfb x11-utils)" >&2; exit 1; }
done

CORES=$(nproc)
WORK=$(mktemp -d /tmp/ropewell-bench.XXXXXX)
chmod 700 "$WORK"
XVFB_PID=""
APP_PID=""

cleanup() {
  if [[ -n $APP_PID ]]; then kill -KILL "$APP_PID" 2>/dev/null; wait "$APP_PID" 2>/dev/null; fi
  if [[ -n $XVFB_PID ]]; then kill -TERM "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Microseconds since the epoch, without a fork: sets NOW.
now_us() { NOW=${EPOCHREALTIME/[.,]/}; }

start_xvfb() {
  local n
  for n in $(seq 99 160); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 100); do
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then DISPLAY_NUM=$n; return 0; fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.05
    done
    kill -TERM "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
  done
  echo "bench: could not start Xvfb" >&2
  cat "$WORK/xvfb.log" >&2 2>/dev/null
  return 1
}

# State letter of a process (Z once it has exited but is not yet reaped), empty when gone.
proc_state() {
  local line
  read -r line 2>/dev/null <"/proc/$1/stat" || { STATE=""; return; }
  line=${line##*) }
  STATE=${line%% *}
}

# CPU time of every thread, in ns: sets TICKS. schedstat counts exactly; utime and stime are sampled
# at each clock tick, which over- or under-counts a process that wakes often and briefly.
proc_ticks() {
  local f total=0 ns rest
  for f in /proc/"$1"/task/*/schedstat; do
    read -r ns rest 2>/dev/null <"$f" || continue
    total=$((total + ns))
  done
  [[ -d /proc/$1 ]] && TICKS=$total || TICKS=""
}

proc_rss_kb() {
  RSS_KB=$(awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null)
}

stop_app() {
  [[ -n $APP_PID ]] || return
  kill -TERM "$APP_PID" 2>/dev/null
  local i
  for i in $(seq 40); do
    proc_state "$APP_PID"
    [[ -z $STATE || $STATE == Z ]] && break
    sleep 0.05
  done
  kill -KILL "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null
  APP_PID=""
}

# launch EXE TITLE IDLE: start EXE, time it to its window mapped, read its memory SETTLE_S later and,
# when IDLE is 1, its CPU over the next IDLE_S. Sets SHOW_MS, RSS_KB, IDLE_PCT, or ERR on failure.
launch() {
  local exe=$1 title=$2 idle=$3 t0 deadline
  SHOW_MS="" RSS_KB="" IDLE_PCT="" ERR=""
  LAST_LOG=$WORK/${exe##*/}.log
  now_us; t0=$NOW; deadline=$((t0 + SHOW_TIMEOUT_S * 1000000))
  "$exe" >"$LAST_LOG" 2>&1 &
  APP_PID=$!
  while :; do
    if xwininfo -display ":$DISPLAY_NUM" -name "$title" 2>/dev/null | grep -q 'IsViewable'; then
      now_us; SHOW_MS=$(awk -v d=$((NOW - t0)) 'BEGIN { printf "%.1f", d / 1000 }')
      break
    fi
    proc_state "$APP_PID"
    if [[ -z $STATE || $STATE == Z ]]; then
      wait "$APP_PID"; ERR="exited with status $? before showing \"$title\""; APP_PID=""; return
    fi
    now_us
    if ((NOW > deadline)); then ERR="showed no \"$title\" within ${SHOW_TIMEOUT_S} s"; stop_app; return; fi
    sleep "$POLL_S"
  done
  sleep "$SETTLE_S"
  proc_rss_kb "$APP_PID"
  if [[ $idle == 1 ]]; then
    local ticks0 w0
    proc_ticks "$APP_PID"; ticks0=$TICKS; now_us; w0=$NOW
    sleep "$IDLE_S"
    proc_ticks "$APP_PID"; now_us
    if [[ -n $TICKS ]]; then
      IDLE_PCT=$(awk -v ns=$((TICKS - ticks0)) -v us=$((NOW - w0)) 'BEGIN { printf "%.2f", 100 * ns / 1e3 / us }')
    fi
  fi
  proc_state "$APP_PID"
  [[ -z $STATE || $STATE == Z ]] && ERR="exited while idling"
  stop_app
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

start_xvfb || exit 1
export DISPLAY=":$DISPLAY_NUM" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$WORK
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

echo "Ropewell bench: $CORES cores, Xvfb :$DISPLAY_NUM, $RUNS start-up runs each (median), ${IDLE_S} s idle"

# One discarded launch each warms the page cache and the font cache.
launch "$BARE" "$BARE_TITLE" 0
launch "$GAME" "$GAME_TITLE" 0

game_show=() game_rss=() bare_show=() bare_rss=() game_idle="" bare_idle="" game_err=""
for ((r = 1; r <= RUNS; r++)); do
  idle=$((r == RUNS ? 1 : 0))
  # Alternate the order so that neither program always runs on a freshly used server.
  for who in game bare; do
    if ((r % 2 == 0)); then who=$([[ $who == game ]] && echo bare || echo game); fi
    if [[ $who == game ]]; then
      [[ -n $game_err ]] && continue
      launch "$GAME" "$GAME_TITLE" "$idle"
      if [[ -n $ERR ]]; then game_err=$ERR; cp "$LAST_LOG" "$WORK/game-failure.log"; continue; fi
      game_show+=("$SHOW_MS"); game_rss+=("$RSS_KB"); [[ $idle == 1 ]] && game_idle=$IDLE_PCT
    else
      launch "$BARE" "$BARE_TITLE" "$idle"
      if [[ -n $ERR ]]; then echo "bench: the bare window $ERR" >&2; exit 1; fi
      bare_show+=("$SHOW_MS"); bare_rss+=("$RSS_KB"); [[ $idle == 1 ]] && bare_idle=$IDLE_PCT
    fi
  done
done

echo "start-up runs (ms): game ${game_show[*]:-none}; bare ${bare_show[*]}"
if [[ -n $game_err ]]; then
  echo "the game $game_err; its last output:"
  tail -n 20 "$WORK/game-failure.log" | sed 's/^/  | /'
fi

bare_show_m=$(median "${bare_show[@]}")
bare_rss_m=$(median "${bare_rss[@]}")
game_show_m="" game_rss_m=""
if ((${#game_show[@]} == RUNS)); then
  game_show_m=$(median "${game_show[@]}")
  game_rss_m=$(median "${game_rss[@]}")
fi

awk -v gs="$game_show_m" -v bs="$bare_show_m" -v gr="$game_rss_m" -v br="$bare_rss_m" \
    -v gi="$game_idle" -v bi="$bare_idle" -v ratio="$TARGET_RATIO" -v idle="$TARGET_IDLE_PCT" '
  function cell(v, fmt) { return v == "" ? "-" : sprintf(fmt, v) }
  function verdict(ok, known) { return known ? (ok ? "PASS" : "FAIL") : "FAIL (no figure)" }
  BEGIN {
    fmt = "%-26s %10s %10s %10s   %-18s %s\n"
    printf fmt, "", "game", "bare", "game/bare", "target", "result"
    rs = (gs != "" && bs > 0) ? gs / bs : ""
    rm = (gr != "" && br > 0) ? gr / br : ""
    printf fmt, "start-up to window (ms)", cell(gs, "%.1f"), cell(bs, "%.1f"), cell(rs, "%.3f"),
      sprintf("<= %.2f x bare", ratio), verdict(rs != "" && rs <= ratio, rs != "")
    printf fmt, "resident memory (MiB)", cell(gr == "" ? "" : gr / 1024, "%.1f"), cell(br / 1024, "%.1f"),
      cell(rm, "%.3f"), sprintf("<= %.2f x bare", ratio), verdict(rm != "" && rm <= ratio, rm != "")
    printf fmt, "idle CPU (% of one core)", cell(gi, "%.2f"), cell(bi, "%.2f"), "",
      sprintf("game < %g %%", idle), verdict(gi != "" && gi < idle, gi != "")
  }'
exit 0
