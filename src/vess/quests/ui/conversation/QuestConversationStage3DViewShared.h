#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "vess/quests/ui/components/IConversationView.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"

namespace platform::gpu {
class Image;
class PixelMaskDisplayObject;
class Sprite;
} // namespace platform::gpu

namespace vess::quests::ui::conversation {

class ConversationPopupGradientComponent;
class QuestCharacterComponent;
class QuestConversationAssetRenderer;
class QuestConversationStage3DDialogBox;
class QuestMagnifierComponent;

// The conversation view of the GPU layer: each speaker an animated expression, framed in a
// magnifying glass unless it is one of the default characters, beside a dialog box that shows the
// line as a picture. It stands above every GPU layer with a blocker that stops every touch, and
// while it shows, the display list takes no input.
//
// The ready callback is called once, when every speaker, the magnifier (when one is needed) and the
// conversation bundle have loaded or failed, and never before the factory has returned. A view whose
// conversation bundle or magnifier failed has nothing to show a line in: it still reports ready
// (logged), then dispatches "SKIP_ALL_DIALOGS" on the player, so the conversation ends as skipped.
class QuestConversationStage3DViewShared : public stage3DUI::Stage3DUIComponent,
                                           public components::IConversationView {
protected:
    class ConstructionKey {
        friend class QuestConversationStage3DViewShared;
        friend class QuestConversationStage3DView;
        explicit ConstructionKey() = default;
    };

public:
    // `parent` (the dialogue player) is not owned and must outlive the view.
    QuestConversationStage3DViewShared(ConstructionKey key, std::vector<std::string> charNames,
                                       platform::EventDispatcher* parent, std::function<void()> onViewRdyCB,
                                       bool showOverUI = false, bool useUITransparency = false);
    ~QuestConversationStage3DViewShared() override;

    void showDialog(const std::string& charName, const std::string& dialogText) override;
    void showView() override;
    void hideView() override;
    void disposeUI() override;
    void setVisible(bool val) override;
    [[nodiscard]] platform::Rectangle getDialogBoxBounds() const override;

    [[nodiscard]] int pending() const { return pending_; }
    [[nodiscard]] bool isReady() const { return ready_; }
    // True when the bundle or the magnifier failed: the view is ready but shows nothing.
    [[nodiscard]] bool contentFailed() const { return contentFailed_; }
    [[nodiscard]] bool showOverUI() const { return showOverUI_; }
    [[nodiscard]] bool useUITransparency() const { return useUITransparency_; }
    // The arrangement chosen when the view got ready: through the lens or plain.
    [[nodiscard]] bool magnified() const { return magnified_; }
    [[nodiscard]] const std::vector<std::shared_ptr<QuestCharacterComponent>>& speakers() const {
        return speakers_;
    }
    [[nodiscard]] const std::shared_ptr<QuestCharacterComponent>& activeSpeaker() const {
        return activeSpeaker_;
    }
    [[nodiscard]] const std::shared_ptr<QuestConversationStage3DDialogBox>& dialogBox() const {
        return dialogBox_;
    }
    [[nodiscard]] const std::shared_ptr<QuestMagnifierComponent>& magnifier() const { return magnifier_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::PixelMaskDisplayObject>& maskContainer() const {
        return maskContainer_;
    }
    [[nodiscard]] const std::shared_ptr<ConversationPopupGradientComponent>& gradient() const {
        return gradient_;
    }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& foreground() const { return foreground_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Image>& screenBlocker() const { return blocker_; }

    // Whether a speaker's name is shown plain: it holds one of the default characters.
    [[nodiscard]] static bool isDefaultCharacter(const std::string& name);

protected:
    // Starts every load; the factory calls it once the view is held by a shared pointer.
    virtual void start();
    // Arranges gradient, box and speaker in the visible area; once, when ready.
    virtual void layout();
    [[nodiscard]] platform::EventDispatcher* conversationPlayer() const { return parent_; }

private:
    // Each part counts once, however often it reports.
    void partReady(const void* part);
    void onBundleLoaded();

    std::vector<std::string> charNames_;
    platform::EventDispatcher* parent_ = nullptr; // not owned: the player outlives its views
    std::function<void()> onViewRdyCB_;
    bool showOverUI_ = false;
    bool useUITransparency_ = false;
    std::shared_ptr<platform::gpu::Sprite> container_;
    std::shared_ptr<platform::gpu::Sprite> foreground_;
    std::shared_ptr<QuestConversationAssetRenderer> assetRenderer_;
    std::shared_ptr<ConversationPopupGradientComponent> gradient_;
    std::shared_ptr<QuestConversationStage3DDialogBox> dialogBox_;
    std::vector<std::shared_ptr<QuestCharacterComponent>> speakers_;
    std::shared_ptr<QuestCharacterComponent> activeSpeaker_;
    std::shared_ptr<QuestMagnifierComponent> magnifier_;
    std::shared_ptr<platform::gpu::PixelMaskDisplayObject> maskContainer_;
    std::shared_ptr<platform::gpu::Image> blocker_;
    std::vector<platform::ScopedListener> partListeners_;
    std::vector<const void*> reported_;
    int pending_ = 0;
    bool constructing_ = true;
    bool ready_ = false;
    bool contentFailed_ = false;
    bool magnified_ = false;
    bool shown_ = false;
    bool cachedUI_ = false;
    bool disposedUI_ = false;
};

} // namespace vess::quests::ui::conversation
