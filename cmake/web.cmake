# The browser build (emcmake cmake, see scripts/build-web). The libraries come from the
# folder FB_WEB_PREFIX that scripts/build-web fills, and are linked by their full paths:
# emcc's own SDL ports would try to download, and even a plain -lSDL2 switches them on.
set(FB_WEB_PREFIX "" CACHE PATH "Prefix holding the web builds of SDL2, its libraries, FreeType and Box2D")
set(FB_SYSTEM_INCLUDE /usr/include CACHE PATH "Folder holding nlohmann/json.hpp and glm/")
if(NOT EXISTS ${FB_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "FB_WEB_PREFIX (${FB_WEB_PREFIX}) holds no web libraries: run scripts/build-web")
endif()

# The game catches exceptions (routines, tweens, scene files): emcc turns catching off
# unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its C++ library keeps coroutines in the TS header (cmake/web-compat/coroutine maps them
# to the standard names), which -fcoroutines-ts switches on. Clang then warns that the TS
# names go away in LLVM 15: they are what this library has.
add_compile_options(-fcoroutines-ts -Wno-deprecated-experimental-coroutine
                    -isystem ${CMAKE_SOURCE_DIR}/cmake/web-compat)
unset(CMAKE_CXX_COMPILER_LAUNCHER)  # ccache does not know em++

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

# The page: index.html from the shell, the wasm module, and the assets preloaded into the
# virtual file system at /assets (where the game looks, beside its "executable" at /).
# Each real folder is packed on its own: the packer does not follow the build tree's links.
function(fb_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/src/platform/web)
  # SDL's audio code calls these from JavaScript and nothing else pulls them in. A response
  # file carries the $ of their names past CMake, Ninja and the shell.
  set(rsp ${CMAKE_BINARY_DIR}/web-link.rsp)
  file(WRITE ${rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX .html)
  target_link_options(${target} PRIVATE
    --shell-file ${web}/shell.html
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${FB_ASSET_BUILD_DIR}/sounds@/assets/sounds"
    "SHELL:--preload-file ${FB_ASSET_BUILD_DIR}/fonts@/assets/fonts"
    "SHELL:--exclude-file *.md" "SHELL:--exclude-file .stamp"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=[ccall,UTF8ToString]
    "@${rsp}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/shell.html)
endfunction()
