# Environment every test runs with. Under the sanitizers: stop at the first
# finding, with a stack, and leave Qt's own start-up allocations out of the
# leak report (tests/lsan.supp).
# Tests that load video-card ramps or attach profiles without an X test server
# of their own must find no X server at all, never whatever server is ":0" on
# the machine (possibly another test's): DISPLAY names one that cannot exist.
# The X test server's runner sets DISPLAY to its own server.
set(LUMENVALE_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen" "DISPLAY=:65535")
if(LUMENVALE_SANITIZE)
  list(APPEND LUMENVALE_TEST_ENVIRONMENT
    "ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endif()

# lumenvale_add_tests(LIBS <targets...> [ENVIRONMENT <VAR=value...>]
#                     [EXECUTABLES_ONLY <tst_name...>])
#
# Makes one QtTest executable and one CTest test of every tst_*.cpp file in the
# calling folder, run with the environment above. The programs named in
# EXECUTABLES_ONLY are built but not registered: the folder registers them
# itself (e.g. with lumenvale_add_x_test, to run them against an X server).
function(lumenvale_add_tests)
  cmake_parse_arguments(ARG "" "" "LIBS;ENVIRONMENT;EXECUTABLES_ONLY" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
  foreach(_source IN LISTS _sources)
    get_filename_component(_name "${_source}" NAME_WE)
    add_executable(${_name} "${_source}")
    target_link_libraries(${_name} PRIVATE Qt6::Test ${ARG_LIBS})
    target_compile_definitions(${_name} PRIVATE
      LUMENVALE_SHARED_DATA_DIR="${LUMENVALE_SHARED_DATA_DIR}"
      LUMENVALE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      LUMENVALE_BINARY_DIR="${PROJECT_BINARY_DIR}")
    set_target_properties(${_name} PROPERTIES AUTOMOC ON)
    if(_name IN_LIST ARG_EXECUTABLES_ONLY)
      continue()
    endif()
    add_test(NAME ${_name} COMMAND ${_name})
    set_tests_properties(${_name} PROPERTIES
      ENVIRONMENT "${LUMENVALE_TEST_ENVIRONMENT};${ARG_ENVIRONMENT}"
      TIMEOUT 300)
  endforeach()
endfunction()

# lumenvale_use_lupdate(<target>...)
#
# Lets test programs run lupdate on the sources as the catalogues' update
# target does (tests/support/catalogue_texts.h): LUMENVALE_LUPDATE names the
# program, LUMENVALE_LUPDATE_PROJECT the project file of the sources
# (resources/CMakeLists.txt). Without lupdate neither is defined and the
# tests that need them skip.
function(lumenvale_use_lupdate)
  if(NOT TARGET Qt6::lupdate)
    return()
  endif()
  foreach(_target IN LISTS ARGN)
    target_compile_definitions(${_target} PRIVATE
      LUMENVALE_LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
      LUMENVALE_LUPDATE_PROJECT="${LUMENVALE_LUPDATE_PROJECT}")
  endforeach()
endfunction()

include(LumenvaleXServer)
