#!/usr/bin/env bash
# The game against references on a private Xvfb: a bare Qt Widgets window and a window with one label
# in the splash's font, both of the splash's size, and for idle the bare window with an empty timer on
# the production clock's 20 ms grid (what the wake-ups alone cost on this machine). Start-up is timed from X events (the first top-level
# window's map and its first damage: the splash), memory is read after start-up, and idle CPU and
# wake-ups are read in four states of the game, reached by X input from the splash on. A measurement: it
# prints PASS/FAIL per target and exits 0.
# Usage: bash bench/run.sh [BUILD_DIR]   (BENCH_RUNS=N for more than 5 interleaved runs)
set -u

BUILD=${1:-build}
GAME=$BUILD/ropewell
BARE=$BUILD/bench/bench_bare_window
TEXT=$BUILD/bench/bench_text_window
GRID=$BUILD/bench/bench_grid_window
PROBE=$BUILD/bench/bench_probe

RUNS=${BENCH_RUNS:-5}  # interleaved runs; every figure is their median
((RUNS >= 5)) || RUNS=5
SETTLE_S=1             # from a state reached to its readings
IDLE_S=10              # idle window per state
TARGET_PAINT=1.20      # first paint, times the text window's
TARGET_RSS=1.15        # resident memory, times the text window's
TARGET_IDLE_PCT=0.5    # idle CPU in every state, % of one core

for exe in "$GAME" "$BARE" "$TEXT" "$GRID" "$PROBE"; do
  [[ -x $exe ]] || { echo "bench: $exe not found; run make bench (it installs the X development packages)" >&2; exit 1; }
done
for tool in Xvfb awk; do
  command -v "$tool" >/dev/null || { echo "bench: $tool missing (apt-get install xvfb)" >&2; exit 1; }
done

CORES=$(nproc)
WORK=$(mktemp -d /tmp/ropewell-bench.XXXXXX)
chmod 700 "$WORK"
source "$(dirname "$0")/x_session.sh"
declare -A STATE_NAME=([menu]="player-count window waiting" [board]="board waiting before JUGAR"
                       [phrase]="phrase window open" [game]="game open, focus in letter box")

cleanup() {
  stop_app
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

now_us() { NOW=${EPOCHREALTIME/[.,]/}; }

# CPU time of every thread in ns (schedstat counts exactly; utime and stime are sampled at clock ticks,
# which miscounts a process that wakes often and briefly) and its context switches: TICKS and SWITCHES.
proc_counters() {
  local f ns rest line total=0 switches=0
  for f in /proc/"$1"/task/*; do
    read -r ns rest 2>/dev/null <"$f/schedstat" && total=$((total + ns))
    while read -r line; do
      [[ $line == *ctxt_switches:* ]] && switches=$((switches + ${line##*[[:space:]]}))
    done 2>/dev/null <"$f/status"
  done
  TICKS=$total SWITCHES=$switches
}

# Resident and private (Pss_Anon) memory in KiB: RSS_KB, ANON_KB.
proc_memory() {
  RSS_KB=$(awk '/^Rss:/ { print $2 }' "/proc/$1/smaps_rollup" 2>/dev/null)
  ANON_KB=$(awk '/^Pss_Anon:/ { print $2 }' "/proc/$1/smaps_rollup" 2>/dev/null)
}

# The whole machine's busy and total jiffies from /proc/stat: BUSY, TOTAL.
machine_counters() {
  local cpu user nice system idle iowait irq softirq steal rest
  read -r cpu user nice system idle iowait irq softirq steal rest </proc/stat
  BUSY=$((user + nice + system + irq + softirq + steal)) TOTAL=$((BUSY + idle + iowait))
}

# idle TITLE W H: CPU %, wake-ups and drawing requests per second of the running program over IDLE_S,
# with the probe counting the draws on that window meanwhile (the rectangles drawn to $WORK/rects), and
# how many of the machine's cores were busy meanwhile. Sets IDLE_PCT, WAKE_PS, DRAW_PS, LOAD_CORES.
idle() {
  local ticks0 switches0 t0 busy0 total0 draws="" counter
  IDLE_PCT="" WAKE_PS="" DRAW_PS="" LOAD_CORES=""
  rm -f "$WORK/rects"
  "$PROBE" draws "$1" "$2" "$3" "$IDLE_S" "$STEP_TIMEOUT_MS" "$WORK/rects" >"$WORK/draws" 2>>"$WORK/probe.log" &
  counter=$!
  proc_counters "$APP_PID"; ticks0=$TICKS switches0=$SWITCHES; now_us; t0=$NOW
  machine_counters; busy0=$BUSY total0=$TOTAL
  sleep "$IDLE_S"
  proc_counters "$APP_PID"; now_us
  machine_counters
  wait "$counter" || return 1
  read -r draws <"$WORK/draws"
  alive || return 1
  local us=$((NOW - t0))
  IDLE_PCT=$(awk -v ns=$((TICKS - ticks0)) -v us=$us 'BEGIN { printf "%.3f", 100 * ns / 1e3 / us }')
  WAKE_PS=$(awk -v n=$((SWITCHES - switches0)) -v us=$us 'BEGIN { printf "%.1f", n * 1e6 / us }')
  DRAW_PS=$(awk -v n="$draws" -v us=$us 'BEGIN { printf "%.1f", n * 1e6 / us }')
  LOAD_CORES=$(awk -v b=$((BUSY - busy0)) -v t=$((TOTAL - total0)) -v c="$CORES" \
    'BEGIN { printf "%.2f", (t > 0 ? c * b / t : 0) }')
}

# launch EXE: starts EXE under the probe: APP_PID, MAP_MS, PAINT_MS, FIRST, then RSS_KB and ANON_KB
# after SETTLE_S. ERR on failure.
launch() {
  MAP_MS="" PAINT_MS="" RSS_KB="" ANON_KB=""
  LAST_LOG=$WORK/${1##*/}.log
  start_under_probe "$1" "$LAST_LOG" || return
  MAP_MS=$(awk -v u="$MAP_US" 'BEGIN { printf "%.1f", u / 1000 }')
  PAINT_MS=$(awk -v u="$PAINT_US" 'BEGIN { printf "%.1f", u / 1000 }')
  sleep "$SETTLE_S"
  proc_memory "$APP_PID"
  alive || ERR="exited after showing its first window"
}

