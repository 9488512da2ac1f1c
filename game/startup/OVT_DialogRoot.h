#pragma once
// What every view the flow viewer creates from a template has: a completion event, raised once
// with the view's answer, after which the view destroys its own object; the background the style
// paints; and the style the view settled on.
#include "engine/core/Component.h"
#include "game/startup/DialogResult.h"
#include "game/startup/LocalizedText.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class TextLabel;
} // namespace engine

namespace Overture {

class OVT_DialogBase;
class OVT_DialogStyle;

class OVT_DialogRoot : public engine::Component {
public:
    DialogResultEvent DialogComplete; // empty from the view's creation on
    engine::Image* background = nullptr;
    // Labels written straight on the background: the style's background decides whether they are
    // dark or light, so they read on a light and a dark style alike.
    std::vector<engine::TextLabel*> inkLabels;

    const std::shared_ptr<const OVT_DialogStyle>& finalStyle() const { return finalStyle_; }

    virtual void SetStyle(std::shared_ptr<const OVT_DialogStyle> style);
    virtual void SetData(std::shared_ptr<const OVT_DialogBase> desc, std::shared_ptr<const OVT_DialogStyle> style);

    // The first label on `target` or under it shows the text in the current language, and follows
    // every change of the language while it is shown.
    static void SetLocalizedText(const LocalizedText& text, engine::SceneObject& target);

protected:
    // Raises DialogComplete with the answer and destroys the view's object.
    void complete(std::shared_ptr<const DialogResult> result);

private:
    std::shared_ptr<const OVT_DialogStyle> finalStyle_;
};

} // namespace Overture
