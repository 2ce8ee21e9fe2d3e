# The browser build (emcmake cmake, see scripts/build-web). The libraries come from the
# folder FB_WEB_PREFIX that scripts/build-web fills, and are linked by their full paths:
# emcc's own SDL ports would try to download, and even a plain -lSDL2 switches them on.
set(FB_WEB_PREFIX "" CACHE PATH "Prefix holding the web builds of SDL2, its libraries, FreeType and Box2D")
set(FB_SYSTEM_INCLUDE /usr/include CACHE PATH "Folder holding nlohmann/json.hpp and glm/")
if(NOT EXISTS ${FB_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "FB_WEB_PREFIX (${FB_WEB_PREFIX}) holds no web libraries: run scripts/build-web")
endif()

# The game catches exceptions (routines, tweens, scene files): emcc turns catching off
# unless asked. WebAssembly's own exceptions (every browser since 2022) rather than the
# JavaScript emulation, which wraps each call that may throw and makes the module a
# sixth larger.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Its C++ library keeps coroutines in the TS header (cmake/web-compat/coroutine maps them
# to the standard names), which -fcoroutines-ts switches on. Clang then warns that the TS
# names go away in LLVM 15: they are what this library has.
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine
                    -isystem ${CMAKE_SOURCE_DIR}/cmake/web-compat)
unset(CMAKE_CXX_COMPILER_LAUNCHER)  # ccache does not know em++
# The same commit builds the same module wherever it is cloned and built: the paths the
# compiler writes into it (__FILE__ of the JSON library's asserts) are relative.
add_compile_options(-ffile-prefix-map=${CMAKE_BINARY_DIR}=build -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)

# Only the header-only libraries of the system's include folder (JSON, GLM): the rest of
# it is for the host.
set(FB_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${FB_WEB_INCLUDE})
foreach(dir nlohmann glm)
  if(NOT EXISTS ${FB_WEB_INCLUDE}/${dir})
    file(CREATE_LINK ${FB_SYSTEM_INCLUDE}/${dir} ${FB_WEB_INCLUDE}/${dir} SYMBOLIC)
  endif()
endforeach()

add_library(fb_web_libraries INTERFACE)
target_include_directories(fb_web_libraries SYSTEM INTERFACE
  ${FB_WEB_PREFIX}/include/SDL2 ${FB_WEB_PREFIX}/include ${FB_WEB_INCLUDE})
# Order matters for static archives: users before what they use.
target_link_libraries(fb_web_libraries INTERFACE
  ${FB_WEB_PREFIX}/lib/libSDL2_ttf.a ${FB_WEB_PREFIX}/lib/libfreetype.a
  ${FB_WEB_PREFIX}/lib/libSDL2_image.a ${FB_WEB_PREFIX}/lib/libSDL2_mixer.a
  ${FB_WEB_PREFIX}/lib/libSDL2.a ${FB_WEB_PREFIX}/lib/libbox2d.a)
set(FB_LIBRARIES fb_web_libraries)

