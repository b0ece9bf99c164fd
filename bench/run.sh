#!/usr/bin/env bash
# The game against references on a private Xvfb: a bare Qt Widgets window and a window with one label
# in the splash's font, both of the splash's size, and for idle the bare window with an empty timer on
# the production clock's 20 ms grid (what the wake-ups alone cost on this machine). Start-up is timed
# from X events (the first top-level window's map and its first damage: the splash), memory is read
# after start-up, and idle CPU and wake-ups are read in six states of the game, reached by X input from
# the splash on, once as it runs and once with ROPEWELL_SKIP_IDLE_TICKS=0 (every idle tick run). The
# game's clock writes a line at each of its wake-ups (ROPEWELL_TRACE_CLOCK=1), which the bench counts;
# the main thread's and all threads' context switches count every wake-up of the process. States where
# a text box has the focus are read once its caret has rested. A measurement: it prints PASS/FAIL per
# target and exits 0.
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
CARET_REST_S=11        # from the last input to a focused caret at rest
IDLE_S=5               # idle window per state
TARGET_PAINT=1.20      # first paint, times the text window's
TARGET_RSS=1.15        # resident memory, times the text window's
TARGET_IDLE_PCT=0.5    # idle CPU in every state, % of one core
TARGET_WAKE_PS=1       # wake-ups of the game's clock and of its main thread per second, skipping on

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
STATES+=(end help)
declare -A STATE_NAME=([menu]="player count" [board]="board before JUGAR" [phrase]="phrase window, caret at rest"
                       [game]="open game, caret at rest" [end]="after the victory" [help]="help beside the board")
declare -A CARET_STATE=([phrase]=1 [game]=1 [help]=1)
MODES=(on off)  # skipping idle ticks: as the game runs, and with ROPEWELL_SKIP_IDLE_TICKS=0

cleanup() {
  stop_app
  stop_xvfb
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

now_us() { NOW=${EPOCHREALTIME/[.,]/}; }

# thread_counters PID FILE: each thread's CPU time in ns (schedstat counts exactly; utime and stime are
# sampled at clock ticks, which miscounts a process that wakes often and briefly) and its context
# switches, one "TID NS SWITCHES" line a thread, to FILE.
thread_counters() {
  local f ns rest line switches
  for f in /proc/"$1"/task/*; do
    ns=0 switches=0
    read -r ns rest 2>/dev/null <"$f/schedstat"
    while read -r line; do
      [[ $line == *ctxt_switches:* ]] && switches=$((switches + ${line##*[[:space:]]}))
    done 2>/dev/null <"$f/status"
    echo "${f##*/} $ns $switches"
  done >"$2"
}

