# add_layer(NAME FOLDERS ... [BELOW layer] [BANS pattern])
#
# A library of everything in the given folders of src/. It may include its own headers and those of
# the layers below it; any other project header, or a library header that matches BANS, fails the
# build.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "BELOW;BANS" "FOLDERS")

  set(files)
  foreach(folder IN LISTS layer_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(APPEND files ${found})
  endforeach()
  list(FILTER files EXCLUDE REGEX "/main/[^/]*Main\\.cpp$")

  set(visible ${layer_FOLDERS})
  if(layer_BELOW)
    get_target_property(inherited ${layer_BELOW} VISIBLE_FOLDERS)
    list(APPEND visible ${inherited})
  endif()
  list(JOIN visible "|" allowed)

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DALLOWED=${allowed}" "-DBANNED=${layer_BANS}" "-DFILES=${files}"
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files}
    COMMENT "Checking the includes of ${name}"
    VERBATIM)

  add_library(${name} STATIC ${files} ${stamp})
  set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}" LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${layer_BELOW})
endfunction()
