#!/usr/bin/env bash
# Checks the Debian package of a build folder: it is named by the build's version, and its
# control data, changelog, metainfo, manual page and program all carry that version.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package="$build/zub-q7k_${version}_$(dpkg --print-architecture).deb"
[ -f "$package" ] || { echo "FAIL: no $package" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$package" "$work"
failures=0
expect() {  # name, what was found; the version must stand alone in it
  [[ " $2 " == *[^0-9.]"$version"[^0-9.]* ]] || { echo "FAIL: $1 gives '$2', not $version" >&2; failures=$((failures + 1)); }
}
control=$(dpkg-deb -f "$package" Version)
[ "$control" = "$version" ] || { echo "FAIL: the control Version is $control, not $version" >&2; failures=$((failures + 1)); }
expect "the changelog" "$(zcat "$work/usr/share/doc/zub-q7k/changelog.gz" | head -1)"
expect "the metainfo" "$(grep -o '<release version="[^"]*"' "$work"/usr/share/metainfo/*.metainfo.xml)"
expect "the manual page" "$(zcat "$work/usr/share/man/man1/zub-q7k.1.gz" | grep '^\.TH')"
expect "--version" "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/usr/bin/zub-q7k" --version 2>&1)"
[ $failures -eq 0 ] || exit 1
echo "$package carries $version throughout"
