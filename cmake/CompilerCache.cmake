# Fresh clones rebuild everything; a compiler cache makes repeated builds cheap. Paths below the
# source root are hashed relative to it and the build folder is left out of the hash, so every
# clone and work tree of the project shares one cache (sized to hold the test, thread-sanitizer
# and fuzz trees). Included by the project and by the fuzz tree (fuzz/), which share the root.
find_program(GAME_CCACHE ccache)
if(GAME_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  get_filename_component(_game_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
  set(GAME_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${_game_root} CCACHE_NOHASHDIR=1
      CCACHE_MAXSIZE=40G CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${GAME_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${GAME_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${GAME_CCACHE_LAUNCHER})
endif()
