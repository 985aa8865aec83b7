#pragma once

#include <memory>
#include <string>

#include "platform/core/MainLoop.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/IAssetDescriptor.h"

namespace platform {
class Bitmap;
}

namespace vess::quests::ui::conversation {

// The still picture of one speaker of the display-list conversation view. It announces
// "Vess_assets_ready" once, on the turn after its picture was added or its load failed; a speaker
// whose picture fails (or whose name names none) is logged and shows nothing. Made by shared
// pointer: the load calls back through a weak handle.
class QuestConversationNativeCharacterComponent : public platform::Sprite {
public:
    static constexpr const char* CHARACTER_ART_BASE_URL = "$CATALOG$/img/characters/$UISCALE$/";
    static constexpr const char* ASSETS_READY_EVENT = "Vess_assets_ready";

    explicit QuestConversationNativeCharacterComponent(std::string charName);
    ~QuestConversationNativeCharacterComponent() override;

    // Starts the load; once.
    void load();
    [[nodiscard]] const std::string& charName() const { return charName_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& picture() const { return picture_; }
    [[nodiscard]] bool isReady() const { return ready_; }
    [[nodiscard]] bool failed() const { return failed_; }
    // Drops the picture and its loaded content.
    void dispose();

private:
    void onLoaded();
    void onFailed();
    void reportReadyNextTurn();

    std::string charName_;
    r51core::assets::AssetDescriptorPtr descriptor_;
    std::shared_ptr<platform::Bitmap> picture_;
    platform::MainLoop::TaskId readyTask_ = 0;
    bool loading_ = false;
    bool ready_ = false;
    bool failed_ = false;
    bool disposed_ = false;
};

} // namespace vess::quests::ui::conversation
