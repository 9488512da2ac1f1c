# What `cmake --install` puts beside the program and its content: the menu entry and the icons, in
# the places desktops look for them under the prefix. `cpack -G DEB` wraps the same tree in a
# Debian package whose dependencies are worked out from the program's libraries.
set(LANERUNNER_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

install(FILES ${LANERUNNER_PACKAGING_DIR}/lane-runner.desktop DESTINATION share/applications)
install(FILES ${LANERUNNER_PACKAGING_DIR}/icons/lane-runner.svg
        DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${LANERUNNER_PACKAGING_DIR}/icons/lane-runner-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME lane-runner.png)
endforeach()

set(CPACK_PACKAGE_NAME lane-runner)
set(CPACK_PACKAGE_VENDOR "Lane Runner developers")
set(CPACK_PACKAGE_CONTACT "Lane Runner developers <lane-runner@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Three-lane endless runner in 3D")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lane-runner)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The build's debugging information stays out of the package (it is most of the program's size).
set(CPACK_STRIP_FILES ON)
# Loaded at run time, so the library scan cannot see them: the fonts by name, the sound mixer, the
# web request library (its OpenSSL build) and the GL and EGL loaders with Mesa's drivers, which draw
# where there is no GPU of the player's own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0, libcurl4, libgl1, libegl1, libgl1-mesa-dri")
# The CJK font, and the certificates the daily gift's time service is checked against.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-droid-fallback, ca-certificates")
# Only the program is packaged: the tests, benchmarks and the synthesiser install nothing.
include(CPack)
