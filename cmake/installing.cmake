# Everything the program installs, on GNUInstallDirs, and the Debian package made of it
# (cpack -G DEB in the build folder).
include(GNUInstallDirs)

set(ZUB_SUMMARY "Programmable RPN scientific calculator")
# Wrapped as a Debian description wants it; the metainfo takes it as one paragraph.
set(ZUB_DESCRIPTION [=[
Zub-Q7K emulates a programmable RPN scientific calculator on the desktop:
the calculator's face with its seven-segment display and 39 keys, worked
with the mouse or the computer keyboard. Programs are keyed in, run,
stepped and edited; a paper tape records the keys pressed and the results,
and a memory view shows the program, the registers and the stack.
Settings, memory and the tape are kept between runs, and memory can be
saved to files and loaded again.]=])
set(ZUB_HOMEPAGE "https://zubsoftware.example/zub-q7k/")
set(ZUB_MAINTAINER "ZubSoftware <packages@zubsoftware.example>")
# The release day as Debian's changelog writes it.
execute_process(COMMAND date -u -R -d "${ZUB_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE ZUB_RELEASE_STAMP OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# Compressed when configured, not built, so that installing and packaging find them after a
# build of the program alone.
function(zub_gzip file)
  execute_process(COMMAND gzip -9 -n -c ${file} OUTPUT_FILE ${file}.gz COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(ZUB_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zub-q7k)
set(ZUB_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/zub-q7k)
set(ZUB_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(ZUB_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zub-q7k)

# The program looks for these relative to its own folder, so that a moved prefix works.
file(RELATIVE_PATH ZUB_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zub-q7k)
file(RELATIVE_PATH ZUB_MODULE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/zub-q7k)
file(RELATIVE_PATH ZUB_ICON_THEME_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/icons/hicolor)
string(REPLACE ";" ", " ZUB_ICON_SIZES_LIST "${ZUB_ICON_SIZES}")
configure_file(platform/files/install_layout.h.in generated/platform/files/install_layout.h @ONLY)

install(TARGETS zub-q7k RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS feedback LIBRARY DESTINATION ${ZUB_MODULE_DIR})
# A stripped install (the package's) drops the compiler's notes too, as Debian strips.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zub-q7k\"
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ZUB_MODULE_DIR}/$<TARGET_FILE_NAME:feedback>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES ${ZUB_DATA_FILES} DESTINATION ${ZUB_DATA_DIR})
foreach(size ${ZUB_ICON_SIZES})
  install(FILES ${ZUB_ICON_THEME}/${size}x${size}/apps/${ZUB_APP_ID}.png
    DESTINATION ${ZUB_ICON_DIR}/${size}x${size}/apps)
endforeach()

# The desktop entry, the metainfo and the manual page carry the version and the id.
set(DATA_OUT ${CMAKE_BINARY_DIR}/data)
configure_file(data/zub-q7k.desktop.in ${DATA_OUT}/${ZUB_APP_ID}.desktop @ONLY)
configure_file(data/zub-q7k.metainfo.xml.in ${DATA_OUT}/${ZUB_APP_ID}.metainfo.xml @ONLY)
configure_file(data/zub-q7k.1.in ${DATA_OUT}/zub-q7k.1 @ONLY)
zub_gzip(${DATA_OUT}/zub-q7k.1)
install(FILES ${DATA_OUT}/${ZUB_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DATA_OUT}/${ZUB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DATA_OUT}/zub-q7k.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package. Its copyright file and changelog are added by CPack alone: a plain
# install has no use for them. The package's version is the program's, without a Debian
# revision, so the changelog is a native package's changelog.gz.
configure_file(data/debian/changelog.in ${DATA_OUT}/debian/changelog @ONLY)
zub_gzip(${DATA_OUT}/debian/changelog)
configure_file(cmake/package_docs.cmake.in ${DATA_OUT}/debian/package_docs.cmake @ONLY)
configure_file(cmake/package_build.cmake.in ${DATA_OUT}/debian/package_build.cmake @ONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zub-q7k)
set(CPACK_PACKAGE_VENDOR ZubSoftware)
set(CPACK_PACKAGE_CONTACT ${ZUB_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${ZUB_SUMMARY})
set(CPACK_PACKAGE_DESCRIPTION ${ZUB_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_INSTALL_SCRIPTS ${DATA_OUT}/debian/package_docs.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${DATA_OUT}/debian/package_build.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZUB_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What no library names: the fonts of the face's labels and the speech engine. The sounds
# play through Qt's own audio output, without GStreamer's plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-symbola, qt6-speech-flite-plugin")
include(CPack)
