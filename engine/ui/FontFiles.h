#pragma once
// Whether a font file may be looked for now. On the desktop every font is installed with the system
// (FontFiles.cpp); the browser fetches the largest (the CJK collection) only when a label first asks
// for it, and says it has arrived once it is in the page's files (FontFiles.web.cpp).
#include <string>

namespace engine {

// False while the file is being fetched (the first call starts it); true for any other file.
bool fontFileArrived(const std::string& fileName);

} // namespace engine
