#pragma once

#include <string>

namespace platform {
class DisplayObject;
}

namespace backend::seams {

// The quest subsystem as the icon columns need it: the quest manager's lookups and the HUD quest
// icon's animations (an icon column holds such icons among others; the icon is reached through
// its display object).
class IQuests {
public:
    virtual ~IQuests() = default;
    // The macro quest type of the key is a world quest and not a side quest.
    [[nodiscard]] virtual bool isWorldMainQuest(const std::string& macroQuestKey) const = 0;
    virtual void refreshQuestAfterFinishingOutros() = 0;

    [[nodiscard]] virtual bool isHudQuestIcon(const platform::DisplayObject& icon) const = 0;
    [[nodiscard]] virtual std::string macroQuestKey(const platform::DisplayObject& icon) const = 0;
    virtual void showRewardAnimation(platform::DisplayObject& icon, const std::string& key) = 0;
    virtual void hideQuestArrow(platform::DisplayObject& icon) = 0;
    virtual void showProgressAnimation(platform::DisplayObject& icon, const std::string& key) = 0;
};

} // namespace backend::seams
