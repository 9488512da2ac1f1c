#pragma once
// The class-wide run state, one table per owner: each field's "Class.field" name, the variable and
// its value before the first run. The owner keeps its table beside its fields (a static
// runStateTable()) and RunStateFields.cpp lists the owners; the first-run restore and the scripts'
// field list (set, dump) both come from the tables, so a field is written down once.
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

struct RunStateField {
    std::string name;                          // "Controller.speed"
    std::function<nlohmann::json()> get;       // number or bool; null: not open to scripts
    std::function<bool(std::string_view)> set; // false: the text is not a value of the field's type
    std::function<void()> restore;             // back to the first-run value
    std::function<bool()> atFirstRun;          // holds the first-run value
};

using RunStateTable = std::vector<RunStateField>;

namespace detail {

bool parseRunStateBool(std::string_view text, bool& out);

template <class T>
bool parseRunStateNumber(std::string_view text, T& out) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return false; // a NaN distance never ends a run
    }
    out = value;
    return true;
}

} // namespace detail

// A field scripts may read and write: a number or a bool.
template <class T>
requires std::is_arithmetic_v<T> RunStateField runStateField(std::string name, T& value,
                                                             std::type_identity_t<T> firstRun) {
    RunStateField field{std::move(name), [&value] { return nlohmann::json(value); },
                        [&value](std::string_view text) {
                            if constexpr (std::is_same_v<T, bool>) {
                                return detail::parseRunStateBool(text, value);
                            } else {
                                return detail::parseRunStateNumber(text, value);
                            }
                        },
                        [&value, firstRun] { value = firstRun; }, [&value, firstRun] { return value == firstRun; }};
    return field;
}

// A field only put back at the first-run restore (a reference, a position, a mode).
template <class T>
RunStateField restoredRunStateField(std::string name, T& value, std::type_identity_t<T> firstRun) {
    return {std::move(name), nullptr, nullptr, [&value, firstRun] { value = firstRun; },
            [&value, firstRun] { return value == firstRun; }};
}

// Every owner's fields, in the owners' order.
const std::vector<RunStateField>& runStateFields();
// Only the fields open to scripts.
const RunStateField* findRunStateField(std::string_view name);

// Puts every class-wide field of the run back to its value before the first run.
void restoreFirstRunState();

} // namespace game
