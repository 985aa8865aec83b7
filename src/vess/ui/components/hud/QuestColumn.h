#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::ui {
class BaseIconColumn;
}

namespace vess::quests::ui::components {
class HUDQuestIconColumn;
}

namespace vess::quests::ui::icons {
class QuestBookHUDIcon;
}

namespace vess::ui::components::hud {

// The HUD's left column: the quest icons of the current place and the quest book at the bottom of
// the screen, with the two ink flows of a move between the world and an island. The closing flow
// flies the icons into the book before a transition goes on (its callback runs exactly once on
// every path); the opening flow drops them out of the book when the HUD is back.
//
// While a flow plays the real icons and the book are hidden and flying copies move inside the
// flow clip over the book. The four clips and the flying holder are made once and reused.
class QuestColumn : public UIComponentSprite {
public:
    static constexpr const char* QUEST_ICON_LOADED = "questIconLoaded";
    static constexpr const char* SOUND = "$CATALOG$/sounds/UI/BV_UI_QuestSideMenu.mp3";
    static constexpr int MAX_FLYING = 3;

    explicit QuestColumn(ConstructionKey key);
    ~QuestColumn() override;

    [[nodiscard]] const std::shared_ptr<BaseIconColumn>& icons() const { return icons_; }
    // The same column as the HUD's quest icon column.
    [[nodiscard]] const std::shared_ptr<quests::ui::components::HUDQuestIconColumn>& questIcons() const {
        return questIcons_;
    }
    // The quest book button: its `icon` clip holds "questHolder", where the book is.
    [[nodiscard]] const std::shared_ptr<quests::ui::icons::QuestBookHUDIcon>& questBook() const {
        return book_;
    }
    [[nodiscard]] platform::Point getGlobalCoords() const;

    void showQuestBookIcon();
    void hideQuestBookIcon();
    void showQuestBookBannerAnimation(const std::string& questKey);
    void showQuestOpeningFlowAnimation();
    void showQuestClosingFlowAnimation(std::function<void()> callback);

    [[nodiscard]] bool openingPlaying() const { return openingPlaying_; }
    [[nodiscard]] bool closingPlaying() const { return closingPlaying_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& openingClip() const { return openingClip_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& closingClip() const { return closingClip_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& closingSplat() const { return closingSplat_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& openingSplat() const { return openingSplat_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& flyingHolder() const { return flyingHolder_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void placeOverBook(platform::MovieClip& clip);
    // Active macro quests of the place, in order, after the icons were asked to add them.
    [[nodiscard]] std::vector<std::string> questsOf(const std::string& location);
    [[nodiscard]] platform::Point restingPlace(const std::string& questKey,
                                               platform::DisplayObject& into) const;
    void clearFlyingCopies();
    void startOpeningCopy(int position);
    void startClosingCopy(int position);
    void endOpening(bool showBook);
    void stopClosing();
    void finishClosing();
    void clearFrameScripts();
    void callClosingCallback();

    std::shared_ptr<BaseIconColumn> icons_;
    std::shared_ptr<quests::ui::components::HUDQuestIconColumn> questIcons_;
    std::shared_ptr<quests::ui::icons::QuestBookHUDIcon> book_;
    std::shared_ptr<platform::MovieClip> openingClip_;
    std::shared_ptr<platform::MovieClip> closingClip_;
    std::shared_ptr<platform::MovieClip> openingSplat_;
    std::shared_ptr<platform::MovieClip> closingSplat_;
    std::shared_ptr<platform::Sprite> flyingHolder_;
    bool openingPlaying_ = false;
    bool closingPlaying_ = false;
    std::function<void()> closingCallback_;
};

} // namespace vess::ui::components::hud
