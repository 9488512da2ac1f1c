#include "game/startup/OVT_DialogView.h"

#include "engine/core/World.h"

namespace Overture {

void OVT_DialogView::complete(std::shared_ptr<const DialogResult> result) {
    DialogComplete.raise(std::move(result));
    world().destroy(object()); // at the end of the frame
}

} // namespace Overture
