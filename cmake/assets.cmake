# The game reads its assets from <exe dir>/assets in the build tree and from
# <prefix>/share/fruitblend/assets after install. The build tree's folder links the
# source folders and holds what the build generates (sounds, the font).
set(FB_ASSET_BUILD_DIR ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${FB_ASSET_BUILD_DIR})
foreach(entry scenes art game.json)
  if(NOT EXISTS ${FB_ASSET_BUILD_DIR}/${entry})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${entry} ${FB_ASSET_BUILD_DIR}/${entry} SYMBOLIC)
  endif()
endforeach()

set(FB_SOUND_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/gen_sounds.py CACHE FILEPATH "The sound generator")
set(FB_SOUND_STAMP ${FB_ASSET_BUILD_DIR}/sounds/.stamp)
add_custom_command(
  OUTPUT ${FB_SOUND_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${FB_SOUND_SCRIPT} ${FB_ASSET_BUILD_DIR}/sounds
  COMMAND ${CMAKE_COMMAND} -E touch ${FB_SOUND_STAMP}
  DEPENDS ${FB_SOUND_SCRIPT}
  COMMENT "Generating sounds")

set(FB_FONT_SRC /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(FB_FONT_OUT ${FB_ASSET_BUILD_DIR}/fonts/DejaVuSans-Bold.ttf)
add_custom_command(
  OUTPUT ${FB_FONT_OUT}
  COMMAND ${CMAKE_COMMAND} -E copy ${FB_FONT_SRC} ${FB_FONT_OUT}
  DEPENDS ${FB_FONT_SRC}
  COMMENT "Copying the font")

add_custom_target(fb_assets ALL DEPENDS ${FB_SOUND_STAMP} ${FB_FONT_OUT})
add_dependencies(fruitblend fb_assets)