# The reference: start-up, memory, then idle with its window focused. Appends to the ref_* arrays.
run_reference() {
  local name=$1 exe=$2 title=$3
  launch "$exe"
  if [[ -z $ERR ]] && [[ $FIRST != "$title" || $FIRST_W != "$SPLASH_W" || $FIRST_H != "$SPLASH_H" ]]; then
    ERR="showed \"$FIRST\" of ${FIRST_W}x$FIRST_H first"
  fi
  if [[ -z $ERR ]]; then
    if ! probe focus "$title" "$SPLASH_W" "$SPLASH_H" "$STEP_TIMEOUT_MS"; then
      ERR="could not be focused"
    else
      sleep "$SETTLE_S"
      idle "$title" "$SPLASH_W" "$SPLASH_H" || ERR="could not be read while idling"
    fi
  fi
  [[ -n $ERR ]] && { echo "bench: the $name window $ERR" >&2; cat "$LAST_LOG" >&2; exit 1; }
  eval "${name}_map+=($MAP_MS) ${name}_paint+=($PAINT_MS) ${name}_rss+=($RSS_KB) ${name}_anon+=($ANON_KB)"
  eval "${name}_cpu+=($IDLE_PCT) ${name}_wake+=($WAKE_PS) ${name}_draw+=($DRAW_PS)"
  loads+=("$LOAD_CORES")
  stop_app
}

declare -A STATE_NOTE
note_state() { [[ -n ${STATE_NOTE[$1]:-} ]] || STATE_NOTE[$1]=$2; }

# The hook of drive_game: focuses the state's window as a window manager would, lets it settle, reads it.
state_idle() {
  local state=$1
  if ! probe focus "$2" "$3" "$4" "$STEP_TIMEOUT_MS"; then
    note_state "$state" "no \"$2\" window to focus"; return 1
  fi
  sleep "$SETTLE_S"
  if ! idle "$2" "$3" "$4"; then note_state "$state" "the game exited or its window went while idling"; return 1; fi
  eval "cpu_$state+=($IDLE_PCT) wake_$state+=($WAKE_PS) draw_$state+=($DRAW_PS)"
  loads+=("$LOAD_CORES")
  # What was drawn, summed over the runs: a state at rest should draw nothing but a blinking cursor.
  awk -v s="$state" '{ print s, $0 }' "$WORK/rects" >>"$WORK/rects.all"
}

