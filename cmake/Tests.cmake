include(GoogleTest)

# tests/<folder> becomes the program <folder>-tests, whose tests carry the folder's name as their label.
# The support of every test, and the small game world and the test bodies that only the game's tests need.
wexo_module(tests-support tests/support TESTS LIBRARIES test-libraries EXCLUDE tests/support/TestWorld.cpp)
add_library(tests-world OBJECT tests/support/TestWorld.cpp tests/characters/Bodies.cpp)
target_link_libraries(tests-world PRIVATE test-libraries)
wexo_compile(tests-world Testing.h -O0)
wexo_subfolders(folders tests)
list(REMOVE_ITEM folders support fuzz)
foreach(folder IN LISTS folders)
  wexo_module(tests-${folder} tests/${folder} TESTS LIBRARIES test-libraries EXCLUDE tests/characters/Bodies.cpp)
  add_executable(${folder}-tests)
  target_link_libraries(${folder}-tests PRIVATE tests-${folder} tests-support)
  if(folder STREQUAL "engine")
    target_link_libraries(${folder}-tests PRIVATE ${engine})
  else()
    target_link_libraries(${folder}-tests PRIVATE ${game} tests-world tools-bake tools-drive tools-preview)
  endif()
  gtest_discover_tests(${folder}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS ${folder})
endforeach()

# A routine that would outlive what it refers to must not compile. Each kind is compiled on its own, beside
# the sound kinds, which must.
set(misuse_source ${PROJECT_SOURCE_DIR}/tests/engine/core/RoutineMisuse.cc)
set(misuse_compile ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -Werror -I${PROJECT_SOURCE_DIR}/src ${misuse_source})
add_test(NAME Routines.SoundKindsCompile COMMAND ${misuse_compile})
set_tests_properties(Routines.SoundKindsCompile PROPERTIES LABELS engine)
foreach(misuse ReferenceParameter ViewParameter PointerParameter CapturingLambda MethodOfAPlainClass)
  add_test(NAME Routines.${misuse}DoesNotCompile COMMAND ${misuse_compile} -DMISUSE_${misuse})
  set_tests_properties(Routines.${misuse}DoesNotCompile PROPERTIES LABELS engine
                       PASS_REGULAR_EXPRESSION "A routine outlives its call")
endforeach()

# Each script in tests/play is a test. Its pictures and dumps go to shots/ in the build folder.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play)
foreach(script IN LISTS scripts)
  cmake_path(GET script STEM name)
  # The testers' scripts, named qa_*, play the game started with the testers' tools.
  set(testers "")
  if(name MATCHES "^qa_")
    set(testers --qa)
  endif()
  if(name STREQUAL "every_touch_answers")
    # Every location is visited, which takes long under the sanitizers: eight runs share them.
    foreach(share 1 2 3 4 5 6 7 8)
      add_test(NAME Play.${name}_${share} COMMAND wexo-drive --share ${share}/8 ${script}
               WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
      set_tests_properties(Play.${name}_${share} PROPERTIES LABELS play)
    endforeach()
    continue()
  endif()
  add_test(NAME Play.${name} COMMAND wexo-drive ${testers} ${script} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
  set_tests_properties(Play.${name} PROPERTIES LABELS play)
  if(name MATCHES "^every_screen")
    # A picture of every place, each at several sizes: a long run under the sanitizers, that a busy machine stretches.
    set_tests_properties(Play.${name} PROPERTIES TIMEOUT 1200)
  endif()
endforeach()
# A picture that must come back after a restart, to the pixel.
add_test(NAME Play.workshop_paint_restored
         COMMAND ${CMAKE_COMMAND} -E compare_files workshop_paint_before.png workshop_paint_after.png
         WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
set_tests_properties(Play.workshop_paint_restored PROPERTIES LABELS play DEPENDS Play.workshop_paint)

wexo_module(benchmarks bench LIBRARIES bench-libraries)
wexo_program(wexo-bench bench/main.cpp ${game} tools-bake tools-drive tools-preview benchmarks bench-libraries)
target_sources(wexo-bench PRIVATE tests/support/FakeDisk.cpp tests/support/TestEnds.cpp tests/support/TestWorld.cpp)

# With WEXO_FUZZ, each folder of tests/fuzz/corpus has a program: see scripts/fuzz.
if(WEXO_FUZZ)
  foreach(reader location legacy metadata avatar gift preferences settings commit servercache district)
    wexo_program(fuzz-${reader} tests/fuzz/main.cpp ${game})
    target_sources(fuzz-${reader} PRIVATE tests/support/FakeDisk.cpp tests/support/TestEnds.cpp tests/support/TestWorld.cpp)
    target_compile_definitions(fuzz-${reader} PRIVATE WEXO_FUZZED_READER="${reader}")
    target_link_options(fuzz-${reader} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()

# The driver's tests run the program itself.
if(TARGET drive-tests)
  add_dependencies(drive-tests wexo-drive)
endif()
# So does the test of the corpus of old saves.
if(TARGET persistence-tests)
  add_dependencies(persistence-tests wexo-drive)
endif()
