if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Wexo needs clang 19 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} "
                      "(g++ 12 frees the temporaries of a co_await twice). Run scripts/play, or cmake --preset dev.")
endif()

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Flags are given per module, and in full, so that each precompiled header can be made with the very same ones.
set(CMAKE_CXX_FLAGS_DEBUG "")
set(CMAKE_CXX_FLAGS_RELEASE "")
set(WEXO_FLAGS -std=c++20 -g1 -fPIE -pthread -ffp-contract=off -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_EXPLICIT_CTOR
               -DFMT_SHARED)
set(WEXO_WARNINGS -Wall -Wextra -Werror -Wno-invalid-offsetof -Wno-missing-field-initializers)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(WEXO_PLAIN_LEVEL -O2)
  set(WEXO_HOT_LEVEL -O2)
else()
  set(WEXO_PLAIN_LEVEL -O0)
  set(WEXO_HOT_LEVEL -O2)
endif()
if(WEXO_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  list(APPEND WEXO_FLAGS ${sanitizers} -fno-omit-frame-pointer)
  add_link_options(${sanitizers})
  set(WEXO_HOT_LEVEL -O1)
endif()
if(WEXO_FUZZ)
  list(APPEND WEXO_FLAGS -fsanitize=fuzzer-no-link)
  add_link_options(-fsanitize=fuzzer-no-link)
endif()
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

# With paths made relative, all checkouts share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -fdebug-compilation-dir=.)

# Precompiles `header` (system headers only) in the user's cache folder, where every checkout finds the same file.
function(wexo_precompiled_header result header level)
  set(source ${PROJECT_SOURCE_DIR}/cmake/${header})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${PROJECT_SOURCE_DIR}/cmake/System.h text)
  if(NOT header STREQUAL "System.h")
    file(READ ${source} more)
    string(APPEND text "${more}")
  endif()
  string(MD5 key "${text} ${WEXO_FLAGS} ${level} ${CMAKE_CXX_COMPILER_VERSION} ${WEXO_PACKAGE_VERSIONS}")
  set(folder ${WEXO_CACHE}/${key})
  file(MAKE_DIRECTORY ${folder})
  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${folder}/system.pch)
    file(WRITE ${folder}/system.h "${text}")
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} ${WEXO_FLAGS} ${level} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
              -x c++-header ${folder}/system.h -o ${folder}/system.pch
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${result} ${folder}/system.pch PARENT_SCOPE)
endfunction()

if(DEFINED ENV{XDG_CACHE_HOME})
  set(WEXO_CACHE $ENV{XDG_CACHE_HOME}/wexo-build)
elseif(DEFINED ENV{HOME})
  set(WEXO_CACHE $ENV{HOME}/.cache/wexo-build)
else()
  set(WEXO_CACHE ${PROJECT_BINARY_DIR}/precompiled)
endif()
execute_process(
  COMMAND dpkg-query --show clang-19 libc6-dev linux-libc-dev libstdc++-12-dev libglm-dev libfmt-dev libgtest-dev
  OUTPUT_VARIABLE WEXO_PACKAGE_VERSIONS ERROR_QUIET)
