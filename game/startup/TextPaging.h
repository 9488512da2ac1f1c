#pragma once
// A long text label read page by page: next and previous page buttons (TextPageChange) and a page
// label "2 / 3" (TextPageNum) that show only while the text has more than one page.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/startup/LocalizedText.h"

#include <array>

namespace engine {
class TextLabel;
struct TextInfo;
} // namespace engine

namespace Overture {

class TextPageChange : public engine::Component {
public:
    using PageChangeAction = engine::Event<>;

    void PageNext();
    void PagePrevious();

    engine::TextLabel* targetText = nullptr;
    PageChangeAction PageChange;
};

class TextPageNum : public engine::Component {
public:
    void TargetTextBox_OnPreRenderText(const engine::TextInfo* info) { UpdateText(info); }
    void UpdateText(const engine::TextInfo* info);
    void UpdateText();

    std::array<TextPageChange*, 2> pageChange{};
    engine::TextLabel* targetTextBox = nullptr;
    LocalizedText targetStr;
    engine::TextLabel* myText = nullptr;

private:
    void onCreate() override;
    void onStart() override;
    void ChangePageControlVisibility(bool visible);
};

} // namespace Overture
