// Not part of the test program: the include rule's check compiles it with the engine's include
// folders, where its own header is found and the game's must not be.
#include "engine/core/Ref.h"
#include "game/ContentNames.h"