# What the page ships lighter than the desktop: the sounds as Ogg Vorbis (the browser
# decodes them for Web Audio; the game takes NAME.ogg where there is no NAME.wav), a
# tenth of the WAVs' size, and the font cut down to the characters the game's texts use
# and of the tables of the languages it draws (scripts/font_text.py collects them, so the cut
# follows the texts), beside the Japanese and Chinese faces.
function(fb_web_assets)
  set(web ${CMAKE_SOURCE_DIR}/src/platform/web)
  set(out ${CMAKE_BINARY_DIR}/web-assets)
  find_program(FB_OGGENC oggenc REQUIRED)
  find_program(FB_PYFTSUBSET pyftsubset REQUIRED)
  set(ogg_stamp ${out}/sounds/.stamp)
  add_custom_command(
    OUTPUT ${ogg_stamp}
    COMMAND ${Python3_EXECUTABLE} ${web}/encode_sounds.py ${FB_OGGENC} ${FB_ASSET_BUILD_DIR}/sounds ${out}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${ogg_stamp}
    DEPENDS ${FB_SOUND_STAMP} ${web}/encode_sounds.py
    COMMENT "Encoding the sounds for the web")
  file(GLOB_RECURSE scene_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
  file(GLOB_RECURSE code_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.hpp)
  # The languages drawn in this font (Japanese and Chinese have faces of their own).
  set(tables)
  foreach(lang es pt-BR fr de it ru tr)
    list(APPEND tables ${CMAKE_SOURCE_DIR}/assets/lang/${lang}.po)
  endforeach()
  add_custom_command(
    OUTPUT ${out}/font_text.txt
    COMMAND ${Python3_EXECUTABLE} ${FB_FONT_TEXT_SCRIPT} ${out}/font_text.txt ${CMAKE_SOURCE_DIR}/assets/scenes
            ${CMAKE_SOURCE_DIR}/src ${tables}
    DEPENDS ${FB_FONT_TEXT_SCRIPT} ${scene_files} ${code_files} ${tables}
    COMMENT "Collecting the characters of the game's texts")
  add_custom_command(
    OUTPUT ${out}/fonts/DejaVuSans-Bold.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/fonts
    COMMAND ${FB_PYFTSUBSET} ${FB_FONT_SRC} --text-file=${out}/font_text.txt --layout-features=kern
            --output-file=${out}/fonts/DejaVuSans-Bold.ttf
    DEPENDS ${FB_FONT_SRC} ${out}/font_text.txt
    COMMENT "Cutting the font down to the game's characters")
  # The Japanese and Chinese cuts (cmake/assets.cmake) with TrueType outlines: the web
  # FreeType opens nothing else. They keep the names the game asks for.
  file(STRINGS ${FB_PYFTSUBSET} fonttools_shebang LIMIT_COUNT 1)
  string(REGEX REPLACE "^#! *" "" fonttools_python "${fonttools_shebang}")
  separate_arguments(fonttools_python UNIX_COMMAND "${fonttools_python}")  # "/usr/bin/env python3"
  set(cjk_fonts)
  foreach(cut ${FB_CJK_FONTS})
    get_filename_component(name ${cut} NAME)
    add_custom_command(
      OUTPUT ${out}/fonts/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/fonts
      COMMAND ${fonttools_python} ${web}/cff_to_glyf.py ${cut} ${out}/fonts/${name}
      DEPENDS ${cut} ${web}/cff_to_glyf.py
      COMMENT "Giving ${name} TrueType outlines for the web")
    list(APPEND cjk_fonts ${out}/fonts/${name})
  endforeach()
  set(FB_WEB_FONTS ${out}/fonts/DejaVuSans-Bold.ttf ${cjk_fonts} PARENT_SCOPE)
  add_custom_target(fb_web_assets DEPENDS ${ogg_stamp} ${out}/fonts/DejaVuSans-Bold.ttf ${cjk_fonts})
  add_dependencies(fb_web_assets fb_assets)
endfunction()

# The page's own files beside index.html: its script, the manifest and the icons (drawn
# from the desktop icon), a favicon and a maskable one among them.
function(fb_web_page_files target)
  set(web ${CMAKE_SOURCE_DIR}/src/platform/web)
  set(dir ${CMAKE_BINARY_DIR})
  find_program(FB_RSVG rsvg-convert REQUIRED)
  find_program(FB_PNGQUANT pngquant REQUIRED)
  set(svg ${CMAKE_SOURCE_DIR}/packaging/fruitblend.svg)
  set(files)
  foreach(size 192 512)
    # The icon's few flat colours fit a palette: a third of the full-colour file.
    add_custom_command(OUTPUT ${dir}/icon-${size}.png
      COMMAND ${FB_RSVG} -w ${size} -h ${size} -o ${dir}/icon-${size}-full.png ${svg}
      COMMAND ${FB_PNGQUANT} --quality 70-95 --speed 1 --force -o ${dir}/icon-${size}.png ${dir}/icon-${size}-full.png
      DEPENDS ${svg} COMMENT "Drawing the ${size} px web icon")
    list(APPEND files ${dir}/icon-${size}.png)
  endforeach()
  # The maskable icon, which a phone crops to its own shape (a circle, a squircle): the
  # tile drawn small enough that its rounded corners stay inside the safe circle (the
  # middle 80 %), on the outline colour, so any crop shows a whole tile on a plain ground.
  add_custom_command(OUTPUT ${dir}/icon-maskable-512.png
    COMMAND ${FB_RSVG} -w 352 -h 352 --page-width 512 --page-height 512 --left 80 --top 80
            -b "#3B2A4A" -o ${dir}/icon-maskable-512-full.png ${svg}
    COMMAND ${FB_PNGQUANT} --quality 70-95 --speed 1 --force -o ${dir}/icon-maskable-512.png
            ${dir}/icon-maskable-512-full.png
    DEPENDS ${svg} COMMENT "Drawing the maskable web icon" VERBATIM)
  list(APPEND files ${dir}/icon-maskable-512.png)
  foreach(name page.js manifest.webmanifest)
    add_custom_command(OUTPUT ${dir}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${web}/${name} ${dir}/${name}
      DEPENDS ${web}/${name})
    list(APPEND files ${dir}/${name})
  endforeach()
  # Last: the service worker (its cache named after the files) and the .gz and .br of each.
  set(shipped index.html index.js index.wasm index.data page.js manifest.webmanifest icon-192.png icon-512.png
              icon-maskable-512.png)
  find_program(FB_BROTLI brotli REQUIRED)
  add_custom_command(OUTPUT ${dir}/sw.js
    COMMAND ${Python3_EXECUTABLE} ${web}/pack_page.py ${dir} ${web}/sw.js.in ${shipped}
    DEPENDS ${target} ${files} ${web}/pack_page.py ${web}/sw.js.in
    COMMENT "Writing the service worker and packing the page")
  add_custom_target(fb_web_page_files ALL DEPENDS ${dir}/sw.js)
endfunction()

# The page: index.html from the shell, the wasm module, and the assets preloaded into the
# virtual file system at /assets (where the game looks, beside its "executable" at /).
# Each real folder is packed on its own: the packer does not follow the build tree's links.
# The developer scenes and their art stay out, and so do the desktop's sounds and font.
function(fb_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/src/platform/web)
  fb_web_assets()
  add_dependencies(${target} fb_web_assets)
  # SDL's audio code calls these from JavaScript and nothing else pulls them in. A response
  # file carries the $ of their names past CMake, Ninja and the shell.
  set(rsp ${CMAKE_BINARY_DIR}/web-link.rsp)
  file(WRITE ${rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html)
  set(web_assets ${CMAKE_BINARY_DIR}/web-assets)
  target_link_options(${target} PRIVATE
    --shell-file ${web}/shell.html
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${web_assets}/sounds@/assets/sounds"
    "SHELL:--preload-file ${web_assets}/fonts@/assets/fonts"
    "SHELL:--exclude-file *.md" "SHELL:--exclude-file .stamp"
    "SHELL:--exclude-file */scenes/demo.json" "SHELL:--exclude-file */scenes/effects.json"
    "SHELL:--exclude-file */art/demo"
    -lidbfs.js
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString]
    "@${rsp}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html
               ${web_assets}/sounds/.stamp ${FB_WEB_FONTS})
  fb_web_page_files(${target})
endfunction()
