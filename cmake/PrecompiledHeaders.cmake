# Precompiled headers (clang and gcc). Most of a unit's compile is its front end: the standard library,
# GoogleTest and the platform's and the game's widely shared headers, parsed and instantiated
# again by every unit. The suites share one precompiled header per kind, built once per tree:
# the platform's suites the standard library, GoogleTest and the platform's headers; the game's
# suites (those that link the game's model) those and the game's most included headers. Each
# layer's library of the game has its own (game_library_precompiled_headers, below). GoogleMock
# is left out: no suite uses it.
#
# The headers are named as <...>, so the generated header is the same text in every checkout. A
# clang precompiled header records the paths of the headers it holds; built with
# -relocatable-pch it records them relative to its -isysroot, the source root (clang on Linux
# looks for no system header below -isysroot), and a unit resolves them against its own. Through
# ccache, the compile that writes one gets the root in the environment (CCC_OVERRIDE_OPTIONS) as
# well: ccache makes the -isysroot of the command line relative (so the key is the same in every
# checkout), and clang strips only an absolute root. A precompiled header that one checkout put
# in the cache thus reads the headers of the checkout that uses it. These compiles run in
# ccache's depend mode, which takes the headers from the compiler's dependency file: its
# preprocessor-only run cannot follow a relocated header.
#
# ccache rewrites the paths of the command line relative to the source root before it hashes it,
# but not a path behind -Xclang, where CMake's own flags name the generated header by its
# absolute path. The compile that writes a precompiled header finds the generated header through
# its include path instead; a suite's unit reads the precompiled header alone (it holds the
# generated header whole; -include, which ccache does rewrite, would have to come first, before
# the suite's -include of SourcePaths.h), and a library's unit -includes the generated header.
#
# A precompiled header pre-includes its headers into every unit that uses it, so a unit that
# forgot an include still builds: scripts/check-includes compiles units without it
# (CONTRIBUTING.md, "Working fast"), and -DGAME_PRECOMPILED_HEADERS=OFF builds a tree without.
#
# gcc (the ThreadSanitizer tree): a unit names the generated header with -include, and gcc reads
# the .gch beside it instead (it opens none of the headers the .gch holds). ccache runs the
# compiler with the paths of the command line made relative to the build folder, so the .gch it
# writes records its headers by relative paths, the same in every checkout, and a unit resolves
# them in its own; -fpch-preprocess lets ccache's preprocessor run name the .gch, whose contents
# go into the unit's key. None of -isysroot, the -Xclang flags or depend mode apply to gcc. The
# warnings of the project's headers come once, where the .gch is written (a template's, where a
# unit instantiates it). gcc reads a precompiled
# header only before any other code, so a suite's precompiled header holds SourcePaths.h, which
# its units then take from it rather than from an -include of their own.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -emit-pch -Xclang -include -Xclang cmake_pch.hxx -x c++-header)
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -fpch-preprocess -include <PCH_HEADER>)
endif()
# CMake marks the generated header a system header; that would silence the warnings of the
# project's own headers in every unit that gets them through it.
set(CMAKE_PCH_PROLOGUE "")

option(GAME_PRECOMPILED_HEADERS "Precompile the headers that the suites and the game's libraries share (clang, gcc)" ON)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang|GNU")
  set(GAME_PCH_COMPILER ON)
else()
  set(GAME_PCH_COMPILER OFF)
endif()

set(GAME_PCH_STD_HEADERS <algorithm> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <fstream>
  <functional> <map> <memory> <set> <sstream> <string> <unordered_map> <utility> <vector>)
set(GAME_PCH_PLATFORM_HEADERS <gtest/gtest.h>
  <engine/Action.h> <engine/Director.h> <engine/Event.h> <engine/Layer.h> <engine/Log.h>
  <engine/Node.h> <engine/Renderer.h> <engine/Scene.h>
  <zqrender/ZqFileUtils.h> <zqrender/ZqResManager.h> <zqrender/XSprAniData.h>
  <support/ScopedRestore.h> <support/TempDir.h>)
set(GAME_PCH_GAME_HEADERS
  <model/Account/cGlobal.h> <model/Account/cInventory.h> <model/Account/cPlayer.h>
  <model/Data/cDataFileManager.h> <model/Data/RondelItemManager.h>
  <ui/CCZqFont.h> <ui/CCZqMenuItemSprite.h> <ui/CCZqSprite.h>
  <ui/CCZqUILayer.h> <wire/NetProtocol.h>)

