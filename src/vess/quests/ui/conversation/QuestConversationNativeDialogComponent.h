#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
}
namespace r51core::ui {
class CustomTextField;
}

namespace vess::quests::ui::conversation {

// The dialog box of the display-list conversation view: the HUD's gradient band along the bottom
// edge, the "Quest_Dialog" box with its line, Next and Skip-all. Next reports "SHOW_NEXT_DIALOG"
// and Skip-all "SKIP_ALL_DIALOGS" on the conversation player; a line too big for its field is
// shrunk until it fits, never below MIN_FONT_SIZE.
class QuestConversationNativeDialogComponent : public vess::ui::UIComponentSprite {
public:
    static constexpr const char* UI_READY = "ui_ready";
    // The fit's floor: a font this small is not shrunk further, whatever is left over.
    static constexpr double MIN_FONT_SIZE = 8;

    // `player` is not owned and must outlive the component.
    QuestConversationNativeDialogComponent(ConstructionKey key, platform::EventDispatcher* player);
    ~QuestConversationNativeDialogComponent() override;

    // The line as HTML, fitted to the field.
    void setText(const std::string& text);
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& dialogBox() const { return dialogBox_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& gradient() const { return gradient_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& nextButton() const { return nextBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& skipButton() const { return skipBtn_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& lineField() const {
        return lineField_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& nextLabel() const {
        return nextLabel_;
    }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void onNext(platform::Event& e);
    void onSkip(platform::Event& e);

    platform::EventDispatcher* player_ = nullptr; // not owned: the player outlives the view
    std::shared_ptr<platform::Sprite> gradient_;
    std::shared_ptr<platform::Sprite> dialogBox_;
    std::shared_ptr<platform::Sprite> nextBtn_;
    std::shared_ptr<platform::Sprite> skipBtn_;
    std::shared_ptr<r51core::ui::CustomTextField> lineField_;
    std::shared_ptr<r51core::ui::CustomTextField> nextLabel_;
    // The field's own size, where every new line starts.
    std::optional<double> fieldFontSize_;
};

} // namespace vess::quests::ui::conversation
