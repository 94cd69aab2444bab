# Read by ctest after the discovered tests of app_tests: the boot runs play the whole application
# and are the longest tests of the tree, so they start first (before the fuzz runs' COST 1000)
# and no core waits on them at the end of a run that has no timings of its own yet.
foreach(_test IN LISTS app_tests_TESTS)
  if(_test MATCHES "^BootRun\\." OR _test MATCHES "BrokenConnection")
    set_tests_properties(${_test} PROPERTIES COST 2000)
  endif()
endforeach()
