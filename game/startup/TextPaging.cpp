#include "game/startup/TextPaging.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace Overture {

void TextPageChange::PageNext() {
    engine::TextLabel& text = LR_WIRED(targetText);
    if (text.pageToDisplay() >= text.pageCount()) return;
    text.setPageToDisplay(text.pageToDisplay() + 1);
    PageChange.raise();
}

void TextPageChange::PagePrevious() {
    engine::TextLabel& text = LR_WIRED(targetText);
    if (text.pageToDisplay() < 2) return;
    text.setPageToDisplay(text.pageToDisplay() - 1);
    PageChange.raise();
}

void TextPageNum::onCreate() {
    myText = getComponent<engine::TextLabel>();
    if (myText) myText->setText("");
}

void TextPageNum::onStart() {
    LR_WIRED(targetTextBox).preRender.add([this](const engine::TextInfo& info) {
        TargetTextBox_OnPreRenderText(&info);
    });
    for (TextPageChange* control : pageChange)
        if (control) control->PageChange.add([this] { UpdateText(); });
    // The text may have been laid out before this listened: take its pages as they stand.
    UpdateText(&targetTextBox->info());
}

void TextPageNum::UpdateText(const engine::TextInfo* info) { ChangePageControlVisibility(info && info->pageCount > 1); }

void TextPageNum::UpdateText() { ChangePageControlVisibility(false); }

void TextPageNum::ChangePageControlVisibility(bool visible) {
    // Applied at the end of the frame, in the order asked: a page change hides first, and the
    // layout of the new page that follows in the same frame shows the controls again.
    startRoutine([](TextPageNum& self, bool show) -> engine::Routine {
        co_await engine::EndOfFrame{};
        for (TextPageChange* control : self.pageChange)
            if (control) control->object().setActive(show);
        if (!self.myText) co_return;
        if (show) {
            self.myText->setText(std::to_string(self.targetTextBox->pageToDisplay()) + " / " +
                                 std::to_string(self.targetTextBox->pageCount()));
            self.myText->forceRebuild();
        } else {
            self.myText->setText("");
        }
    }(*this, visible));
}

} // namespace Overture
