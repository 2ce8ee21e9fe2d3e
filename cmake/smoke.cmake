# Desktop smoke test: the real window (SDL video, renderer, SDL_mixer on the dummy audio
# driver, the frame loop) under a virtual X display for 120 frames of the demo scene. It
# passes when the game exits 0 and wrote the window's last frame as a PNG. Without
# xvfb-run the test reports itself skipped instead of failing.
add_test(NAME smoke.desktop_window
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/smoke_desktop.sh $<TARGET_FILE:fruitblend> ${CMAKE_BINARY_DIR}/shots/smoke)
# The window keeps its SVG rasters in the user cache folder: tests keep theirs in the build.
set_tests_properties(smoke.desktop_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 90
  ENVIRONMENT XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache)

# The startup screen's music in the window: the game starts as a player starts it (no
# --scene), and its debug log must show the mixer starting the looped "music" clip.
add_test(NAME smoke.desktop_music
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/smoke_music.sh $<TARGET_FILE:fruitblend> ${CMAKE_BINARY_DIR}/shots/smoke_music)
set_tests_properties(smoke.desktop_music PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 90
  ENVIRONMENT XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache)