# The game: start-up and memory, then the four states in their order, each reached by X input. A state
# not reached, and every state after it, get no figure for this run.
run_game() {
  launch "$GAME"
  if [[ -n $ERR ]]; then
    game_err=$ERR; cp "$LAST_LOG" "$WORK/game-failure.log"; stop_app; return
  fi
  game_map+=("$MAP_MS") game_paint+=("$PAINT_MS") game_rss+=("$RSS_KB") game_anon+=("$ANON_KB")
  game_first="$FIRST (${FIRST_W}x$FIRST_H)"
  if ! drive_game state_idle && [[ -n $DRIVE_STATE ]]; then
    local s on=0
    for s in "${STATES[@]}"; do
      [[ $s == "$DRIVE_STATE" ]] && on=1
      ((on)) && note_state "$s" "not reached: $DRIVE_REASON"
    done
    cp "$LAST_LOG" "$WORK/game-stopped.log"
  fi
  xvfb_alive || { echo "bench: the X server went away" >&2; exit 1; }
  stop_app
}

median() {
  (($#)) || return 0
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

start_xvfb || exit 1

echo "Ropewell bench: $CORES cores, Xvfb $DISPLAY -noreset, $RUNS interleaved runs (medians), ${IDLE_S} s idle per state"
echo "load at the start: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min)"
loads=()

# One discarded launch of each warms the page cache and the font cache.
for exe in "$BARE" "$TEXT" "$GRID" "$GAME"; do
  launch "$exe"; stop_app
done

game_map=() game_paint=() game_rss=() game_anon=() game_err="" game_first=""
for name in bare text grid; do eval "${name}_map=() ${name}_paint=() ${name}_rss=() ${name}_anon=() ${name}_cpu=() ${name}_wake=() ${name}_draw=()"; done
for s in "${STATES[@]}"; do eval "cpu_$s=() wake_$s=() draw_$s=()"; done

ORDER=(game bare text grid)
for ((r = 0; r < RUNS; r++)); do
  # Each program takes each place in the order in turn, so that none always follows the same one.
  for ((k = 0; k < ${#ORDER[@]}; k++)); do
    who=${ORDER[(r + k) % ${#ORDER[@]}]}
    case $who in
      game) [[ -z $game_err ]] && run_game ;;
      bare) run_reference bare "$BARE" bench-bare ;;
      text) run_reference text "$TEXT" bench-text ;;
      grid) run_reference grid "$GRID" bench-grid ;;
    esac
  done
  echo "  run $((r + 1)) of $RUNS done"
done

echo "first paint per run (ms): game ${game_paint[*]:-none}; bare ${bare_paint[*]}; text ${text_paint[*]}"
echo "first window of the game: \"${game_first:-none}\""
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min); busy cores while idling: median $(median "${loads[@]}"), most $(printf '%s\n' "${loads[@]}" | sort -g | tail -n 1) of $CORES"
if [[ -s $WORK/rects.all ]]; then
  echo "drawn while idling, all runs (count, client rectangle WxH+X+Y):"
  awk '{ n[$1 " " $3] += $2 } END { for (k in n) { split(k, f, " "); print f[1], n[k], f[2] } }' "$WORK/rects.all" \
    | sort -k1,1 -k2,2nr | awk '{ if (++seen[$1] <= 5) printf "  %-7s %6d  %s\n", $1, $2, $3 }'
fi
if [[ -s $WORK/game-stopped.log ]]; then
  echo "the game's output in a run that stopped early:"
  tail -n 20 "$WORK/game-stopped.log" | sed 's/^/  | /'
fi
if [[ -s $WORK/probe.log ]]; then
  echo "the probe said:"
  sort "$WORK/probe.log" | uniq -c | sed 's/^/  | /'
fi
if [[ -n $game_err ]]; then
  echo "the game failed: $game_err; its last output:"
  tail -n 20 "$WORK/game-failure.log" | sed 's/^/  | /'
fi

m() { median "$@"; }
# The table: one row per figure; the game's row needs all RUNS runs to have a median.
full() { local -n arr=$1; ((${#arr[@]} == RUNS)) && median "${arr[@]}"; }

{
  echo "start $(full game_map) $(m "${bare_map[@]}") $(m "${text_map[@]}")"
  echo "paint $(full game_paint) $(m "${bare_paint[@]}") $(m "${text_paint[@]}")"
  echo "rss $(full game_rss) $(m "${bare_rss[@]}") $(m "${text_rss[@]}")"
  echo "anon $(full game_anon) $(m "${bare_anon[@]}") $(m "${text_anon[@]}")"
  echo "refidle $(m "${bare_cpu[@]}") $(m "${bare_wake[@]}") $(m "${bare_draw[@]}") $(m "${text_cpu[@]}") $(m "${text_wake[@]}") $(m "${text_draw[@]}") $(m "${grid_cpu[@]}") $(m "${grid_wake[@]}") $(m "${grid_draw[@]}")"
  for s in "${STATES[@]}"; do
    note=${STATE_NOTE[$s]:-}
    if [[ -z $note ]] && [[ -z $(full "cpu_$s") ]]; then note="no figure: measured in fewer than $RUNS runs"; fi
    if [[ -n $note ]]; then
      echo "state|$s|${STATE_NAME[$s]}|$note"
    else
      echo "state|$s|${STATE_NAME[$s]}||$(full "cpu_$s")|$(full "wake_$s")|$(full "draw_$s")"
    fi
  done
} >"$WORK/figures"

awk -v idle_s="$IDLE_S" -v tp="$TARGET_PAINT" -v tr="$TARGET_RSS" -v ti="$TARGET_IDLE_PCT" '
  function cell(v, fmt) { return v == "" ? "-" : sprintf(fmt, v) }
  function ratio(a, b) { return (a != "" && b > 0) ? a / b : "" }
  function verdict(v, limit) { return v == "" ? "FAIL (no figure)" : (v <= limit ? "PASS" : "FAIL") }
  BEGIN { fmt = "%-32s %9s %9s %9s %10s %10s   %-17s %s\n"
          printf fmt, "", "game", "bare", "text", "game/bare", "game/text", "target", "result" }
  $1 == "start" || $1 == "paint" {
    label = $1 == "start" ? "first window mapped (ms)" : "first window painted (ms)"
    g = NF >= 4 ? $2 : ""; b = NF >= 4 ? $3 : $2; t = NF >= 4 ? $4 : $3
    target = $1 == "paint" ? sprintf("<= %.2f x text", tp) : ""
    result = $1 == "paint" ? verdict(ratio(g, t), tp) : ""
    printf fmt, label, cell(g, "%.1f"), cell(b, "%.1f"), cell(t, "%.1f"), cell(ratio(g, b), "%.3f"),
      cell(ratio(g, t), "%.3f"), target, result
  }
  $1 == "rss" || $1 == "anon" {
    label = $1 == "rss" ? "resident memory (MiB)" : "private memory, Pss_Anon (MiB)"
    g = NF >= 4 ? $2 : ""; b = NF >= 4 ? $3 : $2; t = NF >= 4 ? $4 : $3
    target = $1 == "rss" ? sprintf("<= %.2f x text", tr) : ""
    result = $1 == "rss" ? verdict(ratio(g, t), tr) : ""
    printf fmt, label, cell(g == "" ? "" : g / 1024, "%.1f"), cell(b / 1024, "%.1f"), cell(t / 1024, "%.1f"),
      cell(ratio(g, b), "%.3f"), cell(ratio(g, t), "%.3f"), target, result
  }
  $1 == "refidle" { bc = $2; bw = $3; bd = $4; tc = $5; tw = $6; td = $7; gc = $8; gw = $9; gd = $10 }
  /^state\|/ {
    split($0, f, "|"); n++; name[n] = f[3]; note[n] = f[4]; cpu[n] = f[5]; wake[n] = f[6]; draw[n] = f[7]
  }
  END {
    printf "\n%-32s %6s %12s %9s   %-13s %s\n", "idle over " idle_s " s, medians", "CPU %", "wake-ups/s", "draws/s",
      "target", "result"
    sfmt = "%-32s %6s %12s %9s   %-13s %s\n"
    for (i = 1; i <= n; i++) {
      if (note[i] != "") { printf "%-32s %s: %s\n", name[i], "FAIL (no figure)", note[i]; continue }
      printf sfmt, name[i], sprintf("%.3f", cpu[i]), sprintf("%.1f", wake[i]), sprintf("%.1f", draw[i]),
        sprintf("< %g %%", ti), cpu[i] < ti ? "PASS" : "FAIL"
    }
    printf sfmt, "reference: bare window shown", cell(bc, "%.3f"), cell(bw, "%.1f"), cell(bd, "%.1f"), "", ""
    printf sfmt, "reference: text window shown", cell(tc, "%.3f"), cell(tw, "%.1f"), cell(td, "%.1f"), "", ""
    printf sfmt, "reference: empty 20 ms timer", cell(gc, "%.3f"), cell(gw, "%.1f"), cell(gd, "%.1f"), "", ""
  }' "$WORK/figures"
exit 0
