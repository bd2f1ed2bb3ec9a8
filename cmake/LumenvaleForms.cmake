# lumenvale_use_forms(<target>)
#
# Turns on uic for a library whose dialogs use Qt Designer forms kept in
# resources/forms/, and links the embedded images.
function(lumenvale_use_forms target)
  set_target_properties(${target} PROPERTIES
    AUTOUIC ON
    AUTOUIC_SEARCH_PATHS "${PROJECT_SOURCE_DIR}/resources/forms")
  target_link_libraries(${target} PUBLIC lumenvale_resources)
endfunction()
