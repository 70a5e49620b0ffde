# webcp_embed_resources(<source>)
#
# Makes the resource archive from resources/, and names it to <source> in the macro WEBCP_RESOURCE_ARCHIVE.
function(webcp_embed_resources source)
  set(archive ${PROJECT_BINARY_DIR}/resources.zip)
  set(messages ${PROJECT_SOURCE_DIR}/src/base/messages.def)
  set(resources ${PROJECT_SOURCE_DIR}/resources)
  set(tool ${PROJECT_SOURCE_DIR}/tools/resources)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${resources}/* ${tool}/*.py)

  add_custom_command(
    OUTPUT ${archive}
    COMMAND Python3::Interpreter -B ${tool}/make_archive.py ${resources} ${messages} ${archive}
    DEPENDS ${inputs} ${messages}
    VERBATIM)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${archive}
                                                   COMPILE_DEFINITIONS WEBCP_RESOURCE_ARCHIVE="${archive}")
endfunction()
