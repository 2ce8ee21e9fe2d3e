include(GoogleTest)

# The shared test entry point and fixtures are compiled once (with precompiled headers on,
# together with the test framework headers every test program reuses).
file(GLOB TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(fb_test_support OBJECT ${TEST_SUPPORT_SOURCES})
target_include_directories(fb_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_options(fb_test_support PRIVATE ${FB_WARNINGS})
target_link_libraries(fb_test_support PUBLIC fb_app fb_game fb_platform GTest::gtest GTest::gmock)
# The unit programs find the sources and the built assets relative to the build folder,
# where ctest runs them: the compile lines hold no absolute path, so a second checkout
# reuses ccache's entries for every test file.
file(RELATIVE_PATH FB_SOURCE_FROM_BUILD ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
file(RELATIVE_PATH FB_ASSETS_FROM_BUILD ${CMAKE_BINARY_DIR} ${FB_ASSET_BUILD_DIR})
if(NOT FB_SOURCE_FROM_BUILD)
  set(FB_SOURCE_FROM_BUILD .)
endif()
target_compile_definitions(fb_test_support PUBLIC
  FB_SOURCE_DIR="${FB_SOURCE_FROM_BUILD}" FB_BUILD_ASSETS="${FB_ASSETS_FROM_BUILD}")
fb_precompile(fb_test_support PRIVATE
  <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp> <functional> <memory> <optional>
  <string> <string_view> <vector>)

# One test program per folder of tests/unit/, mirroring src/, so no binary grows huge.
file(GLOB unit_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/unit/*)
foreach(dir ${unit_dirs})
  if(NOT IS_DIRECTORY ${dir})
    continue()
  endif()
  get_filename_component(suite ${dir} NAME)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT test_sources)
    continue()
  endif()
  add_executable(unit_${suite} ${test_sources})
  target_compile_options(unit_${suite} PRIVATE ${FB_WARNINGS})
  # Object files come only from object libraries named here directly.
  target_link_libraries(unit_${suite} PRIVATE fb_test_support fb_app fb_game fb_platform)
  fb_precompile(unit_${suite} REUSE_FROM fb_test_support)
  add_dependencies(unit_${suite} fb_assets)
  gtest_discover_tests(unit_${suite} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 30)
endforeach()

# Every scenario script is one test of the real game in headless mode.
file(GLOB scenario_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.scn)
foreach(scn ${scenario_files})
  get_filename_component(stem ${scn} NAME_WE)
  add_test(NAME scenario.${stem}
    COMMAND fruitblend --headless --script ${scn} --screenshots ${CMAKE_BINARY_DIR}/shots/${stem})
endforeach()

# One scenario for each of a set of cases: tests/scenarios/glasses/ checks every glass,
# the script's $n standing for the glass number.
foreach(n 1 2 3 4 5)
  add_test(NAME scenario.glass${n}_holds_its_drink
    COMMAND fruitblend --headless --script ${CMAKE_SOURCE_DIR}/tests/scenarios/glasses/drink_in_glass.scn
            --define n=${n} --screenshots ${CMAKE_BINARY_DIR}/shots/glass${n}_holds_its_drink)
endforeach()

# Scenarios in pairs over one store folder: the second run is a restart of the process and
# sees what the first one stored.
file(GLOB keep_first CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/restart/*_1.scn)
foreach(first ${keep_first})
  string(REGEX REPLACE "_1\\.scn$" "_2.scn" second ${first})
  get_filename_component(stem ${first} NAME_WE)
  string(REGEX REPLACE "_1$" "" stem ${stem})
  set(prefs ${CMAKE_BINARY_DIR}/scenario_prefs/${stem})
  add_test(NAME scenario.${stem}
    COMMAND sh -c "rm -rf '${prefs}' && \"$0\" --headless --prefs '${prefs}' --script '${first}' --screenshots '${CMAKE_BINARY_DIR}/shots/${stem}' && \"$0\" --headless --prefs '${prefs}' --script '${second}'"
            $<TARGET_FILE:fruitblend>)
endforeach()

# Scenarios in other languages: one chosen with --lang, one from the system's locale.
set(FB_LANG_SCENARIOS ${CMAKE_SOURCE_DIR}/tests/scenarios/lang)
add_test(NAME scenario.lang_menu_ja
  COMMAND fruitblend --headless --lang ja --script ${FB_LANG_SCENARIOS}/menu_ja.scn
          --screenshots ${CMAKE_BINARY_DIR}/shots/lang_menu_ja)
add_test(NAME scenario.lang_unknown_code
  COMMAND fruitblend --headless --lang xx --script ${FB_LANG_SCENARIOS}/unknown_code.scn)
add_test(NAME scenario.lang_system_de COMMAND fruitblend --headless --script ${FB_LANG_SCENARIOS}/system_de.scn)
set_tests_properties(scenario.lang_system_de PROPERTIES
  ENVIRONMENT "LANGUAGE=;LC_ALL=;LC_MESSAGES=;LANG=de_DE.UTF-8")

add_test(NAME content.check COMMAND fruitblend --check-content)

# The command line as a user meets it: exit codes and what is printed.
set(FB_EXPECT_RUN ${CMAKE_CURRENT_LIST_DIR}/expect_run.sh)
add_test(NAME cli.help COMMAND sh ${FB_EXPECT_RUN} 0 "^usage: fruitblend" $<TARGET_FILE:fruitblend> --help)
add_test(NAME cli.lang_unknown
  COMMAND sh ${FB_EXPECT_RUN} 0 "^unknown language \"xx\" for --lang; the texts are in English$"
          $<TARGET_FILE:fruitblend> --headless --lang xx --frames 1)
add_test(NAME cli.unknown_option COMMAND sh ${FB_EXPECT_RUN} 2 "^unknown option --nope" $<TARGET_FILE:fruitblend> --nope)
add_test(NAME cli.unknown_scene
  COMMAND sh ${FB_EXPECT_RUN} 2 "^unknown scene \"nosuch\"; the scenes are: startup, MainMenu, .*demo"
          $<TARGET_FILE:fruitblend> --headless --scene nosuch)
# Without a display the window cannot open: the game says so in one line and ends, rather
# than running on SDL's invisible offscreen driver. XDG_RUNTIME_DIR goes too, so no
# Wayland compositor answers on its default socket.
add_test(NAME cli.no_display
  COMMAND sh ${FB_EXPECT_RUN} 1 "^no display found \\(set DISPLAY, or run with --headless\\)$"
          env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER
          $<TARGET_FILE:fruitblend> --frames 5 --prefs ${CMAKE_BINARY_DIR}/cli/prefs)

# Command-line mistakes end with a usage error naming the problem, never a crash or a pass.
file(WRITE ${CMAKE_BINARY_DIR}/cli/empty.scn "# nothing but a comment\n")
file(WRITE ${CMAKE_BINARY_DIR}/cli/a_file "")
function(fb_cli_test name code text)
  add_test(NAME cli.${name} COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:fruitblend>;${ARGN}" -DCODE=${code}
           "-DTEXT=${text}" -P ${CMAKE_SOURCE_DIR}/cmake/expect_run.cmake)
endfunction()
fb_cli_test(script_is_a_folder 2 "is a folder, not a script" --headless --script ${CMAKE_BINARY_DIR}/cli)
fb_cli_test(script_without_commands 2 "has no commands" --headless --script ${CMAKE_BINARY_DIR}/cli/empty.scn)
fb_cli_test(screenshots_folder_cannot_be_made 2 "cannot create the folder"
            --headless --screenshots ${CMAKE_BINARY_DIR}/cli/a_file/shots)
fb_cli_test(frames_out_of_range 2 "--frames needs a whole number from 0 to 10000000"
            --headless --frames 99999999999)
fb_cli_test(assets_folder_missing 2 "--assets /nonexistent/fruitblend: not a folder"
            --headless --assets /nonexistent/fruitblend)
fb_cli_test(prefs_is_a_file 2 "--prefs ${CMAKE_BINARY_DIR}/cli/a_file: not a folder"
            --headless --prefs ${CMAKE_BINARY_DIR}/cli/a_file)
fb_cli_test(prefs_under_a_file 2 "cannot create the folder (Not a directory)"
            --headless --prefs ${CMAKE_BINARY_DIR}/cli/a_file/prefs)
# An empty argument does not survive a CMake list, so these go through the shell script.
add_test(NAME cli.scene_empty
  COMMAND sh ${FB_EXPECT_RUN} 2 "^--scene needs a value, not an empty one" $<TARGET_FILE:fruitblend> --headless --scene "")
add_test(NAME cli.prefs_empty
  COMMAND sh ${FB_EXPECT_RUN} 2 "^--prefs needs a value, not an empty one" $<TARGET_FILE:fruitblend> --headless --prefs "")

# The Debian package installs into a temporary root and the installed game runs from there.
add_test(NAME package.deb_install COMMAND sh ${CMAKE_SOURCE_DIR}/packaging/package_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package.deb_install PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120
  ENVIRONMENT XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache)

# fb_content_test(NAME FIXTURE REGEX): `--check-content` with tests/fixtures/FIXTURE laid
# over the game's own assets must print what REGEX matches.
function(fb_content_test name fixture regex)
  add_test(NAME content.${name}
    COMMAND fruitblend --check-content --assets ${CMAKE_SOURCE_DIR}/tests/fixtures/${fixture})
  set_tests_properties(content.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${regex}")
endfunction()

# The glass layout rule catches a scene that breaks it (a copy of "final" laid over the
# game's own assets).
fb_content_test(glass_layout_rule layout_broken
  "straw2: the straw must carry the tag .straw2.*tall_glass: child 3 must be named .glass3.*glass5: glass 5 has no child 4.*final.straw_list: must hold the pictures of decoration.straw_list in the same order")

# The backdrop rule catches a backdrop drawn without bleed and a scene without a backdrop
# (two small scenes laid over the game's own assets).
fb_content_test(backdrop_rule backdrop_broken
  "scenes/demo.json: background: the backdrop must cover a 16:9 window \\(x from -8.89 to 8.89\\), its picture reaches x -2.8[12].*scenes/demo.json: background: the backdrop must cover a 9:21 window \\(y from -6.56 to 6.56\\), its picture reaches y -5.00.*scenes/effects.json: \\(scene\\): no backdrop")

# Random input over every scene of the manifest, read here so a scene added to game.json is
# covered without touching this file.
file(READ ${CMAKE_SOURCE_DIR}/assets/game.json fb_manifest)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/game.json)
foreach(list sceneOrder extraScenes)
  string(JSON count LENGTH "${fb_manifest}" ${list})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON scene GET "${fb_manifest}" ${list} ${i})
    add_test(NAME monkey.${scene}
      COMMAND fruitblend --headless --scene ${scene} --seed 13 --script ${CMAKE_SOURCE_DIR}/tests/monkey/play.scn)
  endforeach()
endforeach()

# Broken pictures, a broken font and a broken sound laid over the game's own assets: the
# content check decodes what the scenes reach and names each file with its reason.
fb_content_test(broken_assets assets_broken
  "art/flow/bubble.svg: not an SVG picture \\(no <svg> tag\\).*art/flow/hero.png: empty file.*art/flow/loading_bg.png: 10000x10000 pixels, larger than the 4096x4096 limit.*art/flow/menu_bg.svg: not an SVG picture \\(the <svg> tag is cut off\\).*sounds/click.wav: not a PCM WAV sound.*fonts/DejaVuSans-Bold.ttf: not a TrueType or OpenType font \\(no font signature\\).*content: 12 scenes checked, 6 errors")
# Broken language tables laid over the game's own: a table that cannot be read is named by
# line, a text a table lacks, a text too long for its box, a character its font lacks and a
# label whose text is in no table are each named.
fb_content_test(broken_tables lang_broken
  "lang/fr.po:12: msgstr without a msgid before it.*lang/de.po: no translation of \"Cheers!\".*lang/de.po: \"Später 漢\": fonts/DejaVuSans-Bold.ttf has no glyph for U\\+6F22.*scenes/prefabs/exit_dialog.json: ExitDialog/no_btn/label: text \\(de\\): \"Beenden Beenden Beenden Beenden\" is 5.87 wide at its smallest, its box 2.30.*scenes/prefabs/rate_prompt.json: rate_prompt/CallOut/rate_btn/label: text: \"Rate us\" is in no language table \\(lang/fruitblend.pot\\).*content: 12 scenes checked, 94 errors")
# A game.json that is not JSON is named with the line and column of the mistake.
fb_cli_test(manifest_not_json 1 "game.json: not valid JSON ([json.exception.parse_error.101] parse error at line 4, column 1"
            --check-content --assets ${CMAKE_SOURCE_DIR}/tests/fixtures/manifest_broken)

# The layers (cmake/layers.txt): every include of src/ follows the table, the check catches
# an include running up or sideways, and a game file including a backend header does not
# compile while one including what its layer may include does.
add_test(NAME layers.includes_follow_the_table
  COMMAND ${Python3_EXECUTABLE} ${FB_LAYER_CHECK} ${FB_LAYER_TABLE} ${CMAKE_SOURCE_DIR}/src --graph)
add_test(NAME layers.check_names_wrong_includes
  COMMAND ${Python3_EXECUTABLE} ${FB_LAYER_CHECK} ${FB_LAYER_TABLE} ${CMAKE_SOURCE_DIR}/tests/layers/wrong_tree)
set_tests_properties(layers.check_names_wrong_includes PROPERTIES WILL_FAIL TRUE)
add_test(NAME layers.check_names_wrong_includes_lines
  COMMAND ${Python3_EXECUTABLE} ${FB_LAYER_CHECK} ${FB_LAYER_TABLE} ${CMAKE_SOURCE_DIR}/tests/layers/wrong_tree)
set_tests_properties(layers.check_names_wrong_includes_lines PROPERTIES PASS_REGULAR_EXPRESSION
  "recipe/wrong.cpp:2: recipe may not include minigame/level_manager.hpp.*recipe/wrong.cpp:3: recipe may not include platform/sdl/software_target.hpp")
foreach(probe wrong_include:fail right_include:pass)
  string(REPLACE ":" ";" probe ${probe})
  list(GET probe 0 name)
  list(GET probe 1 expect)
  add_test(NAME layers.recipe_${name}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/tests/layers/${name}.cpp
            -DINCLUDE=${FB_LAYER_DIR}/recipe -DWORK=${CMAKE_BINARY_DIR}/layer_probe/${name}
            -DCOMPILER=${CMAKE_CXX_COMPILER} -DEXPECT=${expect}
            -P ${CMAKE_SOURCE_DIR}/tests/layers/probe.cmake)
endforeach()

# The web page's own logic (sound unlock, pause when hidden, back button, loading line, live
# region, the "Play again" offer)
# against stand-ins for the browser; needs Node only, no browser or web build.
find_program(FB_NODE node)
if(FB_NODE)
  add_test(NAME web.page_logic COMMAND ${FB_NODE} ${CMAKE_SOURCE_DIR}/tests/web/page_logic_test.js)
endif()

# The web build's sounds: the same WAVs give the same Ogg bytes (a build changes a file only
# when its sound changed). The whole page, built twice in two folders from two clones,
# gives the same files too; that takes two web builds and is checked by hand (README).
find_program(FB_TEST_OGGENC oggenc)
if(FB_TEST_OGGENC)
  add_test(NAME web.encode_sounds_same_bytes
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/web/encode_sounds_test.py ${FB_TEST_OGGENC})
endif()

# Every other scenario reads the English texts whatever the tester's own locale is.
get_property(fb_tests DIRECTORY PROPERTY TESTS)
foreach(t ${fb_tests})
  if(t MATCHES "^(scenario|monkey)\\." AND NOT t STREQUAL "scenario.lang_system_de")
    set_tests_properties(${t} PROPERTIES ENVIRONMENT "LANGUAGE=;LC_ALL=;LC_MESSAGES=;LANG=C.UTF-8")
  endif()
endforeach()

# The generated sounds: effects within 3 dB of each other, no clip at full scale, soft
# edges on every one-shot and on every note of the music, seamless loops, a music loop of a
# minute or more; and the check itself names each of those faults planted in good clips.
set(FB_SOUND_CHECK ${CMAKE_SOURCE_DIR}/tests/sounds/check_sounds.py)
add_test(NAME sounds.levels_edges_and_seams
  COMMAND ${Python3_EXECUTABLE} ${FB_SOUND_CHECK} ${FB_ASSET_BUILD_DIR}/sounds ${CMAKE_SOURCE_DIR}/assets/scenes
          ${FB_SOUND_SCRIPT})
add_test(NAME sounds.check_names_faults COMMAND ${Python3_EXECUTABLE} ${FB_SOUND_CHECK} --self-test ${FB_SOUND_SCRIPT})
