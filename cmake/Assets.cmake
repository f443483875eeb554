# The `assets` target fills the build's assets folder: data is copied, art and sound are rendered.
add_custom_target(assets ALL)

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE_DIR} ${ASSET_SOURCE_DIR}/*)
list(FILTER data_files EXCLUDE REGEX "^(art|audio)/")
list(TRANSFORM data_files PREPEND ${ASSET_SOURCE_DIR}/ OUTPUT_VARIABLE data_sources)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/data.stamp
  COMMAND ${CMAKE_COMMAND} -DFROM=${ASSET_SOURCE_DIR} -DTO=${ASSET_DIR} "-DFILES=${data_files}"
          -P ${PROJECT_SOURCE_DIR}/cmake/CopyData.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/data.stamp
  DEPENDS ${data_sources}
  COMMENT "Copying the data assets"
  VERBATIM)
add_custom_target(data_assets DEPENDS ${PROJECT_BINARY_DIR}/data.stamp)
add_dependencies(assets data_assets)

include(cmake/Art.cmake)
include(cmake/Audio.cmake)
