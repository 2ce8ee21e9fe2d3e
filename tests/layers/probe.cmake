# cmake -DSOURCE=file.cpp -DINCLUDE=folder -DWORK=folder -DCOMPILER=c++ -DEXPECT=pass|fail
#       -P probe.cmake
# Compiles SOURCE against INCLUDE alone and checks that it compiles (pass) or that the
# compiler finds no such header (fail): a wrong include stops the build at its own line.
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK} -G Ninja
          -DCMAKE_CXX_COMPILER=${COMPILER} -DPROBE_SOURCE=${SOURCE} -DPROBE_INCLUDE=${INCLUDE}
  RESULT_VARIABLE configured OUTPUT_QUIET)
if(configured)
  message(FATAL_ERROR "the probe project did not configure")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(EXPECT STREQUAL "pass" AND failed)
  message(FATAL_ERROR "${SOURCE} should compile against ${INCLUDE}")
endif()
if(EXPECT STREQUAL "fail")
  if(NOT failed)
    message(FATAL_ERROR "${SOURCE} compiled against ${INCLUDE}: the wrong include went through")
  endif()
  if(NOT out MATCHES "platform/sdl/software_target\\.hpp: No such file")
    message(FATAL_ERROR "${SOURCE} failed, but not for the missing header")
  endif()
endif()
