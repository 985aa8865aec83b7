#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MovieClip;
class Sprite;
} // namespace platform

namespace r51core::ui {
class CustomTextField;
}

namespace vess::quests::ui::icons {

// The world HUD's quest-book button: the HUD's book clip, whose tap area opens a new quest book
// through the popup queue. The clip shows only while the player has an active quest of their own
// (never in a friend's island view), judged again on every quest refresh. It also plays the
// completion banner of a quest that has no icon of its own in the column.
class QuestBookHUDIcon : public vess::ui::UIComponentSprite {
public:
    static constexpr const char* OPEN_SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenQuestBook.mp3";

    explicit QuestBookHUDIcon(ConstructionKey key);
    ~QuestBookHUDIcon() override;

    // The button clip ("collectionsBtn"); null before its art is in.
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& icon() const { return icon_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& banner() const { return banner_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& label() const { return label_; }

    // The completion banner of macro quest `key`, behind the button's siblings at the button's
    // height; skipped (and logged) when it cannot play.
    void showRewardAnimation(const std::string& key);
    // What a tap on "hit_mc" does.
    void openQuestBook();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    void refreshVisibility();
    void playBanner(const std::string& key);
    void endBanner();

    std::shared_ptr<platform::MovieClip> icon_;
    std::shared_ptr<platform::MovieClip> banner_;
    std::shared_ptr<platform::Sprite> hit_;
    std::shared_ptr<r51core::ui::CustomTextField> label_;
    std::shared_ptr<r51core::ui::CustomTextField> bannerText_;
    platform::ScopedListener questsRefreshed_;
};

} // namespace vess::quests::ui::icons
