# Rasterises our SVG art (assets/sprites/*.svg) to PNG at build time with rsvg-convert, at the
# SVG's own pixel size. The PNGs land in ${GORVO_SPRITES_OUTPUT_DIR}, where the front end loads
# them by file name (coin.svg -> texture "coin").
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(GORVO_SPRITES_OUTPUT_DIR ${CMAKE_BINARY_DIR}/assets/sprites)
file(GLOB GORVO_SPRITE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sprites/*.svg)

set(GORVO_SPRITE_PNGS)
foreach(svg ${GORVO_SPRITE_SOURCES})
  get_filename_component(name ${svg} NAME_WE)
  set(png ${GORVO_SPRITES_OUTPUT_DIR}/${name}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GORVO_SPRITES_OUTPUT_DIR}
    COMMAND ${RSVG_CONVERT} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rasterising sprite ${name}"
    VERBATIM)
  list(APPEND GORVO_SPRITE_PNGS ${png})
endforeach()

add_custom_target(gorvo_sprites ALL DEPENDS ${GORVO_SPRITE_PNGS})
if(TARGET gorvo)
  add_dependencies(gorvo gorvo_sprites)
  target_compile_definitions(gorvo PRIVATE GORVO_SPRITES_DIR="${GORVO_SPRITES_OUTPUT_DIR}")
endif()
