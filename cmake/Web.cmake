# The browser build (tools/web): Debian's emscripten, with SDL2, SDL2_ttf, FreeType, SDL2_mixer,
# SQLite and Nettle built from Debian's source packages into LANERUNNER_WEB_PREFIX, and the header-only
# libraries (glm, nlohmann-json, CLI11, stb, tinygltf) seen through LANERUNNER_WEB_HEADERS, a folder
# of links to Debian's own headers that leaves the system's C headers out of sight.
set(LANERUNNER_WEB_PREFIX "" CACHE PATH "The browser build's libraries (made by tools/web)")
set(LANERUNNER_WEB_HEADERS "" CACHE PATH "Links to the header-only libraries (made by tools/web)")
if(NOT IS_DIRECTORY "${LANERUNNER_WEB_PREFIX}" OR NOT IS_DIRECTORY "${LANERUNNER_WEB_HEADERS}")
  message(FATAL_ERROR "the browser build is configured by tools/web")
endif()
set(LANERUNNER_PLATFORM web)
list(APPEND CMAKE_PREFIX_PATH ${LANERUNNER_WEB_PREFIX})
list(APPEND CMAKE_FIND_ROOT_PATH ${LANERUNNER_WEB_PREFIX})

include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)

# The game throws and catches C++ exceptions (faults in outside input, the store's write errors).
add_compile_options(-fexceptions)
# Its compiler takes those coroutines only under the experimental names, and says so at each one.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# The header-only packages as the desktop's find_package() calls find them.
foreach(package glm nlohmann_json CLI11)
  set(target ${package}::${package})
  file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${package}Config.cmake
       "if(NOT TARGET ${target})\n"
       "  add_library(${target} INTERFACE IMPORTED)\n"
       "  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${LANERUNNER_WEB_HEADERS}\")\n"
       "endif()\n")
endforeach()

# Ours, not the emscripten sysroot's stand-in for its downloaded port.
foreach(package SDL2 SDL2_ttf SDL2_mixer)
  set(${package}_DIR ${LANERUNNER_WEB_PREFIX}/lib/cmake/${package} CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
foreach(package SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${package}::${package})
    add_library(${package}::${package} INTERFACE IMPORTED)
    set_target_properties(${package}::${package} PROPERTIES INTERFACE_LINK_LIBRARIES ${package}::${package}-static)
  endif()
endforeach()
add_library(PkgConfig::NETTLE INTERFACE IMPORTED)
set_target_properties(PkgConfig::NETTLE PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${LANERUNNER_WEB_PREFIX}/include
                                                   INTERFACE_LINK_LIBRARIES ${LANERUNNER_WEB_PREFIX}/lib/libnettle.a)
