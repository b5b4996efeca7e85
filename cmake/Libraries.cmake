find_package(PkgConfig REQUIRED)

# Names a group of libraries: pkg-config modules, then those that have none.
function(wexo_libraries name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PACKAGES;PLAIN")
  pkg_check_modules(${name} REQUIRED QUIET ${arg_PACKAGES})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(${name} INTERFACE ${${name}_LINK_LIBRARIES} ${arg_PLAIN})
endfunction()

wexo_libraries(engine-libraries
  PACKAGES fmt zlib libcrypto sdl2 egl glesv2 freetype2 harfbuzz fribidi icu-uc fontconfig libcurl stb
           libavcodec libavformat libavutil libswscale libswresample
  PLAIN simdjson)
wexo_libraries(vector-libraries PACKAGES glu polyclipping zlib)
wexo_libraries(bake-libraries
  PACKAGES yaml-cpp pugixml polyclipping zlib stb libavcodec libavformat libavutil libswscale libswresample)
if(WEXO_TESTS)
  wexo_libraries(test-libraries PACKAGES gmock cpp-httplib libssl libcrypto)
  list(FILTER test-libraries_CFLAGS_OTHER INCLUDE REGEX CPPHTTPLIB)
  target_compile_options(test-libraries INTERFACE ${test-libraries_CFLAGS_OTHER})
  wexo_libraries(bench-libraries PACKAGES benchmark)
endif()
