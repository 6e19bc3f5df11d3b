# Runs the help pages' picture program (PROGRAM) into OUT_DIR and checks that
# it draws exactly the pictures of HELP_DIR/kepek: none of the pages' pictures
# is left to be drawn by hand, and none it draws is left unshown.
# Run: cmake -DPROGRAM=<file> -DHELP_DIR=<folder> -DOUT_DIR=<folder> -P help_pictures.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM HELP_DIR OUT_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "${variable} is not given")
  endif()
endforeach()

# Settings of an earlier run (XDG_CONFIG_HOME may lie in OUT_DIR) go too.
file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}/kepek")
execute_process(COMMAND "${PROGRAM}" "${OUT_DIR}/kepek" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the picture program failed (${result}):\n${errors}")
endif()

file(GLOB drawn RELATIVE "${OUT_DIR}/kepek" "${OUT_DIR}/kepek/*.png")
file(GLOB kept RELATIVE "${HELP_DIR}/kepek" "${HELP_DIR}/kepek/*.png")
set(failed 0)
foreach(picture IN LISTS kept)
  if(NOT picture IN_LIST drawn)
    message("FAILED: ${picture} is not drawn by the picture program")
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()
foreach(picture IN LISTS drawn)
  if(NOT picture IN_LIST kept)
    message("FAILED: ${picture} is drawn but not in ${HELP_DIR}/kepek")
    math(EXPR failed "${failed} + 1")
  endif()
endforeach()
list(LENGTH drawn count)
message(STATUS "${count} pictures drawn, ${failed} differences")
if(failed GREATER 0)
  message(FATAL_ERROR "the help pictures and the picture program differ")
endif()
