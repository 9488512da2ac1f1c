# What `cmake --install` puts beside the program and its content: the menu entry, the icons, the
# software centre's entry, the manual page, the copyright and the changelog, in the places desktops
# and Debian look for them under the prefix (the program itself goes to games/, see app/). `cpack -G
# DEB` wraps the same tree in a Debian package whose dependencies are worked out from the program's
# libraries.
set(LANERUNNER_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(LANERUNNER_PACKAGING_OUT ${CMAKE_CURRENT_BINARY_DIR}/packaging)

# Who answers for the package, and where the game is published. Placeholders until the project has
# addresses of its own: set them when configuring a release (-DLANERUNNER_PACKAGE_MAINTAINER=...).
set(LANERUNNER_PACKAGE_MAINTAINER "Lane Runner developers <lane-runner@example.org>"
    CACHE STRING "The package's maintainer, as \"Name <address>\"")
set(LANERUNNER_HOMEPAGE "https://lane-runner.example.org" CACHE STRING "The game's home page")
set(LANERUNNER_SCREENSHOTS_URL "${LANERUNNER_HOMEPAGE}/screenshots"
    CACHE STRING "Where the pictures of docs/screenshots are published, for the software centre")

# The menu entry starts the program by its full path under the prefix it is installed to, which is
# known only at install time (cpack installs to /usr, a player's `cmake --install` elsewhere).
# The entry is written apart for each install destination, as installs may run side by side.
install(CODE "
  string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(entry \"${LANERUNNER_PACKAGING_OUT}/menu-entry-\${destination}/lane-runner.desktop\")
  set(LANERUNNER_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/games/lanerunner\")
  configure_file(\"${LANERUNNER_PACKAGING_DIR}/lane-runner.desktop.in\" \"\${entry}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE FILES \"\${entry}\")
  file(REMOVE_RECURSE \"${LANERUNNER_PACKAGING_OUT}/menu-entry-\${destination}\")
")
install(FILES ${LANERUNNER_PACKAGING_DIR}/icons/lane-runner.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${LANERUNNER_PACKAGING_DIR}/icons/lane-runner-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME lane-runner.png)
endforeach()

configure_file(${LANERUNNER_PACKAGING_DIR}/lane-runner.metainfo.xml.in
               ${LANERUNNER_PACKAGING_OUT}/org.example.lanerunner.metainfo.xml @ONLY)
install(FILES ${LANERUNNER_PACKAGING_OUT}/org.example.lanerunner.metainfo.xml DESTINATION share/metainfo)

# The changelog and the manual page are installed compressed, without a time stamp in the archive.
configure_file(${LANERUNNER_PACKAGING_DIR}/changelog.in ${LANERUNNER_PACKAGING_OUT}/changelog @ONLY)
add_custom_command(
  OUTPUT ${LANERUNNER_PACKAGING_OUT}/changelog.gz
  COMMAND gzip -9nf -k changelog
  DEPENDS ${LANERUNNER_PACKAGING_OUT}/changelog
  WORKING_DIRECTORY ${LANERUNNER_PACKAGING_OUT}
  COMMENT "Compressing the changelog")
set(LANERUNNER_PACKAGED_FILES ${LANERUNNER_PACKAGING_OUT}/changelog.gz)
install(FILES ${LANERUNNER_PACKAGING_DIR}/copyright ${LANERUNNER_PACKAGING_OUT}/changelog.gz
        DESTINATION share/doc/lane-runner)

# The manual page is the program's own --help, with the sections of lanerunner.h2m around it.
find_program(LANERUNNER_HELP2MAN help2man)
if(LANERUNNER_HELP2MAN)
  add_custom_command(
    OUTPUT ${LANERUNNER_PACKAGING_OUT}/lanerunner.6.gz
    COMMAND ${LANERUNNER_HELP2MAN} --no-info --section=6 --manual=Games "--source=Lane Runner"
            --version-string=${PROJECT_VERSION} "--name=three-lane endless runner in 3D"
            --include=${LANERUNNER_PACKAGING_DIR}/lanerunner.h2m --output=lanerunner.6 $<TARGET_FILE:lanerunner>
    COMMAND gzip -9nf lanerunner.6
    DEPENDS lanerunner ${LANERUNNER_PACKAGING_DIR}/lanerunner.h2m
    WORKING_DIRECTORY ${LANERUNNER_PACKAGING_OUT}
    COMMENT "Writing the manual page from lanerunner --help")
  list(APPEND LANERUNNER_PACKAGED_FILES ${LANERUNNER_PACKAGING_OUT}/lanerunner.6.gz)
  install(FILES ${LANERUNNER_PACKAGING_OUT}/lanerunner.6.gz DESTINATION share/man/man6)
else()
  message(WARNING "help2man not found (tools/setup installs it): no manual page is made")
endif()
add_custom_target(lanerunner_package_files ALL DEPENDS ${LANERUNNER_PACKAGED_FILES})

# The values below reach the package as they are written here (quotes, new lines).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME lane-runner)
set(CPACK_PACKAGE_VENDOR "Lane Runner developers")
set(CPACK_PACKAGE_CONTACT "${LANERUNNER_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Three-lane endless runner in 3D")
# The lines after the summary: paragraphs apart by an empty line, which the package writes as " .".
set(CPACK_PACKAGE_DESCRIPTION
    "Run down a city street of three lanes for as long as you can: swipe, drag
the mouse or use the arrow keys to change lanes, jump over barriers and
roll under them, while a zombie chases you from behind.

Collect coins, items, spare lives and power-ups on the way, and spend the
gold in the store on longer power-ups and in the character shop on fifteen
runners. Missions for every kind of item and a daily gift; touch, mouse,
keyboard and game controllers; seven languages. Where there is no graphics
card, Mesa draws the game in software.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LANERUNNER_HOMEPAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lane-runner)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The build's debugging information stays out of the package (it is most of the program's size).
set(CPACK_STRIP_FILES ON)
# `cpack` packs what the build folder holds: it brings the program and the files made from it up to
# date first, so a package never holds a program older than its sources.
set(CPACK_INSTALL_COMMANDS
    "\"${CMAKE_COMMAND}\" --build \"${CMAKE_BINARY_DIR}\" --target lanerunner lanerunner_package_files")
# Loaded at run time, so the library scan cannot see them: the fonts by name, the sound mixer, the
# web request library (its OpenSSL build) and the GL and EGL loaders with Mesa's drivers, which draw
# where there is no GPU of the player's own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libsdl2-mixer-2.0-0, libcurl4, libgl1, libegl1, libgl1-mesa-dri")
# The fonts of Japanese and Chinese (Noto Sans CJK, with Droid Sans Fallback where it is missing), and
# the certificates the daily gift's time service is checked against.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-droid-fallback, ca-certificates")
# Only the program is packaged: the tests, benchmarks and the synthesiser install nothing.
include(CPack)
