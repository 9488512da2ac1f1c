/*
 * Keeps a clamped selection over a list of texts, and builds the drop-down list out of scene
 * objects each time it opens. A click runs show(), which builds the list and hands it to the
 * UiSystem as a popup; a row's toggle then leads through chooseFromList() to setSelectedIndex()
 * and hide(). list_ is the open state itself: set at the end of buildList() and cleared first in
 * hide(). Rows copy the option texts when built, so later option changes show at the next opening.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace engine {

namespace {

UiRect& addRect(SceneObject& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position,
                glm::vec2 size) {
    UiRect& r = o.addComponent<UiRect>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.anchoredPosition = position;
    r.size = size;
    return r;
}

} // namespace

void Dropdown::onCreate() {
    UiControl::onCreate();
    if (!captionText) captionText = object().getComponentInChildren<TextLabel>(true);
    refreshShownValue();
}

void Dropdown::onDestroy() { list_ = nullptr; } // the list goes with this object

// The selected index is kept and valueChanged isn't raised, even when the text at that index is
// now another; addOptions() refreshes the caption.
void Dropdown::setOptions(const std::vector<std::string>& texts) {
    options_.clear();
    addOptions(texts);
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t});
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    refreshShownValue();
}

// Compares after clamping: with 3 options and index 2 selected, asking for 9 gives 2 again and
// raises nothing.
void Dropdown::setSelectedIndex(int index) {
    const int before = selected_;
    setSelectedIndexWithoutNotify(index);
    if (selected_ != before) valueChanged.raise(selected_);
}

void Dropdown::setSelectedIndexWithoutNotify(int index) {
    // With 3 options, 7 becomes 2 and -1 becomes 0. The empty case is apart because std::clamp
    // needs its upper bound, here -1, not to be below the lower one.
    selected_ = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    TextLabel* caption = captionText.get();
    if (!caption) return;
    // An index past the end, as after clearOptions(), shows an empty caption instead of reading
    // outside the vector.
    caption->setText(selected_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(selected_)].text
                                                                   : std::string());
}

void Dropdown::onClick(const PointerEvent&) {
    if (isExpanded()) {
        hide();
    } else {
        show();
    }
}

void Dropdown::show() {
    if (isExpanded() || !isActiveAndEnabled() || options_.empty()) return;
    world().batch([this] { buildList(); });
    UiSystem* ui = world().system<UiSystem>();
    if (!ui || !list_) return;
    // Needs the list that buildList() has just stored in list_. Without a UiSystem the list exists
    // but isn't registered as a popup.
    ui->openPopup(*this, *list_.get());
    ui->select(selectedItem_.get());
}

void Dropdown::hide() {
    SceneObject* list = list_.get();
    if (!list) return;
    // Cleared before the calls below, so a hide() reached again from them finds no list and
    // returns.
    list_ = nullptr;
    // Hidden at once so it takes no further press this frame; gone at the end of the frame.
    list->setActive(false);
    world().destroy(*list);
}

void Dropdown::chooseFromList(int index) {
    // Listeners of valueChanged run while the list is still open; if one of them calls hide(), the
    // call below does nothing.
    setSelectedIndex(index);
    hide();
}

void Dropdown::buildList() {
    World& w = world();
    const int count = static_cast<int>(options_.size());
    // With rows of 90 units, 12 options and visibleItems 5 give a list 450 high, and 3 options
    // give 270. The list is at least one row high, even if visibleItems is 0.
    const int shown = std::max(1, std::min(count, visibleItems));
    const TextLabel* caption = captionText.get();

    SceneObject& list = w.createObject("Dropdown List", &object());
    addRect(list, {0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, shown * itemHeight}).drawOnTop = true;
    Image& background = list.addComponent<Image>();
    background.color = listColor;
    if (listSprite) {
        background.sprite = listSprite;
        background.drawMode = Image::DrawMode::Sliced;
    }
    ScrollArea& area = list.addComponent<ScrollArea>();

    SceneObject& content = w.createObject("Content", &list);
    // Narrower by the scroll bar and moved left by half of that, so the free strip is on the
    // right: in a list 300 wide with a bar of 30, the rows span 0 to 270. The height covers every
    // option, not just the visible ones.
    UiRect& contentRect =
        addRect(content, {0, 1}, {1, 1}, {0.5f, 1}, {-scrollBarWidth / 2, 0}, {-scrollBarWidth, count * itemHeight});
    area.content = contentRect;

    for (int i = 0; i < count; ++i) {
        SceneObject& item =
            w.createObject("Item " + std::to_string(i) + ": " + options_[static_cast<size_t>(i)].text, &content);
        // Rows are stacked down from the content's top: with a height of 90, row 2 sits at -180.
        addRect(item, {0, 1}, {1, 1}, {0.5f, 1}, {0, -i * itemHeight}, {0, itemHeight});
        Image& highlight = item.addComponent<Image>();
        highlight.color = selectedItemColor;
        Toggle& toggle = item.addComponent<Toggle>();
        toggle.checkmark = highlight;
        // Set before the listener below is added, so building the list chooses nothing.
        toggle.setIsOnWithoutNotify(i == selected_);
        if (i == selected_) selectedItem_ = &item;
        // The new state is ignored, so a press on the selected row that turns its toggle off still
        // chooses that row and closes the list.
        toggle.valueChanged.add([this, i](bool) { chooseFromList(i); });

        SceneObject& text = w.createObject("Item Label", &item);
        // Stretched over the row but 40 units narrower and centred, which leaves 20 on either
        // side.
        addRect(text, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, 0});
        TextLabel& label = text.addComponent<TextLabel>();
        label.setFontSize(fontSize);
        label.color = textColor;
        label.setWrapping(false);
        label.setAlignment(TextLabel::HorizontalAlign::Left, TextLabel::VerticalAlign::Middle);
        if (caption) {
            label.setFont(caption->font());
            label.setFontMaterial(caption->fontMaterial());
        }
        label.setText(options_[static_cast<size_t>(i)].text);
    }

    SceneObject& barObject = w.createObject("Scrollbar", &list);
    addRect(barObject, {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {scrollBarWidth, 0});
    barObject.addComponent<Image>().color = scrollBarColor;
    ScrollBar& bar = barObject.addComponent<ScrollBar>();
    bar.direction = ScrollBar::Direction::BottomToTop;
    SceneObject& handle = w.createObject("Handle", &barObject);
    UiRect& handleRect = addRect(handle, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle.addComponent<Image>().color = handleColor;
    bar.handle = handleRect;
    bar.setValueWithoutNotify(1); // the top of the list
    area.verticalBar = bar;

    list_ = &list;
}

} // namespace engine
