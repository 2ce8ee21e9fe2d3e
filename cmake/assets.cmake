# The game reads its assets from <exe dir>/assets in the build tree and from
# <prefix>/share/fruitblend/assets after install. The build tree's folder links the
# source folders and holds what the build generates (sounds, the font).
set(FB_ASSET_BUILD_DIR ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${FB_ASSET_BUILD_DIR})
foreach(entry scenes art lang game.json)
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

# Japanese and Chinese come from Noto Sans CJK Bold (Debian's fonts-noto-cjk), cut down to
# the characters their tables use: the whole collection is 20 MB, the two cuts together
# under 200 kB. The Japanese face draws Japanese forms of the shared characters, the
# simplified Chinese face Chinese ones, so each language gets its own face.
set(FB_CJK_FONT_SRC /usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc CACHE FILEPATH "Noto Sans CJK Bold")
find_program(FB_PYFTSUBSET pyftsubset REQUIRED)
set(FB_FONT_TEXT_SCRIPT ${CMAKE_SOURCE_DIR}/scripts/font_text.py)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/font_text)
set(FB_CJK_FONTS)
foreach(cut "ja;JP;0" "zh-Hans;SC;2")
  list(GET cut 0 lang)
  list(GET cut 1 face)
  list(GET cut 2 number)
  set(table ${CMAKE_SOURCE_DIR}/assets/lang/${lang}.po)
  set(chars ${CMAKE_BINARY_DIR}/font_text/${lang}.txt)
  set(out ${FB_ASSET_BUILD_DIR}/fonts/NotoSans${face}-Bold.otf)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${FB_FONT_TEXT_SCRIPT} ${chars} ${table}
    COMMAND ${FB_PYFTSUBSET} ${FB_CJK_FONT_SRC} --font-number=${number} --text-file=${chars}
            --output-file=${out} --no-hinting --desubroutinize
    DEPENDS ${FB_CJK_FONT_SRC} ${table} ${FB_FONT_TEXT_SCRIPT}
    COMMENT "Cutting the ${face} face of Noto Sans CJK Bold to the ${lang} texts")
  list(APPEND FB_CJK_FONTS ${out})
endforeach()

add_custom_target(fb_assets ALL DEPENDS ${FB_SOUND_STAMP} ${FB_FONT_OUT} ${FB_CJK_FONTS})
add_dependencies(fruitblend fb_assets)
