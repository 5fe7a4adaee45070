# Helpers that keep every folder's build description to a line or two.

# dragon_library(<target> DIRS <dir>... [DEPS <lib>...])
# A static library of every .cpp in the given folders (not recursive).
function(dragon_library target)
  cmake_parse_arguments(L "" "" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB dir_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  add_library(${target} STATIC ${srcs} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${L_DEPS})
endfunction()

# dragon_test(<name> LIBS <lib>...)
# One GoogleTest executable from every .cpp of the calling folder; its cases are
# discovered at test time so that ctest runs them in parallel.
function(dragon_test name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # Discovery flattens lists in PROPERTIES, so each variable goes in a property of its own.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "DRAGON_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "DRAGON_CONTENT_DIR=set:${DRAGON_CONTENT_DIR}")
endfunction()

# dragon_bench(<name> LIBS <lib>...)
# One Google Benchmark executable from every .cpp of the calling folder, plus a
# short smoke run in ctest so a broken benchmark is noticed.
function(dragon_bench name)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  if(DRAGON_BUILD_TESTS)
    add_test(NAME ${name}.smoke COMMAND ${name} --benchmark_min_time=0.001)
    set_tests_properties(${name}.smoke PROPERTIES LABELS bench
      ENVIRONMENT "DRAGON_SOURCE_DIR=${PROJECT_SOURCE_DIR};DRAGON_CONTENT_DIR=${DRAGON_CONTENT_DIR}")
  endif()
endfunction()

# dragon_fuzz(<name> LIBS <lib>...)
# A libFuzzer target from every .cpp of the calling folder; scripts/run-fuzz.sh
# runs each one for a bounded time over its corpus folder (corpus/ beside it).
function(dragon_fuzz name)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  set_property(GLOBAL APPEND PROPERTY DRAGON_FUZZ_TARGETS "${name}=${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# Every sub-folder of <dir> that holds a CMakeLists.txt, added in sorted order.
function(dragon_add_subfolders dir)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list IN LISTS lists)
    get_filename_component(sub ${list} DIRECTORY)
    add_subdirectory(${sub})
  endforeach()
endfunction()
