# The programs find the package at ../share/wexo from their own folder, built or installed.
set(WEXO_PACKAGE ${PROJECT_BINARY_DIR}/share/wexo)

if(TARGET wexo-bake)
  file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS content/*)
  list(JOIN content_sources "\n" content_list)
  file(CONFIGURE OUTPUT content-sources.txt CONTENT "${content_list}")  # Notices a source that is removed.
  # What the slow steps remember is good only for the code that made it.
  file(GLOB slow_bakers CONFIGURE_DEPENDS tools/bake/*/* tools/bake/Media.cpp src/svgruntime/*)
  add_custom_command(
    OUTPUT bake-cache.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf bake-cache
    COMMAND ${CMAKE_COMMAND} -E touch bake-cache.stamp
    DEPENDS ${slow_bakers})
  add_custom_command(
    OUTPUT content.stamp
    COMMAND wexo-bake --cache bake-cache ${PROJECT_SOURCE_DIR}/content ${WEXO_PACKAGE}
    COMMAND ${CMAKE_COMMAND} -E touch content.stamp
    DEPENDS wexo-bake bake-cache.stamp ${content_sources} ${PROJECT_BINARY_DIR}/content-sources.txt
    COMMENT "Baking content")
  add_custom_target(content ALL DEPENDS content.stamp)
endif()
