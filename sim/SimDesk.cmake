# simdesk_add_test(NAME <name> DESK <desk.json> COMMAND <command> [args...]
#                  [ENVIRONMENT <VAR=value>...] [LOG <file>] [KEEP_STATE]
#                  [X_SERVER [PRIVATE_DISPLAY]])
#
# Registers a CTest test that runs COMMAND under the preloaded stand-in
# (sim/simdesk-run), so the program sees the desk's simulated monitors. Each
# test keeps its monitors' state in its own folder, emptied before every run
# unless KEEP_STATE is given. LOG names a frame and sleep log (SIMDESK_LOG;
# relative to the test's build folder), removed before every run. A relative
# DESK is taken from sim/desks/. X_SERVER runs the test against an X server of
# its own with one output switched on per monitor of the desk
# (lumenvale_add_x_test, cmake/LumenvaleXServer.cmake); PRIVATE_DISPLAY puts
# that server on ":0" in namespaces of the test's own.
set(SIMDESK_RUN "${CMAKE_CURRENT_LIST_DIR}/simdesk-run" CACHE INTERNAL "")
set(SIMDESK_DESKS_DIR "${CMAKE_CURRENT_LIST_DIR}/desks" CACHE INTERNAL "")

function(simdesk_add_test)
  cmake_parse_arguments(ARG "KEEP_STATE;X_SERVER;PRIVATE_DISPLAY" "NAME;DESK;LOG"
                        "COMMAND;ENVIRONMENT" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_DESK OR NOT ARG_COMMAND)
    message(FATAL_ERROR "simdesk_add_test needs NAME, DESK and COMMAND")
  endif()
  set(_desk "${ARG_DESK}")
  if(NOT IS_ABSOLUTE "${_desk}")
    set(_desk "${SIMDESK_DESKS_DIR}/${_desk}")
  endif()
  set(_state "${CMAKE_CURRENT_BINARY_DIR}/simdesk-state/${ARG_NAME}")
  set(_environment
    "SIMDESK_LIB=$<TARGET_FILE:simdesk>"
    "SIMDESK_STATE_DIR=${_state}"
    ${LUMENVALE_TEST_ENVIRONMENT})
  set(_reset)
  if(NOT ARG_KEEP_STATE)
    list(APPEND _reset "${_state}")
  endif()
  if(ARG_LOG)
    set(_log "${ARG_LOG}")
    if(NOT IS_ABSOLUTE "${_log}")
      set(_log "${CMAKE_CURRENT_BINARY_DIR}/${_log}")
    endif()
    list(APPEND _environment "SIMDESK_LOG=${_log}")
    list(APPEND _reset "${_log}")
  endif()
  list(APPEND _environment ${ARG_ENVIRONMENT})

  if(ARG_X_SERVER)
    set(_private)
    if(ARG_PRIVATE_DISPLAY)
      set(_private PRIVATE_DISPLAY)
    endif()
    lumenvale_add_x_test(NAME ${ARG_NAME} DESK "${_desk}" ${_private}
      COMMAND ${SIMDESK_RUN} "${_desk}" -- ${ARG_COMMAND})
  else()
    add_test(NAME ${ARG_NAME}
      COMMAND ${SIMDESK_RUN} "${_desk}" -- ${ARG_COMMAND})
  endif()
  set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${_environment}" TIMEOUT 300)
  if(_reset)
    add_test(NAME ${ARG_NAME}.reset
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${_reset})
    set_tests_properties(${ARG_NAME}.reset PROPERTIES FIXTURES_SETUP ${ARG_NAME}.fresh)
    set_property(TEST ${ARG_NAME} APPEND PROPERTY FIXTURES_REQUIRED ${ARG_NAME}.fresh)
  endif()
endfunction()
