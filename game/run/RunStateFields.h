#pragma once
// The class-wide run state as a plain table by "Class.field", for automation scripts (set, dump)
// and for tests that must start from the values before any run.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct RunStateField {
    std::string name;                          // "Controller.speed"
    std::function<nlohmann::json()> get;       // number or bool
    std::function<bool(std::string_view)> set; // false: the text is not a value of the field's type
};

const std::vector<RunStateField>& runStateFields();
const RunStateField* findRunStateField(std::string_view name);

// Puts every class-wide field of the run back to its value before the first run.
void restoreFirstRunState();

} // namespace game
