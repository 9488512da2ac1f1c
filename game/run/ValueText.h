#pragma once
// The texts the protected store encrypts for numbers. Independent of the process locale (a
// decimal-comma device writes and reads the same texts as any other): these are stored data.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::ValueText {

// Decimal digits, "-" for negatives, no "+" and no separators: "1500", "-2147483648".
std::string formatInt(std::int32_t value);
// Optional sign, decimal digits, surrounding white space; nothing when out of 32-bit range.
std::optional<std::int32_t> parseInt(std::string_view text);

// General format, at most 7 significant digits, a point as separator, exponent form from 1e7
// (and below 1e-4): "1234.5", "1e+07".
std::string formatFloat(float value);
// A decimal float with a point; sign, exponent and surrounding white space accepted; nothing
// when it does not fit a float or is not finite ("nan", "inf").
std::optional<float> parseFloat(std::string_view text);

} // namespace game::ValueText
