# Sourced by run.sh and test.sh: installs the Debian packages that are missing, then
# configures and builds into build/. A second run skips what is already there.
#
# BUILD_DIR        the build folder (build)
# BUILD_TARGETS    what to build, all when empty (run.sh builds only the program)
# CMAKE_ARGS       options for the first configuration of the build folder
# EXTRA_PACKAGES   more Debian packages to install (CI: the checkers the tests use)
# JOBS             parallel build jobs (one per core)
# PACKAGE_BUILD    when set, a new build folder is configured as Debian builds packages:
#                  the prefix /usr and the hardening flags of dpkg-buildflags
# TEST_LOCALE      a locale the tests switch to (test.sh), generated when missing

PACKAGES=(
  build-essential cmake libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev
  qt6-speech-flite-plugin
  fonts-dejavu-core fonts-symbola
)
read -r -a extra <<<"${EXTRA_PACKAGES:-}"
PACKAGES+=("${extra[@]}")

missing=()
for pkg in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ -n "${TEST_LOCALE:-}" ]; then
  # Names as locale -a gives them: de_DE.UTF-8 is listed as de_DE.utf8.
  wanted=${TEST_LOCALE,,}
  if ! grep -qxF "${wanted//-/}" <<<"$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]')"; then
    echo "Generating the locale $TEST_LOCALE"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" localedef -i "${TEST_LOCALE%%.*}" -c -f "${TEST_LOCALE#*.}" \
      -A /usr/share/locale/locale.alias "$TEST_LOCALE" ||
      echo "Could not generate $TEST_LOCALE: the tests that need it are skipped" >&2
  fi
fi

BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  configure=(cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  if [ -n "${PACKAGE_BUILD:-}" ]; then
    # All of Debian's hardening, bindnow too. CMake takes no CPPFLAGS, so the
    # preprocessor's flags go with the compiler's.
    hardening() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
    configure=(env "CXXFLAGS=$(hardening CPPFLAGS) $(hardening CXXFLAGS)" "LDFLAGS=$(hardening LDFLAGS)"
      "${configure[@]}" -DCMAKE_INSTALL_PREFIX=/usr)
  fi
  "${configure[@]}" ${CMAKE_ARGS:-}
fi
JOBS=${JOBS:-$(nproc)}
build_args=(--build "$BUILD_DIR" -j"$JOBS")
read -r -a targets <<<"${BUILD_TARGETS:-}"
if [ ${#targets[@]} -gt 0 ]; then build_args+=(--target "${targets[@]}"); fi
cmake "${build_args[@]}"
