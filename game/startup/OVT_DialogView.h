#pragma once
// What the flow viewer expects of every view it creates from a template: a completion event,
// raised once with the view's answer, after which the view destroys its own object.
#include "engine/core/Component.h"
#include "game/startup/DialogResult.h"

#include <memory>

namespace Overture {

class OVT_DialogStyle;

class OVT_DialogView : public engine::Component {
public:
    DialogResultEvent DialogComplete;

protected:
    // Raises DialogComplete with the answer and destroys the view's object.
    void complete(std::shared_ptr<const DialogResult> result);
};

} // namespace Overture
