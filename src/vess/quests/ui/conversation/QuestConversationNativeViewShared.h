#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/quests/ui/components/IConversationView.h"

namespace platform {
class Sprite;
}

namespace vess::quests::ui::conversation {

class QuestConversationNativeDialogComponent;
class QuestConversationNativeCharacterComponent;

// The conversation view of the display list: a still picture of the speaker at the left of a dialog
// box, above a screen blocker that takes every tap. It shows what the dialogue player tells it and
// reports Next and Skip-all as plain events on the player.
//
// The ready callback is called once, when the dialog box and every picture have loaded or failed,
// and never before the factory has returned (a view whose parts are all at hand reports on a later
// turn of the loop), so the player may count the view after making it.
class QuestConversationNativeViewShared : public r51core::ui::UIComponent,
                                          public components::IConversationView {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.quests.ui.conversation::QuestConversationNativeViewShared";
    static constexpr const char* Event_Quest_Converstation_View_Shown =
        "Event_Quest_Converstation_View_Shown";
    static constexpr const char* Event_Quest_Converstation_View_Hidden =
        "Event_Quest_Converstation_View_Hidden";

    // `parent` (the dialogue player) is not owned and must outlive the view.
    QuestConversationNativeViewShared(ConstructionKey key, std::vector<std::string> charNames,
                                      platform::EventDispatcher* parent, std::function<void()> onViewRdyCB);
    ~QuestConversationNativeViewShared() override;

    void showDialog(const std::string& charName, const std::string& dialogText) override;
    void showView() override;
    void hideView() override;
    void disposeUI() override;
    void setVisible(bool val) override;
    [[nodiscard]] platform::Rectangle getDialogBoxBounds() const override;

    // The parts not yet ready.
    [[nodiscard]] int pending() const { return pending_; }
    [[nodiscard]] bool isReady() const { return ready_; }
    [[nodiscard]] const std::shared_ptr<QuestConversationNativeDialogComponent>& dialogComponent() const {
        return dialogComponent_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<QuestConversationNativeCharacterComponent>>&
    speakers() const {
        return speakers_;
    }
    [[nodiscard]] const std::shared_ptr<QuestConversationNativeCharacterComponent>& activeSpeaker() const {
        return activeSpeaker_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::UIComponent>& screenBlocker() const { return blocker_; }

protected:
    void runConstructorSteps() override;
    // Places box, speaker and blocker in the visible area.
    virtual void layout();
    [[nodiscard]] platform::EventDispatcher* conversationPlayer() const { return parent_; }

private:
    // Each part counts once, however often it reports.
    void partReady(const void* part);
    void switchSpeaker(const std::string& charName);
    void listenToStage(bool on);

    std::vector<std::string> charNames_;
    platform::EventDispatcher* parent_ = nullptr; // not owned: the player outlives its views
    std::function<void()> onViewRdyCB_;
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<QuestConversationNativeDialogComponent> dialogComponent_;
    std::vector<std::shared_ptr<QuestConversationNativeCharacterComponent>> speakers_;
    std::shared_ptr<QuestConversationNativeCharacterComponent> activeSpeaker_;
    std::shared_ptr<r51core::ui::UIComponent> blocker_;
    std::vector<platform::ScopedListener> partListeners_;
    std::vector<platform::ScopedListener> stageListeners_;
    std::vector<const void*> reported_;
    int pending_ = 0;
    bool constructing_ = true;
    bool ready_ = false;
    bool disposedUI_ = false;
};

} // namespace vess::quests::ui::conversation
