# Renders each score and effect recipe in assets/audio to <name>.ogg; see docs/sound.md.
find_file(SOUNDFONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 REQUIRED)

set(sound_renderer ${PROJECT_SOURCE_DIR}/tools/render-sound)
file(GLOB sound_sources CONFIGURE_DEPENDS
     ${ASSET_SOURCE_DIR}/audio/music/*.abc ${ASSET_SOURCE_DIR}/audio/effects/*.sound)

set(sound_clips)
foreach(source IN LISTS sound_sources)
  cmake_path(GET source STEM name)
  set(clip ${ASSET_DIR}/audio/${name}.ogg)
  add_custom_command(
    OUTPUT ${clip}
    COMMAND Python3::Interpreter ${sound_renderer} --soundfont ${SOUNDFONT} ${source} ${clip}
    DEPENDS ${source} ${sound_renderer}
    COMMENT "Rendering the sound ${name}"
    VERBATIM)
  list(APPEND sound_clips ${clip})
endforeach()

add_custom_target(audio_assets DEPENDS ${sound_clips})
add_dependencies(assets audio_assets)
