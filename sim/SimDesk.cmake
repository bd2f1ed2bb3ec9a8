# simdesk_add_test(NAME <name> DESK <desk.json> COMMAND <command> [args...]
#                  [ENVIRONMENT <VAR=value>...] [KEEP_STATE])
#
# Registers a CTest test that runs COMMAND under the preloaded stand-in
# (sim/simdesk-run), so the program sees the desk's simulated monitors. Each
# test keeps its monitors' state in its own folder, emptied before every run
# unless KEEP_STATE is given. A relative DESK is taken from sim/desks/.
set(SIMDESK_RUN "${CMAKE_CURRENT_LIST_DIR}/simdesk-run" CACHE INTERNAL "")
set(SIMDESK_DESKS_DIR "${CMAKE_CURRENT_LIST_DIR}/desks" CACHE INTERNAL "")

function(simdesk_add_test)
  cmake_parse_arguments(ARG "KEEP_STATE" "NAME;DESK" "COMMAND;ENVIRONMENT" ${ARGN})
  if(NOT ARG_NAME OR NOT ARG_DESK OR NOT ARG_COMMAND)
    message(FATAL_ERROR "simdesk_add_test needs NAME, DESK and COMMAND")
  endif()
  set(_desk "${ARG_DESK}")
  if(NOT IS_ABSOLUTE "${_desk}")
    set(_desk "${SIMDESK_DESKS_DIR}/${_desk}")
  endif()
  set(_state "${CMAKE_CURRENT_BINARY_DIR}/simdesk-state/${ARG_NAME}")
  add_test(NAME ${ARG_NAME}
    COMMAND ${SIMDESK_RUN} "${_desk}" -- ${ARG_COMMAND})
  set(_environment
    "SIMDESK_LIB=$<TARGET_FILE:simdesk>"
    "SIMDESK_STATE_DIR=${_state}"
    ${LUMENVALE_TEST_ENVIRONMENT}
    ${ARG_ENVIRONMENT})
  set_tests_properties(${ARG_NAME} PROPERTIES ENVIRONMENT "${_environment}" TIMEOUT 300)
  if(NOT ARG_KEEP_STATE)
    add_test(NAME ${ARG_NAME}.reset_state
      COMMAND ${CMAKE_COMMAND} -E rm -rf "${_state}")
    set_tests_properties(${ARG_NAME}.reset_state PROPERTIES FIXTURES_SETUP ${ARG_NAME}.state)
    set_tests_properties(${ARG_NAME} PROPERTIES FIXTURES_REQUIRED ${ARG_NAME}.state)
  endif()
endfunction()