# The source root, the base of the paths that a precompiled header records (see above); the
# launcher of the compiles that make or read one.
get_filename_component(GAME_PCH_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(GAME_CCACHE_LAUNCHER AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(GET GAME_CCACHE_LAUNCHER 0 _pch_cmake)
  list(SUBLIST GAME_CCACHE_LAUNCHER 3 -1 _pch_rest)
  set(GAME_PCH_LAUNCHER ${_pch_cmake} -E env CCACHE_DEPEND=1
    "CCC_OVERRIDE_OPTIONS=# +-isysroot${GAME_PCH_ROOT}" ${_pch_rest})
endif()

# Gives the suite `target` (made by game_add_test, compiled with `options`) the precompiled header
# of its kind; the first suite of a kind makes the target that builds it.
function(game_test_precompiled_headers target options)
  if(NOT GAME_PRECOMPILED_HEADERS OR NOT GAME_PCH_COMPILER)
    return()
  endif()
  game_link_closure(${target} _linked)
  if("gamemodel" IN_LIST _linked)
    set(_kind game)
    set(_libs gamecore game_testsupport)
    set(_headers ${GAME_PCH_STD_HEADERS} ${GAME_PCH_PLATFORM_HEADERS} ${GAME_PCH_GAME_HEADERS})
  elseif("engine" IN_LIST _linked AND "zqrender" IN_LIST _linked)
    set(_kind platform)
    set(_libs game_testsupport)
    set(_headers ${GAME_PCH_STD_HEADERS} ${GAME_PCH_PLATFORM_HEADERS})
  else()
    return()
  endif()
  set(_pch game_test_pch_${_kind})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(_source_paths -include ${PROJECT_SOURCE_DIR}/tests/support/SourcePaths.h)
    list(APPEND _headers <support/SourcePaths.h>)
    list(REMOVE_ITEM options ${_source_paths})
    get_target_property(_target_options ${target} COMPILE_OPTIONS)
    list(REMOVE_ITEM _target_options ${_source_paths})
    set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${_target_options})
  endif()
  if(NOT TARGET ${_pch})
    # One empty unit: CMake builds a target's precompiled header with the target's sources.
    set(_unit ${CMAKE_BINARY_DIR}/tests/${_pch}.cpp)
    file(CONFIGURE OUTPUT ${_unit} CONTENT "// Builds the suites' precompiled header.\n")
    add_library(${_pch} OBJECT ${_unit})
    target_link_libraries(${_pch} PRIVATE ${_libs} GTest::gtest game_options)
    target_compile_options(${_pch} PRIVATE ${options})
    target_precompile_headers(${_pch} PRIVATE ${_headers})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${_pch} PRIVATE -isysroot${GAME_PCH_ROOT})
      target_include_directories(${_pch} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${_pch}.dir)
      set_target_properties(${_pch} PROPERTIES PCH_INSTANTIATE_TEMPLATES ON)
      target_compile_options(${_pch} PRIVATE "SHELL:-Xclang -relocatable-pch" "SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${_pch})
  # On the command line as well, for a compile without the launcher (and for tools that read
  # compile_commands.json); ccache makes it relative, which serves a unit that reads the header.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -isysroot${GAME_PCH_ROOT})
  endif()
  if(GAME_PCH_LAUNCHER)
    set_target_properties(${_pch} ${target} PROPERTIES CXX_COMPILER_LAUNCHER "${GAME_PCH_LAUNCHER}")
  endif()
endfunction()

# The game's libraries: each precompiles the standard library and the platform's and the game's
# headers that most of its units include, from its own layer and those below it only (a unit
# never gets a header of a higher layer that it does not include). A unit names the generated
# header with -include, which reads the precompiled header when it is built and the header
# itself when not (a tool reading compile_commands.json, such as clang-tidy, before a build).
set(GAME_PCH_WIRE_HEADERS ${GAME_PCH_STD_HEADERS}
  <engine/Director.h> <engine/Event.h> <engine/Log.h> <engine/Node.h> <engine/Types.h>)
set(GAME_PCH_UI_HEADERS ${GAME_PCH_WIRE_HEADERS}
  <engine/Action.h> <engine/Layer.h> <engine/Renderer.h> <engine/Scene.h>
  <zqrender/ZqFileUtils.h> <zqrender/ZqResManager.h> <zqrender/XSprAniData.h> <zqrender/ZqThread.h>
  <ui/CCZqNode.h> <ui/CCZqUILayer.h> <ui/CCZqFont.h>
  <ui/CCZqSprite.h> <ui/CCZqPopupEx.h>)
set(GAME_PCH_MODEL_HEADERS ${GAME_PCH_UI_HEADERS}
  <model/Account/cGlobal.h> <model/Data/cDataFileManager.h> <model/Data/RondelItemManager.h>)

# game_library_precompiled_headers(<library> WIRE|UI|MODEL): the library precompiles that list.
# Called from the folder that makes the library; sets that folder's form of the flag that reads it.
function(game_library_precompiled_headers target kind)
  if(NOT GAME_PRECOMPILED_HEADERS OR NOT GAME_PCH_COMPILER)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${GAME_PCH_${kind}_HEADERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
  set_target_properties(${target} PROPERTIES PCH_INSTANTIATE_TEMPLATES ON)
  # -relocatable-pch and -fno-pch-timestamp act only where the precompiled header is written.
  target_compile_options(${target} PRIVATE -isysroot${GAME_PCH_ROOT}
    "SHELL:-Xclang -relocatable-pch" "SHELL:-Xclang -fno-pch-timestamp")
  if(GAME_PCH_LAUNCHER)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${GAME_PCH_LAUNCHER}")
  endif()
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER> PARENT_SCOPE)
endfunction()
