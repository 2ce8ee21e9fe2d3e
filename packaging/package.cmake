# The Linux package: `cpack -G DEB` in build/ makes fruitblend_<version>_<arch>.deb with the
# game in bin/, its assets in share/fruitblend/assets (where the game looks, relative to its
# own folder), a desktop entry and the icon (scalable SVG plus a 256 px PNG made here).
# The desktop entry's Name is the display name, "Fruit Blend"; the program, the package
# and the icon file keep the name fruitblend.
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

set(CPACK_PACKAGE_NAME fruitblend)
set(CPACK_PACKAGE_VENDOR "Fruit Blend Games")
set(CPACK_PACKAGE_CONTACT "Fruit Blend Games <games@fruitblend.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Portrait casual game: make a fruit drink, or play the throwing minigame")
set(CPACK_PACKAGE_INSTALL_DIRECTORY fruitblend)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries the game links (SDL2 and its image, mixer and font libraries, box2d)
# become the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_GENERATOR DEB)
include(CPack)
