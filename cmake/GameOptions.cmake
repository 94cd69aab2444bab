# The libraries of the game, the platform stand-ins and the test peers are static in the release
# tree (one self-contained app) and shared in the test trees (GAME_SHARED_LIBS): there each of
# the many suite executables links the libraries instead of holding a copy of every layer, which
# took a sanitizer tree's executables to 250 MB each.
if(GAME_SHARED_LIBS)
  set(GAME_LIBRARY_TYPE SHARED)
else()
  set(GAME_LIBRARY_TYPE STATIC)
endif()

# Compile settings shared by every target of the project.
add_library(game_options INTERFACE)
target_compile_options(game_options INTERFACE -Wall -Wextra)
# The ci and opt trees (GAME_WERROR) build warning-free and stay so: any warning of the project's own code
# fails its build. The generated tolua++ glue builds with -w and third-party headers are system
# headers, so neither can fail it.
if(GAME_WERROR)
  target_compile_options(game_options INTERFACE -Werror)
endif()
# A pointer, reference or view that outlives the object it points into is an error, not a
# warning: a range-for over an initializer_list of a ?: of temporaries, a string_view or c_str()
# of a temporary string, a reference to a local returned. Each compiler gets those of its flags
# that it accepts (gcc 12 has no -Wdangling-reference; gcc 13 does). gcc's dangling-pointer check
# follows the optimised flow, so it runs where code builds at -O1 or more (the release tree, the
# ThreadSanitizer tree's libraries); clang's checks are its front end's and run in every tree. The
# generated tolua++ glue builds with -w and third-party headers are system headers: neither is
# checked.
include(CheckCXXCompilerFlag)
set(GAME_LIFETIME_ERRORS "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(_lifetime_flags return-local-addr dangling-pointer=2 dangling-reference)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(_lifetime_flags dangling dangling-field dangling-gsl dangling-initializer-list return-stack-address)
endif()
foreach(_flag ${_lifetime_flags})
  string(MAKE_C_IDENTIFIER "GAME_HAS_W_${_flag}" _var)
  check_cxx_compiler_flag(-Werror=${_flag} ${_var})
  if(${_var})
    list(APPEND GAME_LIFETIME_ERRORS -Werror=${_flag})
  endif()
endforeach()
target_compile_options(game_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:${GAME_LIFETIME_ERRORS}>)
if(GAME_DEVELOPER_BUILD)
  target_compile_definitions(game_options INTERFACE GAME_DEVELOPER_BUILD=1)
endif()
# Debug info dominates the size of the objects and the executables; compressed (objects and
# links alike) it takes a quarter of the disk.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  target_compile_options(game_options INTERFACE -gz=zlib)
  target_link_options(game_options INTERFACE -Wl,--compress-debug-sections=zlib)
endif()
if(GAME_SANITIZE AND GAME_SANITIZE_THREAD)
  message(FATAL_ERROR "AddressSanitizer and ThreadSanitizer cannot share one build")
endif()
if(GAME_FUZZ AND NOT (GAME_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang"))
  message(FATAL_ERROR "GAME_FUZZ needs clang and GAME_SANITIZE (libFuzzer runs under ASan and UBSan)")
endif()
# The sanitizer trees build at -O1 (AddressSanitizer's advice: fast to compile, readable
# reports) with line tables for debug info (-g1: every sanitizer report and backtrace keeps its
# files, lines and inlined frames; full -g made a test unit half as costly again). The suites'
# own code (game_add_test) builds lower: their units are most of the build and their code runs
# little. With gcc they build at -Og, which keeps the flow analysis that its uninitialised-use
# warnings need; clang gives those warnings from its front end, so with clang they build at -O0,
# about a third cheaper. With clang the screens, the toolkit, the wire, the network client and
# the shell (GAME_CORE_O0_TARGETS, nine tenths of the core's units; game_options gives them -O0
# by target name) build at -O0 as well: a fifth less compiling, for a tenth more test time and
# test executables that link a half longer, less in all. The platform stand-ins (engine, render
# library, skeleton: what every drawn frame and walked node runs) and the model's tables (where
# the fuzz targets spend their inputs) stay at -O1: at -O0 they made the drawing suites two to
# five times slower and a fuzz target try a quarter of the inputs in its bounded run. gcc's
# ThreadSanitizer tree keeps the core at -O1: -O0 or -Og saved it a twentieth at most. The dev
# preset keeps full debug info for the debugger; the release tree keeps its own level.
set(GAME_TEST_COMPILE_OPTIONS "")
set(GAME_CORE_O0_TARGETS gameshell gameui gamewire gameclient gamescreens)
if((GAME_SANITIZE OR GAME_SANITIZE_THREAD) AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  foreach(lang C CXX)
    string(REPLACE "-O2" "-O1" CMAKE_${lang}_FLAGS_RELWITHDEBINFO "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
    string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_${lang}_FLAGS_RELWITHDEBINFO
      "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
  endforeach()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(GAME_TEST_COMPILE_OPTIONS -O0)
    set(_o0_targets "")
    foreach(_t ${GAME_CORE_O0_TARGETS})
      list(APPEND _o0_targets "$<STREQUAL:$<TARGET_PROPERTY:NAME>,${_t}>")
    endforeach()
    string(REPLACE ";" "," _o0_targets "${_o0_targets}")
    target_compile_options(game_options INTERFACE "$<$<OR:${_o0_targets}>:-O0>")
  else()
    set(GAME_TEST_COMPILE_OPTIONS -Og)
  endif()
endif()
# mold links the large test executables several times faster than the default linker.
find_program(GAME_MOLD mold)
if(GAME_MOLD AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_link_options(game_options INTERFACE -fuse-ld=mold)
endif()
if(GAME_SANITIZE)
  target_compile_options(game_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(game_options INTERFACE -fsanitize=address,undefined)
  # clang's UBSan leaves rapidjson's headers alone (fuzz/ubsan-ignore.txt says why). The list is
  # named relative to the build folder, where every compile runs, so the command line, and with
  # it the cache key, is the same in every checkout.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    file(RELATIVE_PATH _ubsan_ignore ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}/fuzz/ubsan-ignore.txt)
    target_compile_options(game_options INTERFACE -fsanitize-ignorelist=${_ubsan_ignore})
  endif()
endif()
if(GAME_SANITIZE_THREAD)
  target_compile_options(game_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(game_options INTERFACE -fsanitize=thread)
endif()

# The tree of scripts/unreached: every function keeps a section of its own and none is inlined
# into its caller, so that the app's link drops exactly the functions nothing reaches (the flags
# come after the build type's, so -O0 wins over its level).
if(GAME_UNREACHED)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR GAME_SHARED_LIBS OR GAME_SANITIZE OR GAME_SANITIZE_THREAD)
    message(FATAL_ERROR "GAME_UNREACHED needs gcc, static libraries and no sanitizer")
  endif()
  target_compile_options(game_options INTERFACE -O0 -fno-inline -ffunction-sections)
endif()

include(PrecompiledHeaders)

# Sources of a folder, recursively; new files are picked up on the next build.
function(game_collect_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

set(GAME_TEST_SHARD_SIZE 20 CACHE STRING "Tests per ctest shard of a suite")
set(GAME_ONE_PROCESS_PER_TEST app_tests)

# What marks a test source whose tests start threads (or run while the GL driver's threads
# draw): the thread-starting parts of the game and the platform, the picture and content peers'
# servers, the headless GL surface, and the standard library's threads. A source matches when
# its own text or a header of its folder that it includes does.
set(GAME_TEST_THREAD_MARKERS "CUrlImage|cAsyncThreadManager|cPreLoadManager\\.h|DrawingSurface|<thread>|<future>|std::thread|std::async|picturepeer|contentpeer|ZqThread")

# A GoogleTest executable built from the .cpp files of the calling folder; its subfolders
# are suites of their own.
#   game_add_test(NAME <name> LIBS <libs...> [ENV <VAR=value>...] [COST <n>] [SHARDS <n>]
#                 [THREADED_SUBSET [THREADED <files...>] [UNTHREADED <files...>]])
# SHARDS: the count of shards, for a suite of a few long parametrised tests (the count of TEST
# lines does not tell their number).
# COST: the ctest COST of each shard, for a suite whose shards are among the longest of the
# tree: ctest starts them early in a run without timings of its own, so it does not end on them.
# THREADED_SUBSET: in the ThreadSanitizer tree (GAME_SANITIZE_THREAD) the suite builds only its
# sources whose tests start threads: those that match GAME_TEST_THREAD_MARKERS and those named
# by THREADED (tests that start threads through code the markers do not name), less those named
# by UNTHREADED (a source that matches a marker but whose tests start no thread of the game or
# the platform: they only draw, on the GL driver's threads). A large suite whose threads are in a
# few of its files says so, and the ThreadSanitizer tree compiles only those; every other tree
# builds the whole suite.
function(game_add_test)
  cmake_parse_arguments(T "THREADED_SUBSET" "NAME;COST;SHARDS" "LIBS;ENV;THREADED;UNTHREADED" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(T_THREADED_SUBSET AND GAME_SANITIZE_THREAD)
    set(_markers "${GAME_TEST_THREAD_MARKERS}")
    file(GLOB _headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(_h ${_headers})
      file(STRINGS ${_h} _hits REGEX "${GAME_TEST_THREAD_MARKERS}")
      if(_hits)
        get_filename_component(_hname ${_h} NAME)
        string(REPLACE "." "\\." _hname ${_hname})
        string(APPEND _markers "|\"${_hname}\"")
      endif()
    endforeach()
    set(_threaded "")
    foreach(_src ${_srcs})
      get_filename_component(_name ${_src} NAME)
      file(STRINGS ${_src} _hits REGEX "${_markers}")
      if((_hits OR _name IN_LIST T_THREADED) AND NOT _name IN_LIST T_UNTHREADED)
        list(APPEND _threaded ${_src})
      endif()
    endforeach()
    set(_srcs ${_threaded})
  endif()
  add_executable(${T_NAME} ${_srcs})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} game_testsupport GTest::gtest GTest::gmock game_options)
  # The fixture paths come from the test support library (support/SourcePaths.h), not from a
  # definition, so that the suite's objects are the same in every checkout.
  target_compile_options(${T_NAME} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/SourcePaths.h
    ${GAME_TEST_COMPILE_OPTIONS})
  game_test_precompiled_headers(${T_NAME}
    "-include;${PROJECT_SOURCE_DIR}/tests/support/SourcePaths.h;${GAME_TEST_COMPILE_OPTIONS}")
  # The suite runs as shards of about GAME_TEST_SHARD_SIZE tests (GoogleTest's own sharding: a
  # shard runs every test whose index modulo the shard count is its own), not as one process per
  # test: a sanitizer executable's start-up and the suite's static set-up cost more than most of
  # its tests. A failing shard's output names the failing tests; to run one test alone:
  #   build/ci/<folder>/<suite> --gtest_filter=Group.Name
  # The count of shards follows the TEST lines of the sources when CMake last ran; every test
  # runs whatever the count. The suite's name is its shards' label, so a preset can run chosen
  # suites (ctest -L).
  # A suite whose tests need a process of their own each (the app's boot runs start the whole
  # application) keeps one ctest entry per test. Its limit is a hang guard only: the whole main
  # run under the sanitizers takes about five minutes on a loaded machine.
  if(T_NAME IN_LIST GAME_ONE_PROCESS_PER_TEST)
    gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900 LABELS ${T_NAME}
      ENVIRONMENT "${T_ENV}")
    return()
  endif()
  set(_tests 0)
  foreach(_src ${_srcs})
    file(STRINGS ${_src} _lines REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[ \t]*\\(")
    list(LENGTH _lines _n)
    math(EXPR _tests "${_tests} + ${_n}")
  endforeach()
  math(EXPR _shards "(${_tests} + ${GAME_TEST_SHARD_SIZE} - 1) / ${GAME_TEST_SHARD_SIZE}")
  if(T_SHARDS)
    set(_shards ${T_SHARDS})
  endif()
  if(_shards LESS 1)
    set(_shards 1)
  endif()
  math(EXPR _last "${_shards} - 1")
  foreach(_i RANGE ${_last})
    add_test(NAME ${T_NAME}.${_i} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME}.${_i} PROPERTIES TIMEOUT 300 LABELS ${T_NAME}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${_i}")
    if(T_ENV)
      set_property(TEST ${T_NAME}.${_i} APPEND PROPERTY ENVIRONMENT "${T_ENV}")
    endif()
    if(T_COST)
      set_tests_properties(${T_NAME}.${_i} PROPERTIES COST ${T_COST})
    endif()
  endforeach()
endfunction()
