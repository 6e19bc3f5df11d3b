# Fails when a source of the core includes a Qt header: the core must build
# and run without Qt.
file(GLOB_RECURSE sources "${CORE_DIR}/*.h" "${CORE_DIR}/*.cpp")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
  if(includes)
    message(FATAL_ERROR "${source} includes Qt: ${includes}")
  endif()
endforeach()
message(STATUS "1 passed, 0 failed: no Qt header in the core")
