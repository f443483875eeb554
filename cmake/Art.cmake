# Cuts each SVG and the font into patches, then packs all of them into the atlas.
file(GLOB packer_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/art/*.cpp)
add_executable(pack-art ${packer_sources})
target_include_directories(pack-art PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pack-art
  PRIVATE fmt::fmt nlohmann_json::nlohmann_json PkgConfig::FreeType PkgConfig::Stb)

find_file(GAME_FONT LeagueSpartan-ExtraBold.otf
          PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)

set(cut_dir ${PROJECT_BINARY_DIR}/cuts)
set(cut_files ${cut_dir}/font.cut)
add_custom_command(
  OUTPUT ${cut_dir}/font.cut
  COMMAND pack-art font ${GAME_FONT} ${cut_dir}/font.cut
  DEPENDS pack-art ${GAME_FONT}
  COMMENT "Rendering the font"
  VERBATIM)

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE_DIR}/art
     ${ASSET_SOURCE_DIR}/art/*.svg)
list(TRANSFORM pictures REPLACE "\\.svg$" "")
foreach(picture IN LISTS pictures)
  set(source ${ASSET_SOURCE_DIR}/art/${picture}.svg)
  set(cut_file ${cut_dir}/art/${picture}.cut)
  add_custom_command(
    OUTPUT ${cut_file}
    COMMAND pack-art cut ${source} ${picture} ${cut_file}
    DEPENDS pack-art ${source}
    COMMENT "Rendering ${picture}"
    VERBATIM)
  list(APPEND cut_files ${cut_file})
endforeach()

add_custom_command(
  OUTPUT ${ASSET_DIR}/atlas/index.json
  COMMAND pack-art pack ${ASSET_DIR}/atlas ${cut_files}
  DEPENDS pack-art ${cut_files}
  COMMENT "Packing the atlas"
  VERBATIM)
add_custom_target(art DEPENDS ${ASSET_DIR}/atlas/index.json)
add_dependencies(assets art)
