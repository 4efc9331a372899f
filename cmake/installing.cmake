# Everything the program installs, on GNUInstallDirs.
include(GNUInstallDirs)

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
