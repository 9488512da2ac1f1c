#pragma once
// Opens an address in the system browser. Only http and https addresses of printable characters
// are passed on, and never through a shell; anything else is refused with one error line. Without
// a window (headless runs, tests) nothing is launched: the address is only logged and kept.
#include "engine/core/System.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

class Browser : public System {
public:
    Browser(Log& log, bool launches) : log_(log), launches_(launches) {}

    // True when the address was accepted (and, with a window, handed to the system).
    bool open(std::string_view address);
    static bool isWebAddress(std::string_view address);
    const std::vector<std::string>& opened() const { return opened_; }

private:
    Log& log_;
    bool launches_;
    std::vector<std::string> opened_;
};

} // namespace engine
