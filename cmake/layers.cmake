# webcp_layer(<folder> [ON <folder>...] [USES <library>...])
#
# Makes the sources of one folder of src/ an object library. Whatever links webcp::<folder> (with "_" for "/") gets
# every object of that layer and of the layers beneath it, so nothing that registers itself at load is dropped.
function(webcp_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON;USES")
  string(REPLACE "/" "_" name ${folder})
  list(TRANSFORM arg_ON REPLACE "/" "_")
  list(TRANSFORM arg_ON PREPEND webcp::)

  add_library(${name} INTERFACE)
  add_library(webcp::${name} ALIAS ${name})
  target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} INTERFACE ${arg_ON} ${arg_USES})

  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(sources)
    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_objects PRIVATE ${arg_USES})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
  endif()
endfunction()

# For a program that loads the module: builds the module first, and lets it find the program's logging functions.
function(webcp_loads_module target)
  add_dependencies(${target} webcp_ruvo_host_addon)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  target_link_options(${target} PRIVATE LINKER:--export-dynamic-symbol=Logging_*)
endfunction()
