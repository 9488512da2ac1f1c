#include "game/startup/LocalizedText.h"

namespace Overture {

std::string resolve(const LocalizedText& text) { return text.text; }

} // namespace Overture
