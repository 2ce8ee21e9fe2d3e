# The Linux package: `cpack -G DEB` in build/ makes fruitblend_<version>_<arch>.deb the way a
# distribution lays a game out: the program in /usr/games, its assets in
# /usr/share/fruitblend/assets (where the game looks, relative to its own folder), the font
# linked from fonts-dejavu-core, a desktop entry, the icon (scalable SVG plus a 256 px PNG
# made here), AppStream metainfo, the manual page, the copyright file and the changelog.
# The desktop entry's Name is the display name, "Fruit Blend"; the program, the package
# and the icon file keep the name fruitblend.
set(FB_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(FB_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${FB_PACKAGING_OUT})
find_program(FB_GZIP gzip REQUIRED)

add_executable(fb_icon_png ${CMAKE_CURRENT_LIST_DIR}/icon_png.cpp)
target_link_libraries(fb_icon_png PRIVATE PkgConfig::SDL2)
set(FB_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/fruitblend.svg)
set(FB_ICON_PNG ${CMAKE_BINARY_DIR}/icons/fruitblend.png)
add_custom_command(
  OUTPUT ${FB_ICON_PNG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
  COMMAND fb_icon_png ${FB_ICON_SVG} ${FB_ICON_PNG} 256
  DEPENDS fb_icon_png ${FB_ICON_SVG}
  COMMENT "Drawing the icon")
add_custom_target(fb_icon ALL DEPENDS ${FB_ICON_PNG})

# The window's own icon is the same SVG, compiled into the game as text (WindowIcon), so a
# build tree and an installed game both have it without looking for a file.
set(FB_WINDOW_ICON_SOURCE ${CMAKE_BINARY_DIR}/generated/window_icon_svg.cpp)
file(READ ${FB_ICON_SVG} FB_ICON_SVG_TEXT)
file(CONFIGURE OUTPUT ${FB_WINDOW_ICON_SOURCE} @ONLY CONTENT
     "// Written by packaging/package.cmake from packaging/fruitblend.svg.\nnamespace fb {\nextern const char kWindowIconSvg[];\nconst char kWindowIconSvg[] = R\"svg(@FB_ICON_SVG_TEXT@)svg\";\n}  // namespace fb\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FB_ICON_SVG})
target_sources(fb_layer_sdl PRIVATE ${FB_WINDOW_ICON_SOURCE})

install(FILES ${CMAKE_CURRENT_LIST_DIR}/fruitblend.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FB_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${FB_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The font is fonts-dejavu-core's file (a dependency), linked where the game looks for it;
# the build tree and the browser build keep their own copy (cmake/assets.cmake). The link is
# relative, as links inside /usr should be, and made at install time so it fits the prefix.
install(CODE "
  set(fonts \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/fruitblend/assets/fonts\")
  file(RELATIVE_PATH target \"\${fonts}\" \"${FB_FONT_SRC}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${fonts}\")
  file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${fonts}/DejaVuSans-Bold.ttf\" SYMBOLIC)
  message(STATUS \"Linking: \$ENV{DESTDIR}\${fonts}/DejaVuSans-Bold.ttf -> \${target}\")")

# The changelog is Debian's format. Its top entry is this version (checked here, so a new
# version cannot ship without an entry) and gives the metainfo its release.
file(STRINGS ${FB_PACKAGING_DIR}/changelog FB_CHANGELOG_LINES)
list(GET FB_CHANGELOG_LINES 0 FB_CHANGELOG_TOP)
if(NOT FB_CHANGELOG_TOP MATCHES "^fruitblend \\(([^)]+)\\) ")
  message(FATAL_ERROR "packaging/changelog: line 1 is not \"fruitblend (VERSION) ...\"")
endif()
set(FB_CHANGELOG_VERSION ${CMAKE_MATCH_1})
if(NOT FB_CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog: the top entry is version ${FB_CHANGELOG_VERSION} but the project is "
                      "${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION}")
endif()
set(FB_CHANGELOG_DATE)
foreach(line IN LISTS FB_CHANGELOG_LINES)
  if(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    string(LENGTH "${month}" digits)
    if(digits EQUAL 1)
      set(month 0${month})
    endif()
    set(day ${CMAKE_MATCH_1})
    string(LENGTH "${day}" digits)
    if(digits EQUAL 1)
      set(day 0${day})
    endif()
    set(FB_CHANGELOG_DATE ${CMAKE_MATCH_3}-${month}-${day})
    break()
  endif()
endforeach()
if(NOT FB_CHANGELOG_DATE)
  message(FATAL_ERROR "packaging/changelog: the top entry has no \" -- NAME <MAIL>  DAY, DD MON YYYY ...\" line")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FB_PACKAGING_DIR}/changelog)

# Compressed the Debian way: -9 and no name or time stamp inside, so the same file gives the
# same bytes.
set(FB_CHANGELOG_GZ ${FB_PACKAGING_OUT}/changelog.gz)
add_custom_command(
  OUTPUT ${FB_CHANGELOG_GZ}
  COMMAND sh -c "${FB_GZIP} -9n -c \"$0\" >\"$1\"" ${FB_PACKAGING_DIR}/changelog ${FB_CHANGELOG_GZ}
  DEPENDS ${FB_PACKAGING_DIR}/changelog
  VERBATIM)

# The manual page comes from the program itself (`--help-man`), from the option table that
# --help prints.
set(FB_MANUAL ${FB_PACKAGING_OUT}/fruitblend.6)
add_custom_command(
  OUTPUT ${FB_MANUAL} ${FB_MANUAL}.gz
  COMMAND sh -c "\"$0\" --help-man >\"$1\" && ${FB_GZIP} -9n -c \"$1\" >\"$1.gz\"" $<TARGET_FILE:fruitblend> ${FB_MANUAL}
  DEPENDS fruitblend
  COMMENT "Writing the manual page"
  VERBATIM)

# AppStream metainfo. The id is the game's own application id (assets/game.json), its
# homepage the store page the game itself links to. The screenshots are written by
# packaging/screenshots.scn (target fb_screenshots) and published under FB_SCREENSHOT_URL.
set(FB_APPSTREAM_ID com.fruitblend.smoothie)
set(FB_APPSTREAM_HOMEPAGE "https://play.google.com/store/apps/details?id=${FB_APPSTREAM_ID}")
set(FB_SCREENSHOT_URL "https://fruitblend.invalid/screenshots/${PROJECT_VERSION}"
    CACHE STRING "Where the metainfo's screenshots are published (packaging/screenshots.scn writes them)")
file(READ ${FB_PACKAGING_DIR}/description.txt FB_DESCRIPTION_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FB_PACKAGING_DIR}/description.txt)
if(FB_DESCRIPTION_TEXT MATCHES "[<>&]")
  message(FATAL_ERROR "packaging/description.txt: write plain text, without < > or &")
endif()
string(STRIP "${FB_DESCRIPTION_TEXT}" FB_DESCRIPTION_TEXT)
string(REGEX REPLACE "\n\n+" ";" FB_DESCRIPTION_PARAGRAPHS "${FB_DESCRIPTION_TEXT}")
set(FB_METAINFO_DESCRIPTION)
foreach(paragraph IN LISTS FB_DESCRIPTION_PARAGRAPHS)
  string(REPLACE "\n" " " paragraph "${paragraph}")
  string(APPEND FB_METAINFO_DESCRIPTION "    <p>${paragraph}</p>\n")
endforeach()
set(FB_METAINFO ${FB_PACKAGING_OUT}/${FB_APPSTREAM_ID}.metainfo.xml)
configure_file(${FB_PACKAGING_DIR}/fruitblend.metainfo.xml.in ${FB_METAINFO} @ONLY)

add_custom_target(fb_package_files ALL DEPENDS ${FB_CHANGELOG_GZ} ${FB_MANUAL}.gz)
add_custom_target(fb_screenshots
  COMMAND fruitblend --quiet --script ${FB_PACKAGING_DIR}/screenshots.scn --screenshots ${CMAKE_BINARY_DIR}/screenshots
  COMMENT "Writing the metainfo's screenshots into ${CMAKE_BINARY_DIR}/screenshots"
  VERBATIM)

install(FILES ${FB_PACKAGING_DIR}/copyright ${FB_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${FB_MANUAL}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${FB_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME fruitblend)
set(CPACK_PACKAGE_VENDOR "Fruit Blend Games")
set(CPACK_PACKAGE_CONTACT "Fruit Blend Games <games@fruitblend.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait casual game: make a fruit drink, or play the throwing minigame")
# The extended description; the metainfo's is the same text.
set(CPACK_PACKAGE_DESCRIPTION_FILE ${FB_PACKAGING_DIR}/description.txt)
set(CPACK_PACKAGE_INSTALL_DIRECTORY fruitblend)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
# The shared libraries the game links (SDL2 and its image, mixer and font libraries, box2d)
# become the package's dependencies, after the font it links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
include(CPack)

# The manual page against --help, and the screenshot scenario against the metainfo.
add_test(NAME package.manual_lists_every_option COMMAND sh ${FB_PACKAGING_DIR}/manual_test.sh $<TARGET_FILE:fruitblend>)
add_test(NAME package.screenshots
  COMMAND sh ${FB_PACKAGING_DIR}/screenshots_test.sh $<TARGET_FILE:fruitblend> ${FB_PACKAGING_DIR}/screenshots.scn ${FB_METAINFO})
