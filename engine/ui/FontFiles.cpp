/*
 * Reports each file as ready at once, without looking for it.
 */
#include "engine/ui/FontFiles.h"

namespace engine {

bool fontFileArrived(const std::string&) { return true; }

} // namespace engine
