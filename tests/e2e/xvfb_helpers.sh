# Shared by the end-to-end scripts: each sources it (by the path it exports as
# XVFB_HELPERS), runs its session under in_xvfb, and the session sources it
# again. WORK is the script's work folder; SHOTS, when set, is where
# screenshots are kept for a person to look at; PUZZLE is the puzzle file the
# record readers read. Every wait has a timeout and says what it waited for.

# Skips the test (status 77) when a tool it drives is not installed.
need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/install-deps.sh installs it)"; exit 77; }
  done
}

# Polls COMMAND... every 50 ms until it succeeds; after SECONDS it fails the
# script with "timed out waiting for WHAT". The timeouts leave room for a slow
# sanitizer build.
wait_for() {
  local what=$1 seconds=$2 tries
  shift 2
  tries=$(( seconds * 20 ))
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.05
  done
  echo "timed out after $seconds s waiting for $what" >&2
  exit 1
}

# Runs COMMAND... with DISPLAY on an Xvfb server of its own whose screen is
# SIZE (WxHxDEPTH). The server picks a free display number and writes it to a
# descriptor, so scripts running side by side never share or fight over one.
# Returns the command's status; the server ends with it.
in_xvfb() {
  local size=$1 dir server display rc=0
  shift
  dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$dir/display" >"$dir/log" 2>&1 &
  server=$!
  for _ in $(seq 200); do
    grep -qx "[0-9][0-9]*" "$dir/display" 2>/dev/null && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  display=$(cat "$dir/display" 2>/dev/null)
  if ! grep -qx "[0-9][0-9]*" <<<"$display"; then
    echo "Xvfb did not start:" >&2; cat "$dir/log" >&2
    kill "$server" 2>/dev/null || true; rm -rf "$dir"; return 1
  fi
  DISPLAY=":$display" "$@" || rc=$?
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$dir"
  return "$rc"
}

# The program on the Xvfb display, not offscreen, with a runtime folder of its own.
xvfb_session() {
  unset QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR="$WORK/runtime"; mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Starts the program copied to WORK with ARGS; sets pid, and ends it with the session.
start_program() {
  "$WORK/plxwdemo" "$@" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
}

# Waits until a window with the given name is mapped; prints its id. Each
# look is a search of its own: xdotool gives up on the whole search when a
# window it is looking at goes away meanwhile (a menu closing), so one failed
# look is tried again until the time is up.
window() {
  local id=""
  for _ in $(seq 400); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || { echo "no window \"$1\"" >&2; exit 1; }
  echo "$id"
}
# Waits until no window with the given name is mapped.
no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
gone() { wait_for "window \"$1\" to close" 10 no_window "$1"; }
# Waits until the window ID has the keyboard focus, so that keys typed next reach it.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
focused() { wait_for "the focus on window $1 ($(xdotool getwindowname "$1" 2>/dev/null))" 10 has_focus "$1"; }
# Waits for the window with the given name and its focus; prints its id.
window_focused() {
  local id; id=$(window "$1")
  focused "$id"
  echo "$id"
}
# Gives the window ID the focus (there is no window manager to do it).
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; focused "$1"; }
# Waits until the window ID carries the title given (a pattern for grep -E).
titled() { grep -Eq -- "$2" <<<"$(xdotool getwindowname "$1" 2>/dev/null)"; }
wait_title() { wait_for "window $1 titled \"$2\"" 10 titled "$1" "$2"; }

