#pragma once

#include <memory>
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

    // The HUD's quest column. Until the HUD quest icons are built no icon is made, which is why these have
    // their bodies here. Adds the active macro quests of a place ("world", an island key, "friend") to the
    // icon column.
    virtual void addIslandMacroQuests(platform::DisplayObject& iconColumn, const std::string& location) {
        static_cast<void>(iconColumn);
        static_cast<void>(location);
    }
    // A new picture of the quest's HUD icon, to fly in the column's ink flows.
    [[nodiscard]] virtual std::shared_ptr<platform::DisplayObject>
    createMacroQuestIcon(const std::string& key) {
        static_cast<void>(key);
        return nullptr;
    }
};

} // namespace backend::seams
