#pragma once

#include <string>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace backend::seams {

// The quest subsystem as the icon columns need it: the HUD quest icon's animations (an icon column
// holds such icons among others; the icon is reached through its display object).
class IQuests {
public:
    virtual ~IQuests() = default;
    [[nodiscard]] virtual bool isHudQuestIcon(const platform::DisplayObject& icon) const = 0;
    [[nodiscard]] virtual std::string macroQuestKey(const platform::DisplayObject& icon) const = 0;
    virtual void showRewardAnimation(platform::DisplayObject& icon, const std::string& key) = 0;
    virtual void hideQuestArrow(platform::DisplayObject& icon) = 0;
    virtual void showProgressAnimation(platform::DisplayObject& icon, const std::string& key) = 0;
};

} // namespace backend::seams
