// An include running up (recipe into minigame) and one sideways into a backend.
#include "minigame/level_manager.hpp"
#include "platform/sdl/software_target.hpp"
