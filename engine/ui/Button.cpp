/*
 * Raises clicked for pointer clicks and direct calls alike, while acceptsPointer() allows.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::click() {
    if (acceptsPointer()) clicked.raise();
}

} // namespace engine
