/*
 * Builds the typed getters on the virtual find(), so a store needs no typed lookup of its own.
 */
#include "engine/storage/Preferences.h"

namespace engine {

namespace {

template <class T>
T valueOr(const std::optional<PreferenceValue>& found, T fallback) {
    if (!found) return fallback;
    // No conversion: an entry holding the int 3, read through getFloat, gives the fallback, not
    // 3.0.
    if (const T* value = std::get_if<T>(&*found)) return *value;
    return fallback;
}

} // namespace

std::int32_t Preferences::getInt(std::string_view name, std::int32_t fallback) const {
    return valueOr(find(name), fallback);
}

float Preferences::getFloat(std::string_view name, float fallback) const { return valueOr(find(name), fallback); }

std::string Preferences::getString(std::string_view name, std::string_view fallback) const {
    return valueOr(find(name), std::string(fallback));
}

} // namespace engine
