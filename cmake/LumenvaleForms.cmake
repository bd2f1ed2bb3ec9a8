# lumenvale_use_forms(<target>)
#
# Turns on uic for a library whose dialogs use Qt Designer forms kept in
# resources/forms/, and links the embedded images. Call it from the folder
# that makes the target, after its sources are listed.
function(lumenvale_use_forms target)
  set_target_properties(${target} PROPERTIES
    AUTOUIC ON
    AUTOUIC_SEARCH_PATHS "${PROJECT_SOURCE_DIR}/resources/forms")
  target_link_libraries(${target} PUBLIC lumenvale_resources)
  # uic takes every included "ui_*.h" for a form header; the colour layer's
  # "colour/ui_units.h" is none, so files that include it are not scanned.
  get_target_property(_sources ${target} SOURCES)
  foreach(_source IN LISTS _sources)
    file(STRINGS "${_source}" _includes_units REGEX "#include \"colour/ui_units.h\"")
    if(_includes_units)
      set_source_files_properties("${_source}" PROPERTIES SKIP_AUTOUIC ON)
    endif()
  endforeach()
endfunction()
