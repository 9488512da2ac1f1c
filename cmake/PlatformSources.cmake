# lanerunner_platform_sources(TARGET NAME...): adds NAME.cpp on the desktop, NAME.web.cpp in the
# browser: one file per platform beside the interface NAME.h.
function(lanerunner_platform_sources target)
  foreach(name ${ARGN})
    if(LANERUNNER_PLATFORM STREQUAL "web")
      target_sources(${target} PRIVATE ${name}.web.cpp)
    else()
      target_sources(${target} PRIVATE ${name}.cpp)
    endif()
  endforeach()
endfunction()
