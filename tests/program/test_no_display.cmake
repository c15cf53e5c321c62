# The program started where there is no display, as from a text console or over ssh without X
# forwarding: one line on stderr that says so, exit status 1 (not Qt's abort), nothing on stdout.
#   cmake -DPROGRAM=<brisvane> -P test_no_display.cmake
foreach(variable DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM)
  unset(ENV{${variable}})
endforeach()
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
                TIMEOUT 20)
if(NOT status STREQUAL "1")
  message(SEND_ERROR "exit status '${status}', expected 1")
endif()
if(NOT err MATCHES "^brisvane: no display[^\n]*DISPLAY[^\n]*\n$")
  message(SEND_ERROR "stderr is not the one line about the missing display: '${err}'")
endif()
if(NOT out STREQUAL "")
  message(SEND_ERROR "stdout: '${out}'")
endif()
