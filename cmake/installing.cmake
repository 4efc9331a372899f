# Everything the program installs, on GNUInstallDirs.
include(GNUInstallDirs)

set(ZUB_SUMMARY "Programmable RPN scientific calculator")
set(ZUB_DESCRIPTION "Zub-Q7K emulates a programmable RPN scientific calculator on the \
desktop: the calculator's face with its seven-segment display and 39 keys, worked with \
the mouse or the computer keyboard. Programs are keyed in, run, stepped and edited; a \
paper tape records the keys pressed and the results, and a memory view shows the \
program, the registers and the stack. Settings, memory and the tape are kept between \
runs, and memory can be saved to files and loaded again.")
set(ZUB_HOMEPAGE "https://zubsoftware.example/zub-q7k/")
set(ZUB_RELEASE_DATE 2026-12-26)

set(ZUB_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zub-q7k)
set(ZUB_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/zub-q7k)
set(ZUB_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The program looks for these relative to its own folder, so that a moved prefix works.
file(RELATIVE_PATH ZUB_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zub-q7k)
file(RELATIVE_PATH ZUB_MODULE_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/zub-q7k)
file(RELATIVE_PATH ZUB_ICON_THEME_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/icons/hicolor)
string(REPLACE ";" ", " ZUB_ICON_SIZES_LIST "${ZUB_ICON_SIZES}")
configure_file(platform/files/install_layout.h.in generated/platform/files/install_layout.h @ONLY)

install(TARGETS zub-q7k RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS feedback LIBRARY DESTINATION ${ZUB_MODULE_DIR})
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
add_custom_command(OUTPUT ${DATA_OUT}/zub-q7k.1.gz
  COMMAND gzip -9 -n -k -f zub-q7k.1
  WORKING_DIRECTORY ${DATA_OUT}
  DEPENDS ${DATA_OUT}/zub-q7k.1)
add_custom_target(manual ALL DEPENDS ${DATA_OUT}/zub-q7k.1.gz)
install(FILES ${DATA_OUT}/${ZUB_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DATA_OUT}/${ZUB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DATA_OUT}/zub-q7k.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
