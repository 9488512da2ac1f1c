#pragma once
// The dump's "flow" section: the dialog on top of the startup flow's views, by its record's name and
// kind, with the names of its shown buttons (what `tap` presses); null when no dialog shows.
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace Overture {

nlohmann::json flowState(engine::World& world);

} // namespace Overture