# The screen as NAME.png in SHOTS, only when screenshots were asked for.
shot() { [ -z "${SHOTS:-}" ] || import -window root -depth 8 "png:$SHOTS/$1.png"; }
# The screen as WORK/NAME.png, for the script to read; kept in SHOTS too when asked for.
grab() { import -window root -depth 8 "png:$WORK/$1.png"; [ -z "${SHOTS:-}" ] || cp "$WORK/$1.png" "$SHOTS/"; }
# Grabs the screen as NAME until COMMAND... succeeds on it (it reads WORK/NAME.png).
grab_until() {
  local name=$1 what=$2 seconds=$3
  shift 3
  grabbed() { grab "$name" && "$@"; }
  wait_for "$what" "$seconds" grabbed "$@"
}
# The pixels' signature of WORK/NAME.png (the file itself also holds its time).
pixels() { identify -format %# "$WORK/$1.png"; }
# True when the screenshots WORK/A.png and WORK/B.png show different pixels.
differs() { [ "$(pixels "$1")" != "$(pixels "$2")" ]; }
# Grabs the screen as NAME once it has stopped changing: two grabs in a row alike.
still() { local before; before=$(pixels "$1"); grab "$1"; [ "$(pixels "$1")" = "$before" ]; }
settled() { grab "$1"; wait_for "the screen to settle" 10 still "$1"; }

# A script may set XVFB_KEY_DELAY for keys typed more slowly.
keys() { xdotool key --clearmodifiers --delay "${XVFB_KEY_DELAY:-60}" "$@"; }
type_text() { xdotool type --clearmodifiers --delay 15 "$1"; }
# Moves the pointer to X Y and waits until it is there. xdotool's --sync waits
# 15 s for a move to where the pointer already is, so that move is left out.
point() {
  local px py
  read -r px py <<<"$(xdotool getmouselocation | sed "s/^x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/")"
  [ "$px $py" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}
click() { point "$1" "$2"; xdotool click 1; }

# Fields of the record in PUZZLE, read by the program's own record code.
field() { "${PLX_RECORD_FIELD:?names no plx_record_field program (ctest sets it)}" "$PUZZLE" "$@"; }
columns() { field columnCount; }
rows() { field rowCount; }
sol() { field solution "$1" "$2"; }
entry() { field entries "$1" "$2"; }
use() { field cellUse "$1" "$2"; }
answer() { field answerMap "$1"; }
definition() { field clueText "$1"; }
# The letter of a character code.
letter() { printf "\\$(printf %o "$1")"; }

# Ctrl+S, then the moment the file is written whole (it is renamed into place).
stamp() { stat -c %.9Y "$PUZZLE" 2>/dev/null || echo 0; }
saved_since() { [ "$(stamp)" != "$1" ] && [ "$(stat -c %s "$PUZZLE")" = 9783 ]; }
save() {
  local before; before=$(stamp)
  keys ctrl+s
  wait_for "Save to write $PUZZLE" 10 saved_since "$before"
}

# Construct > New from the focused main window: the file name, then the
# quotation and the acrostic, and Enter in that dialog.
new_puzzle() {
  keys alt+p c n
  window_focused "Construct new puzzle" >/dev/null
  type_text "$1"; keys Return
  window_focused "Enter Text and Acrostic" >/dev/null
  type_text "$2"
  keys Tab
  type_text "$3"
  keys Return
}

# The grid box of the main window in the screenshot WORK/NAME.png, found from its
# surround colour as a person would: sets gx, gy (its top left), W, H and the cell size cs.
grid_box() {
  local bw bh bx by
  read -r bw bh bx by <<<"$(convert "$WORK/$1.png" -fill black +opaque "#00C0C0" -fill white -opaque "#00C0C0" \
    -format "%@" info: | sed "s/[x+]/ /g")"
  # The bounding box of the surround, plus the one-pixel border around it.
  gx=$((bx - 1)) gy=$((by - 1)) W=$((bw + 2)) H=$((bh + 2))
  cs=$((H / 12))
}

# How many pixels of the crop (WxH+X+Y) of WORK/NAME.png are the bright blue of
# a progress bar's chunk, which nothing else of the program is drawn in (a
# focus frame is darker): above 0 while the assistant's search runs.
progress_pixels() {
  convert "$WORK/$1.png" -crop "$2" +repage -fx "b > 0.84 && r < 0.4 && g > 0.55 && g < 0.75 ? 1 : 0" \
    -format "%[fx:int(mean*w*h+0.5)]" info:
}
