// A game file reaching into a backend: the recipe layer may not include sdl/.
#include "platform/sdl/software_target.hpp"

int probe() { return 0; }
