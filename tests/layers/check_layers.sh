#!/usr/bin/env bash
# Fails when a file of a layer includes a header of a layer it may not use (a use the
# link cannot catch: every header is reachable from the source root), or when a source
# file is missing from its folder's CMakeLists.txt and so would never be built.
set -uo pipefail
cd "${1:-$(dirname "$0")/../..}" || exit 2

# Each layer and the folders its files may include from.
rules="engine:engine
platform:platform
face:engine platform face
views:engine platform face views
settings:engine platform face settings
shell:engine platform face views settings shell
resources:engine face resources"
layers=$(cut -d: -f1 <<<"$rules")
top_folders="$layers bench tests"
sources() { find "$@" -type f \( -name '*.cpp' -o -name '*.h' \); }

# shellcheck disable=SC2086
include_faults=$(sources $layers | xargs grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' |
  awk -v rules="$rules" -v tops="$top_folders" '
    BEGIN {
      n = split(rules, lines, "\n")
      for (i = 1; i <= n; i++) { split(lines[i], r, ":"); may[r[1]] = " " r[2] " " }
      split(tops, t, " "); for (i in t) top[t[i]] = 1
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2); line = rest; sub(/:.*/, "", line)
      text = substr(rest, length(line) + 2)
      layer = file; sub(/\/.*/, "", layer)
      if (layer == "engine" && text ~ /<Q/) { print file ":" line ": the engine may not include Qt: " text; next }
      if (!match(text, /["<][^"<>\/]+\//)) next
      used = substr(text, RSTART + 1, RLENGTH - 2)
      if ((used in top) && index(may[layer], " " used " ") == 0)
        print file ":" line ": " layer " may not include " used "/: " text
    }')

# Every source file is named in the nearest CMakeLists.txt above it, one token of it.
# shellcheck disable=SC2086
listing_faults=$( { find $top_folders -name CMakeLists.txt | sed 's/^/list /'; sources $top_folders | sed 's/^/file /'; } |
  awk '
    $1 == "list" {
      dir = $2; sub(/\/CMakeLists\.txt$/, "", dir); has[dir] = 1
      while ((getline text < $2) > 0) {
        n = split(text, w, /[ \t()]+/)
        for (i = 1; i <= n; i++) if (w[i] != "") named[dir "/" w[i]] = 1
      }
      close($2); next
    }
    {
      dir = $2
      do { if (!sub(/\/[^\/]*$/, "", dir)) dir = "" } while (dir != "" && !(dir in has))
      if (dir == "") print $2 ": no CMakeLists.txt above it"
      else if (!(($2) in named)) print $2 ": not listed in " dir "/CMakeLists.txt"
    }' | LC_ALL=C sort)

[ -n "$include_faults" ] && echo "$include_faults"
[ -n "$listing_faults" ] && echo "$listing_faults"
[ -z "$include_faults$listing_faults" ]
