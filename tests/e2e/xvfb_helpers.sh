# Shared by the end-to-end scripts, sourced inside their xvfb-run session
# (they export its path as XVFB_HELPERS). WORK is the script's work folder;
# SHOTS, when set, is where screenshots are kept for a person to look at.

# The program on the Xvfb display, not offscreen, with a runtime folder of its own.
xvfb_session() {
  unset QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR="$WORK/runtime"; mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Waits until a window with the given name is mapped; prints its id.
window() {
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "no window \"$1\"" >&2; exit 1
}

# The screen as NAME.png in SHOTS, only when screenshots were asked for.
shot() { [ -z "${SHOTS:-}" ] || import -window root -depth 8 "png:$SHOTS/$1.png"; }
# The screen as WORK/NAME.png, for the script to read; kept in SHOTS too when asked for.
grab() { import -window root -depth 8 "png:$WORK/$1.png"; [ -z "${SHOTS:-}" ] || cp "$WORK/$1.png" "$SHOTS/"; }

# A script may set XVFB_KEY_DELAY for keys typed more slowly.
keys() { xdotool key --clearmodifiers --delay "${XVFB_KEY_DELAY:-60}" "$@"; }
type_text() { xdotool type --clearmodifiers --delay 15 "$1"; }
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.2; }
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.15; }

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