# counters_between PID BEFORE AFTER: what the threads did between two thread_counters, counting only
# the threads still there at the end (one that ended took its counts with it): TICKS (ns), SWITCHES and
# MAIN_SWITCHES (the main thread's).
counters_between() {
  read -r TICKS SWITCHES MAIN_SWITCHES < <(awk -v main="$1" '
    NR == FNR { ns[$1] = $2; sw[$1] = $3; next }
    { t += $2 - ns[$1]; s += $3 - sw[$1]; if ($1 == main) m = $3 - sw[$1] }
    END { printf "%d %d %d\n", t, s, m }' "$2" "$3")
}

# The wake-ups the game's clock has written to its output so far: CLOCK_WAKEUPS.
clock_wakeups() { CLOCK_WAKEUPS=$(grep -c 'ropewell: clock wake-up' "$LAST_LOG" 2>/dev/null); }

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
# how many of the machine's cores were busy meanwhile. Sets IDLE_PCT, WAKE_PS (all threads), MAIN_PS
# (the main thread), CLOCK_PS (the game's clock), DRAW_PS, LOAD_CORES.
idle() {
  local clock0 t0 busy0 total0 draws="" counter
  IDLE_PCT="" WAKE_PS="" MAIN_PS="" CLOCK_PS="" DRAW_PS="" LOAD_CORES=""
  rm -f "$WORK/rects"
  "$PROBE" draws "$1" "$2" "$3" "$IDLE_S" "$STEP_TIMEOUT_MS" "$WORK/rects" >"$WORK/draws" 2>>"$WORK/probe.log" &
  counter=$!
  thread_counters "$APP_PID" "$WORK/threads0"; now_us; t0=$NOW
  clock_wakeups; clock0=$CLOCK_WAKEUPS
  machine_counters; busy0=$BUSY total0=$TOTAL
  sleep "$IDLE_S"
  thread_counters "$APP_PID" "$WORK/threads1"; now_us
  clock_wakeups
  counters_between "$APP_PID" "$WORK/threads0" "$WORK/threads1"
  machine_counters
  wait "$counter" || return 1
  read -r draws <"$WORK/draws"
  alive || return 1
  local us=$((NOW - t0))
  IDLE_PCT=$(awk -v ns="$TICKS" -v us=$us 'BEGIN { printf "%.3f", 100 * ns / 1e3 / us }')
  WAKE_PS=$(awk -v n="$SWITCHES" -v us=$us 'BEGIN { printf "%.1f", n * 1e6 / us }')
  MAIN_PS=$(awk -v n="$MAIN_SWITCHES" -v us=$us 'BEGIN { printf "%.1f", n * 1e6 / us }')
  CLOCK_PS=$(awk -v n=$((CLOCK_WAKEUPS - clock0)) -v us=$us 'BEGIN { printf "%.1f", n * 1e6 / us }')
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
  eval "${name}_cpu+=($IDLE_PCT) ${name}_wake+=($WAKE_PS) ${name}_main+=($MAIN_PS) ${name}_draw+=($DRAW_PS)"
  loads+=("$LOAD_CORES")
  stop_app
}

declare -A STATE_NOTE
note_state() { [[ -n ${STATE_NOTE[$1]:-} ]] || STATE_NOTE[$1]=$2; }

# The hook of drive_game: focuses the state's window as a window manager would, lets it settle (a
# focused caret until it rests), reads it. MODE says whether the game skips idle ticks.
state_idle() {
  local state=$1 key=${MODE}_$1
  if ! probe focus "$2" "$3" "$4" "$STEP_TIMEOUT_MS"; then
    note_state "$key" "no \"$2\" window to focus"; return 1
  fi
  if [[ -n ${CARET_STATE[$state]:-} ]]; then sleep "$CARET_REST_S"; else sleep "$SETTLE_S"; fi
  if ! idle "$2" "$3" "$4"; then note_state "$key" "the game exited or its window went while idling"; return 1; fi
  eval "cpu_$key+=($IDLE_PCT) wake_$key+=($WAKE_PS) main_$key+=($MAIN_PS) clock_$key+=($CLOCK_PS) draw_$key+=($DRAW_PS)"
  loads+=("$LOAD_CORES")
  # What was drawn, summed over the runs: a state at rest should draw nothing.
  awk -v s="$key" '{ print s, $0 }' "$WORK/rects" >>"$WORK/rects.all"
}

# note_from STATE REASON: every state from STATE on gets no figure in this run of MODE.
note_from() {
  local s on=0
  for s in "${STATES[@]}"; do
    [[ $s == "$1" ]] && on=1
    ((on)) && note_state "${MODE}_$s" "not reached: $2"
  done
}

# The game in MODE: start-up and memory (as it runs), then the six states in their order, each reached
# by X input. A state not reached, and every state after it, get no figure for this run.
run_game() {
  MODE=$1
  export ROPEWELL_TRACE_CLOCK=1
  if [[ $MODE == off ]]; then export ROPEWELL_SKIP_IDLE_TICKS=0; else unset ROPEWELL_SKIP_IDLE_TICKS; fi
  launch "$GAME"
  unset ROPEWELL_TRACE_CLOCK ROPEWELL_SKIP_IDLE_TICKS
  if [[ -n $ERR ]]; then
    game_err=$ERR; cp "$LAST_LOG" "$WORK/game-failure.log"; stop_app; return
  fi
  if [[ $MODE == on ]]; then
    game_map+=("$MAP_MS") game_paint+=("$PAINT_MS") game_rss+=("$RSS_KB") game_anon+=("$ANON_KB")
    game_first="$FIRST (${FIRST_W}x$FIRST_H)"
  fi
  if ! drive_game state_idle; then
    [[ -n $DRIVE_STATE ]] && { note_from "$DRIVE_STATE" "$DRIVE_REASON"; cp "$LAST_LOG" "$WORK/game-stopped.log"; }
  elif ! drive_past_game state_idle; then
    [[ -n $DRIVE_STATE ]] && { note_from "$DRIVE_STATE" "$DRIVE_REASON"; cp "$LAST_LOG" "$WORK/game-stopped.log"; }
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
for name in bare text grid; do eval "${name}_map=() ${name}_paint=() ${name}_rss=() ${name}_anon=() ${name}_cpu=() ${name}_wake=() ${name}_main=() ${name}_draw=()"; done
for mode in "${MODES[@]}"; do
  for s in "${STATES[@]}"; do eval "cpu_${mode}_$s=() wake_${mode}_$s=() main_${mode}_$s=() clock_${mode}_$s=() draw_${mode}_$s=()"; done
done

ORDER=(game ticking bare text grid)
for ((r = 0; r < RUNS; r++)); do
  # Each program takes each place in the order in turn, so that none always follows the same one.
  for ((k = 0; k < ${#ORDER[@]}; k++)); do
    who=${ORDER[(r + k) % ${#ORDER[@]}]}
    case $who in
      game) [[ -z $game_err ]] && run_game on ;;
      ticking) [[ -z $game_err ]] && run_game off ;;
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
  echo "refidle $(m "${bare_cpu[@]}") $(m "${bare_wake[@]}") $(m "${bare_draw[@]}") $(m "${text_cpu[@]}") $(m "${text_wake[@]}") $(m "${text_draw[@]}") $(m "${grid_cpu[@]}") $(m "${grid_wake[@]}") $(m "${grid_draw[@]}") $(m "${bare_main[@]}") $(m "${text_main[@]}") $(m "${grid_main[@]}")"
  for s in "${STATES[@]}"; do
    line="state|${STATE_NAME[$s]}"
    for mode in "${MODES[@]}"; do
      key=${mode}_$s
      note=${STATE_NOTE[$key]:-}
      if [[ -z $note ]] && [[ -z $(full "cpu_$key") ]]; then note="measured in fewer than $RUNS runs"; fi
      if [[ -n $note ]]; then
        line+="|$note|||||"
      else
        line+="||$(full "cpu_$key")|$(full "clock_$key")|$(full "main_$key")|$(full "wake_$key")|$(full "draw_$key")"
      fi
    done
    echo "$line"
  done
} >"$WORK/figures"

awk -v idle_s="$IDLE_S" -v tp="$TARGET_PAINT" -v tr="$TARGET_RSS" -v ti="$TARGET_IDLE_PCT" -v tw="$TARGET_WAKE_PS" '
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
  $1 == "refidle" { bc = $2; bw = $3; bd = $4; tc = $5; tw_ = $6; td = $7; gc = $8; gw = $9; gd = $10; bm = $11; tm = $12; gm = $13 }
  /^state\|/ {
    # name, then for skipping on and off: note, CPU %, clock, main thread and all threads wake-ups/s, draws/s
    split($0, f, "|"); n++; name[n] = f[2]
    for (k = 0; k < 12; k++) v[n, k] = f[3 + k]
  }
  END {
    printf "\nidle over %s s, medians; wake-ups a second of the game'"'"'s clock, its main thread and all its threads\n", idle_s
    hfmt = "%-30s | %6s %5s %5s %5s %6s | %6s %5s %5s %5s %6s | %s\n"
    printf hfmt, "", "skip", "idle", "ticks", "on", "", "skip", "idle", "ticks", "off", "", ""
    printf hfmt, "state", "CPU %", "clock", "main", "all", "draw/s", "CPU %", "clock", "main", "all", "draw/s",
      sprintf("target (on): CPU < %g %%, clock and main <= %g/s", ti, tw)
    for (i = 1; i <= n; i++) {
      row = ""; result = ""
      for (m = 0; m < 2; m++) {
        o = 6 * m
        if (v[i, o] != "") { row = row sprintf(" %-31s |", substr("no figure: " v[i, o], 1, 31)); if (m == 0) result = "FAIL (no figure)"; continue }
        row = row sprintf(" %6.3f %5.1f %5.1f %5.1f %6.1f |", v[i, o + 1], v[i, o + 2], v[i, o + 3], v[i, o + 4], v[i, o + 5])
        if (m == 0) result = (v[i, 1] < ti && v[i, 2] <= tw && v[i, 3] <= tw) ? "PASS" : "FAIL"
      }
      printf "%-30s |%s %s\n", name[i], row, result
    }
    rfmt = "%-30s | %6s %5s %5s %5s %6s |\n"
    printf rfmt, "reference: bare window shown", cell(bc, "%.3f"), "", cell(bm, "%.1f"), cell(bw, "%.1f"), cell(bd, "%.1f")
    printf rfmt, "reference: text window shown", cell(tc, "%.3f"), "", cell(tm, "%.1f"), cell(tw_, "%.1f"), cell(td, "%.1f")
    printf rfmt, "reference: empty 20 ms timer", cell(gc, "%.3f"), "", cell(gm, "%.1f"), cell(gw, "%.1f"), cell(gd, "%.1f")
  }' "$WORK/figures"
exit 0
