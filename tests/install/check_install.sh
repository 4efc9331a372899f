#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user relies on: the layout,
# the desktop entry, metainfo and manual page against their checkers (those installed),
# --version without a display, and that the installed program, also once its prefix is
# moved, starts with a fresh data folder, reads its pictures from its data folder and
# writes its session files when told to quit, and that without one of its pictures it
# says which in one message and fails before any window shows.
# Run by ctest, which sets the ZUB_* variables from the build's install rules.
set -euo pipefail

work=$(mktemp -d)
# cmake --install rewrites the build's list of installed files, which uninstalling a real
# install relies on: it is put back afterwards.
manifest="$ZUB_BUILD_DIR/install_manifest.txt"
[ -f "$manifest" ] && cp -p "$manifest" "$work/manifest"
restore() {
  if [ -f "$work/manifest" ]; then cp -p "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT
prefix="$work/prefix"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
skip() { echo "skipped: $*"; }

"$ZUB_CMAKE" --install "$ZUB_BUILD_DIR" --prefix "$prefix" >/dev/null

# ---- layout: exactly these files, none at the prefix root
expected="$work/expected"
{
  echo "$ZUB_BINDIR/zub-q7k"
  echo "$ZUB_MODULE_DIR/$ZUB_MODULE_FILE"
  pictures=0 sounds=0
  for file in "$ZUB_BUILD_DIR"/*.png "$ZUB_BUILD_DIR"/*.wav; do
    echo "$ZUB_DATA_DIR/$(basename "$file")"
    case $file in *.png) pictures=$((pictures + 1)) ;; *) sounds=$((sounds + 1)) ;; esac
  done
  [ "$pictures" -eq 31 ] && [ "$sounds" -eq 8 ] || fail "the build made $pictures pictures and $sounds sounds"
  for size in $ZUB_ICON_SIZES; do echo "$ZUB_ICON_DIR/${size}x$size/apps/$ZUB_APP_ID.png"; done
  echo "$ZUB_APPLICATIONS_DIR/$ZUB_APP_ID.desktop"
  echo "$ZUB_METAINFO_DIR/$ZUB_APP_ID.metainfo.xml"
  echo "$ZUB_MAN_DIR/man1/zub-q7k.1.gz"
} | sort >"$expected"
(cd "$prefix" && find . -mindepth 1 ! -type d | sed 's|^\./||' | sort) >"$work/installed"
if ! diff -u "$expected" "$work/installed"; then fail "installed files differ from the layout (- missing, + extra)"; fi

# ---- checkers of the desktop files and the manual page
desktop="$prefix/$ZUB_APPLICATIONS_DIR/$ZUB_APP_ID.desktop"
# The program maps its window at start, which ends the launcher's busy cursor.
grep -qx 'StartupNotify=true' "$desktop" || fail "the desktop entry asks for no startup notification"
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate refuses the desktop entry"
  [ -z "$out" ] || fail "desktop-file-validate says: $out"
else skip "desktop-file-validate is not installed"; fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/$ZUB_METAINFO_DIR/$ZUB_APP_ID.metainfo.xml" >"$work/as" 2>&1 ||
    { cat "$work/as"; fail "appstreamcli refuses the metainfo"; }
else skip "appstreamcli is not installed"; fi
if command -v man >/dev/null; then
  manual="$prefix/$ZUB_MAN_DIR/man1/zub-q7k.1.gz"
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null) ||
    fail "man cannot render the manual page"
  [ -z "$out" ] || fail "man warns: $out"
else skip "man is not installed"; fi

# ---- --version needs no display
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/$ZUB_BINDIR/zub-q7k" --version 2>&1) &&
  [[ $out == *"$ZUB_VERSION"* ]] || fail "--version without a display gave: $out"

# ---- the installed program starts, finds its pictures and writes its session files
probe="$work/probe"
echo probe >"$probe"
touch -a -d @0 "$probe"
cat "$probe" >/dev/null
[ "$(stat -c %X "$probe")" != 0 ] && atime=yes || atime=no

# Starts the program of that prefix offscreen with a fresh data folder, waits until it has
# drawn the face (when reads show in the access times) and quits it as a logout would.
start_and_quit() {
  local root=$1 home="$work/home-$2" runtime="$work/runtime-$2"
  local data="$root/$ZUB_DATA_DIR" folder="$home/ZubSoftware/Zub-Q7K" before=$failures
  mkdir -p "$home" "$runtime"
  chmod 700 "$runtime"
  touch -a -d @0 "$data"/*.png
  XDG_DATA_HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
    "$root/$ZUB_BINDIR/zub-q7k" 2>"$work/stderr-$2" &
  local pid=$! waited=0
  until [ -e "$folder/Running.lock" ] && { [ $atime = no ] || [ "$(stat -c %X "$data/KxNxN.png")" != 0 ]; }; do
    sleep 0.1
    waited=$((waited + 1))
    if [ $waited -ge 150 ] || ! kill -0 $pid 2>/dev/null; then break; fi
  done
  [ $atime = no ] && sleep 1
  kill -TERM $pid 2>/dev/null || true
  local status=0
  wait $pid || status=$?
  [ $status -eq 0 ] || fail "$2: the program ended with status $status"
  if [ $atime = yes ]; then
    for picture in DspFrm KxNxN; do
      [ "$(stat -c %X "$data/$picture.png")" != 0 ] || fail "$2: $picture.png was not read"
    done
  else skip "$2: access times are not kept here, the pictures read are not checked"; fi
  for file in Settings.txt Memory.txt PaperData.txt; do
    [ -f "$folder/$file" ] || fail "$2: no $file written at quit"
  done
  [ ! -e "$folder/Running.lock" ] || fail "$2: Running.lock left behind"
  if [ $failures -gt "$before" ]; then
    echo "--- what the program wrote on stderr:" >&2
    cat "$work/stderr-$2" >&2
  fi
}
start_and_quit "$prefix" installed
mv "$prefix" "$work/moved prefix"
start_and_quit "$work/moved prefix" moved

# ---- without one of its pictures the program says which, before any window, and fails
# Answered under a display of its own, as a user would answer the box.
missing_picture() {
  local root=$1 home="$work/home-missing" runtime="$work/runtime-missing"
  local data="$root/$ZUB_DATA_DIR" before=$failures
  mv "$data/d00.png" "$work/d00.png"
  mkdir -p "$runtime"
  chmod 700 "$runtime"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  local xvfb=$! waited=0
  until [ -s "$work/display" ] || [ $waited -ge 100 ]; do sleep 0.1; waited=$((waited + 1)); done
  local display=":$(head -1 "$work/display")"
  DISPLAY=$display XDG_DATA_HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb \
    "$root/$ZUB_BINDIR/zub-q7k" 2>"$work/stderr-missing" &
  local pid=$! box=""
  waited=0
  # The box is the program's one window larger than a pixel.
  until [ -n "$box" ] || [ $waited -ge 150 ] || ! kill -0 $pid 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
    box=$(DISPLAY=$display xwininfo -root -tree 2>/dev/null |
      awk '/"zub-q7k"/ && $0 !~ / 1x1\+/ { print $1; exit }')
  done
  if [ -n "$box" ]; then
    DISPLAY=$display xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
  else fail "missing picture: no message box appeared"; fi
  waited=0
  while kill -0 $pid 2>/dev/null && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
  kill -KILL $pid 2>/dev/null || true
  local status=0
  wait $pid || status=$?
  kill $xvfb 2>/dev/null || true
  wait $xvfb 2>/dev/null || true
  [ $status -eq 1 ] || fail "missing picture: the program ended with status $status, not 1"
  local line="zub-q7k: The calculator cannot start: its file \"d00.png\" is missing or cannot"
  line+=" be read (looked for in \"$data\")."
  [ "$(cat "$work/stderr-missing")" = "$line" ] || fail "missing picture: stderr is not that line"
  [ ! -e "$home/ZubSoftware" ] || fail "missing picture: the data folder was made"
  mv "$work/d00.png" "$data/d00.png"
  if [ $failures -gt "$before" ]; then
    echo "--- what the program wrote on stderr:" >&2
    cat "$work/stderr-missing" >&2
  fi
}
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwininfo >/dev/null
then
  missing_picture "$work/moved prefix"
else skip "Xvfb, xdotool or xwininfo is not installed: the missing picture is not tried"; fi

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the installed layout, its checkers and the installed program are fine"
