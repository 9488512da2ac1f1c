#include "engine/storage/SavedFiles.h"

namespace engine {

void savedFilesChanged() {}

} // namespace engine
