# Tests against a real X server: Xorg with the dummy video driver, started for
# the test on a display number of its own and stopped by process id after it,
# also when the test fails. See tests/support/README.md.
#
# lumenvale_add_x_test(NAME <name> COMMAND <command> [args...]
#                      [OUTPUTS <spec>... | DESK <desk.json>]
#                      [SERVER_ARGS <arg>...] [XVFB] [PRIVATE_DISPLAY]
#                      [ENVIRONMENT <VAR=value>...] [TIMEOUT <seconds>])
#
# COMMAND runs with DISPLAY naming the server and the project's test
# environment (plus ENVIRONMENT). A first word that is a target is taken as
# that target's file.
#
# OUTPUTS switches on outputs (DUMMY0 to DUMMY15) and turns off the rest:
# "DUMMY1", "DUMMY1:2560x1440", "DUMMY1:2560x1440+1920+0",
# "DUMMY2:same-as:DUMMY1". DESK does the same from a desk file (relative:
# sim/desks/): one output per monitor's "output", with its optional "mode"
# ("2560x1440", default 1920x1080) and "position" ([x, y]; default: right of
# the monitors before it); a monitor with "sameAs": "<other monitor's name>"
# mirrors that monitor. Without either the server keeps DUMMY0 at 2048x1536.
#
# By default the server is started by a fixture test <name>.x-start and
# stopped by <name>.x-stop. PRIVATE_DISPLAY runs the test instead in mount,
# network and process namespaces of its own with its server on ":0" (for code
# that opens ":0.0" itself, or runs with DISPLAY unset); the test is skipped
# when namespaces cannot be made (not root). XVFB starts Xvfb (one output, no
# XF86VidMode) in place of Xorg; no outputs may be given with it.
cmake_path(SET _lumenvale_root NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/..")
set(LUMENVALE_X_TEST_SERVER "${_lumenvale_root}/tests/support/x-server/x-test-server"
    CACHE INTERNAL "")
set(LUMENVALE_DESKS_DIR "${_lumenvale_root}/sim/desks" CACHE INTERNAL "")

# Output specs of the x-test-server script from a desk file's monitors.
function(_lumenvale_x_outputs_from_desk desk out_var)
  cmake_path(ABSOLUTE_PATH desk BASE_DIRECTORY "${LUMENVALE_DESKS_DIR}" NORMALIZE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${desk}")
  file(READ "${desk}" _json)
  string(JSON _count ERROR_VARIABLE _error LENGTH "${_json}" monitors)
  if(_error)
    message(FATAL_ERROR "${desk}: no monitors (${_error})")
  endif()
  set(_plain)
  set(_mirrors)
  if(_count GREATER 0)
    math(EXPR _last "${_count} - 1")
    foreach(_i RANGE ${_last})
      string(JSON _output ERROR_VARIABLE _error GET "${_json}" monitors ${_i} output)
      if(_error)
        continue()
      endif()
      string(JSON _name ERROR_VARIABLE _error GET "${_json}" monitors ${_i} name)
      set(_output_of_${_name} "${_output}")
      string(JSON _same ERROR_VARIABLE _error GET "${_json}" monitors ${_i} sameAs)
      if(NOT _error)
        list(APPEND _mirrors "${_output}|${_same}")
        continue()
      endif()
      string(JSON _mode ERROR_VARIABLE _error GET "${_json}" monitors ${_i} mode)
      if(_error)
        set(_mode 1920x1080)
      endif()
      string(JSON _x ERROR_VARIABLE _error GET "${_json}" monitors ${_i} position 0)
      if(NOT _error)
        string(JSON _y GET "${_json}" monitors ${_i} position 1)
        list(APPEND _plain "${_output}:${_mode}+${_x}+${_y}")
      else()
        list(APPEND _plain "${_output}:${_mode}")
      endif()
    endforeach()
  endif()
  foreach(_mirror IN LISTS _mirrors)
    string(REPLACE "|" ";" _pair "${_mirror}")
    list(GET _pair 0 _output)
    list(GET _pair 1 _same)
    if(NOT DEFINED _output_of_${_same})
      message(FATAL_ERROR "${desk}: \"sameAs\": \"${_same}\" names no monitor with an output")
    endif()
    list(APPEND _plain "${_output}:same-as:${_output_of_${_same}}")
  endforeach()
  set(${out_var} "${_plain}" PARENT_SCOPE)
endfunction()

function(lumenvale_add_x_test)
  cmake_parse_arguments(ARG "PRIVATE_DISPLAY;XVFB" "NAME;DESK;TIMEOUT"
                        "COMMAND;OUTPUTS;SERVER_ARGS;ENVIRONMENT" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_COMMAND)
    message(FATAL_ERROR "lumenvale_add_x_test needs NAME and COMMAND")
  endif()
  if(ARG_DESK AND ARG_OUTPUTS)
    message(FATAL_ERROR "lumenvale_add_x_test: give OUTPUTS or DESK, not both")
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()

  set(_outputs ${ARG_OUTPUTS})
  if(ARG_DESK)
    _lumenvale_x_outputs_from_desk("${ARG_DESK}" _outputs)
  endif()
  set(_server)
  if(ARG_XVFB)
    list(APPEND _server --xvfb)
  endif()
  foreach(_arg IN LISTS ARG_SERVER_ARGS)
    list(APPEND _server --server-arg "${_arg}")
  endforeach()
  list(APPEND _server ${_outputs})

  set(_command ${ARG_COMMAND})
  list(GET _command 0 _first)
  if(TARGET "${_first}")
    list(REMOVE_AT _command 0)
    list(PREPEND _command "$<TARGET_FILE:${_first}>")
  endif()

  if(ARG_PRIVATE_DISPLAY)
    add_test(NAME ${ARG_NAME}
      COMMAND ${LUMENVALE_X_TEST_SERVER} private ${_server} -- ${_command})
    set_tests_properties(${ARG_NAME} PROPERTIES SKIP_RETURN_CODE 77)
  else()
    set(_state "${CMAKE_CURRENT_BINARY_DIR}/x-server/${ARG_NAME}")
    add_test(NAME ${ARG_NAME}.x-start
      COMMAND ${LUMENVALE_X_TEST_SERVER} start "${_state}" ${_server})
    add_test(NAME ${ARG_NAME}.x-stop
      COMMAND ${LUMENVALE_X_TEST_SERVER} stop "${_state}")
    set_tests_properties(${ARG_NAME}.x-start PROPERTIES
      FIXTURES_SETUP ${ARG_NAME}.x TIMEOUT 60)
    set_tests_properties(${ARG_NAME}.x-stop PROPERTIES
      FIXTURES_CLEANUP ${ARG_NAME}.x TIMEOUT 60)
    add_test(NAME ${ARG_NAME}
      COMMAND ${LUMENVALE_X_TEST_SERVER} run "${_state}" -- ${_command})
    set_property(TEST ${ARG_NAME} APPEND PROPERTY FIXTURES_REQUIRED ${ARG_NAME}.x)
  endif()
  set_tests_properties(${ARG_NAME} PROPERTIES
    ENVIRONMENT "${LUMENVALE_TEST_ENVIRONMENT};${ARG_ENVIRONMENT}"
    TIMEOUT ${ARG_TIMEOUT})
endfunction()
