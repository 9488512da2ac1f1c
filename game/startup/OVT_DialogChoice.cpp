/*
 * Tests a previous answer's text against a choice entry. The base test refuses every answer, and
 * the numeric one compares the parsed answer with its stored number.
 */
#include "game/startup/OVT_DialogChoice.h"

#include <charconv>

namespace Overture {

bool OVT_DialogChoice::CheckValue(const std::string&) const { return false; }

bool OVT_FloatDialogChoice::CheckValue(const std::string& otherValue) const {
    // Answers are the game's own texts (ages, "Accept"): plain decimal numbers, whatever the culture.
    float v = 0;
    const char* end = otherValue.data() + otherValue.size();
    auto [stop, error] = std::from_chars(otherValue.data(), end, v);
    // The whole text must be used up: "18" passes on as 18, while "18a" stops early and fails.
    if (otherValue.empty() || error != std::errc{} || stop != end) return false;
    switch (comparison) {
    case Comparison::EqualTo: return v == number;
    case Comparison::GreaterThan: return v > number;
    case Comparison::LessThan: return v < number;
    case Comparison::GreaterThanEqualTo: return v >= number;
    case Comparison::LessThanEqualTo: return v <= number;
    }
    return false;
}

} // namespace Overture
