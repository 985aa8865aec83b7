#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "platform/gpu/Sprite.h"

namespace platform::gpu {
class Image;
class TextField;
} // namespace platform::gpu
namespace r51core::ui {
class CustomTextField;
}
namespace vess::ui {
class GpuButton;
}

namespace vess::quests::ui::conversation {

// The GPU dialog box: the bundle's "dialogBox" with Next ("next_btn"), Skip-all ("skip_btn") and
// the line drawn as one picture inside the text area ("bg"). Next, and the end of any touch on the
// box, report "SHOW_NEXT_DIALOG" on the player; Skip-all "SKIP_ALL_DIALOGS"; no touch goes past
// the box. A line longer than its field is cut at the field's bounds.
class QuestConversationStage3DDialogBox : public platform::gpu::Sprite {
public:
    // `player` is not owned and must outlive the box; `asset` is the bundle's "dialogBox".
    QuestConversationStage3DDialogBox(std::shared_ptr<platform::gpu::DisplayObject> asset,
                                      platform::EventDispatcher* player);
    ~QuestConversationStage3DDialogBox() override;

    // The line (HTML) as the box's picture; the previous line's picture and texture go.
    void setText(const std::string& text);

    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& dialogAsset() const { return asset_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::GpuButton>& nextButton() const { return nextBtn_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::GpuButton>& skipButton() const { return skipBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Image>& linePicture() const { return line_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::TextField>& nextLabel() const { return nextLabel_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& sourceField() const { return source_; }
    [[nodiscard]] const platform::Rectangle& textArea() const { return textArea_; }

    void dispose() override;

private:
    void build();
    void releaseLine();
    void report(const char* type);

    std::shared_ptr<platform::gpu::Sprite> asset_;
    platform::EventDispatcher* player_ = nullptr; // not owned: the player outlives the view
    std::shared_ptr<vess::ui::GpuButton> nextBtn_;
    std::shared_ptr<vess::ui::GpuButton> skipBtn_;
    std::shared_ptr<platform::gpu::Image> line_;
    std::shared_ptr<r51core::ui::CustomTextField> source_;
    std::shared_ptr<platform::gpu::TextField> nextLabel_;
    platform::Rectangle textArea_;
    double padX_ = 30;
    double padY_ = 20;
    platform::ScopedListener touch_;
    platform::ScopedListener nextClicked_;
    platform::ScopedListener skipClicked_;
    bool disposed_ = false;
};

} // namespace vess::quests::ui::conversation
