# One object library per layer of cmake/layers.txt: fb_layer_core, fb_layer_render, ...,
# fb_layer_engine (the files right in src/platform/), fb_layer_recipe, fb_layer_app.
#
# A wrong include fails the build twice over:
# - each layer compiles against build/layers/<folder>/ only, which links its own folder and
#   the folders it may include (plus what their headers include), not src/: a header of a
#   folder it may not use is a missing file to the compiler;
# - every layer waits for fb_layer_check, which runs cmake/check_layers.py over all of src/
#   (the direct includes, and SDL, Box2D and emscripten headers, against the table).
#
# fb_platform, fb_game and fb_app gather the layers' object files for what links the game
# (the program, tests, benchmarks): object libraries, so self-registering components stay
# in the link. Tests and benchmarks include from src/ as a whole, with SDL and Box2D.
set(FB_LAYER_TABLE ${CMAKE_SOURCE_DIR}/cmake/layers.txt)
set(FB_LAYER_CHECK ${CMAKE_SOURCE_DIR}/cmake/check_layers.py)
set(FB_LAYER_DIR ${CMAKE_BINARY_DIR}/layers)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FB_LAYER_TABLE} ${FB_LAYER_CHECK})
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${FB_LAYER_CHECK} ${FB_LAYER_TABLE} ${CMAKE_SOURCE_DIR}/src --folders ${FB_LAYER_DIR}
  OUTPUT_VARIABLE FB_LAYERS RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake/check_layers.py could not lay out the layers")
endif()
string(STRIP "${FB_LAYERS}" FB_LAYERS)
string(REPLACE "\n" ";" FB_LAYERS "${FB_LAYERS}")

file(GLOB_RECURSE FB_ALL_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.hpp)
set(FB_LAYER_STAMP ${FB_LAYER_DIR}/checked.stamp)
add_custom_command(
  OUTPUT ${FB_LAYER_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${FB_LAYER_CHECK} ${FB_LAYER_TABLE} ${CMAKE_SOURCE_DIR}/src --stamp ${FB_LAYER_STAMP}
  DEPENDS ${FB_LAYER_TABLE} ${FB_LAYER_CHECK} ${FB_ALL_SOURCES}
  COMMENT "Checking the includes against cmake/layers.txt")
add_custom_target(fb_layer_check DEPENDS ${FB_LAYER_STAMP})

# The target of a folder: platform/core -> fb_layer_core, platform -> fb_layer_engine.
function(fb_layer_target folder out)
  if(folder STREQUAL "platform")
    set(${out} fb_layer_engine PARENT_SCOPE)
  else()
    string(REGEX REPLACE "^platform/" "" name ${folder})
    set(${out} fb_layer_${name} PARENT_SCOPE)
  endif()
endfunction()

# Outside libraries, each linked privately to the layers that use them.
set(FB_LAYER_LIBRARIES_platform/core ${FB_JSON} ${FB_SDL})
set(FB_LAYER_LIBRARIES_platform/box2d ${FB_BOX2D})
set(FB_LAYER_LIBRARIES_platform/sdl ${FB_SDL})
set(FB_LAYER_LIBRARIES_platform/web ${FB_SDL})
set(FB_LAYER_LIBRARIES_app ${FB_SDL})

set(FB_PLATFORM_LAYERS)
set(FB_GAME_LAYERS)
set(FB_APP_LAYERS)
foreach(folder ${FB_LAYERS})
  if(folder STREQUAL "platform")
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  endif()
  if(folder STREQUAL "platform/web" AND NOT EMSCRIPTEN)
    continue()  # the browser build only
  endif()
  if(folder STREQUAL "app")
    list(FILTER sources EXCLUDE REGEX ".*/(web_)?main\\.cpp$")
  endif()
  fb_layer_target(${folder} target)
  string(REPLACE "/" "_" farm ${folder})
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PRIVATE ${FB_LAYER_DIR}/${farm})
  target_compile_options(${target} PRIVATE ${FB_WARNINGS})
  # The JSON library is in core's headers, so every layer sees it.
  target_link_libraries(${target} PUBLIC ${FB_JSON} PRIVATE ${FB_LAYER_LIBRARIES_${folder}})
  add_dependencies(${target} fb_layer_check)
  fb_precompile(${target} PRIVATE
    <nlohmann/json.hpp> <functional> <memory> <optional> <string> <string_view> <vector>)
  if(folder MATCHES "^platform")
    list(APPEND FB_PLATFORM_LAYERS ${target})
  elseif(folder STREQUAL "app")
    list(APPEND FB_APP_LAYERS ${target})
  else()
    list(APPEND FB_GAME_LAYERS ${target})
  endif()
endforeach()

foreach(group platform game app)
  string(TOUPPER ${group} GROUP)
  add_library(fb_${group} INTERFACE)
  target_link_libraries(fb_${group} INTERFACE ${FB_${GROUP}_LAYERS})
  foreach(layer ${FB_${GROUP}_LAYERS})
    target_sources(fb_${group} INTERFACE $<TARGET_OBJECTS:${layer}>)
  endforeach()
endforeach()
target_include_directories(fb_platform INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(fb_platform INTERFACE ${FB_SDL} ${FB_BOX2D})
