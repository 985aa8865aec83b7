#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "vess/ui/consts/UIFilters.h"

namespace platform {
class DisplayObjectContainer;
}
namespace backend::VO {
class UserMacroQuestVO;
class VessMacroQuestTypeVO;
} // namespace backend::VO

namespace vess::quests::helpers {

// What ties the quests to the rest of the game's screens, without state of its own: the glow of a
// UI element that can serve the player's current task, the tier-4 theme picture on scene and craft
// tiles, a quest's rewards flying to the HUD with its banners, and the description popup.
class QuestUIHelper {
public:
    static constexpr const char* QUEST_THEME = "Quest_Theme";
    static constexpr const char* INK_HOLDER = "inkHolder";
    static constexpr const char* INK_BLACK = "ink_black";
    static constexpr const char* DOOBER_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_CoinXpReward.mp3";
    static constexpr const char* POPUP_SOUND = "$CATALOG$/sounds/UI/BV_UI_WindowPopUp.mp3";
    // The theme picture covers the ink holder less this much of its height.
    static constexpr double THEME_HEIGHT_MARGIN = 20;

    // Set to true when an element glows because the island's quest points at it; never cleared.
    struct FlagHolder {
        bool value = false;
    };

    QuestUIHelper() = delete;

    // Empty, or the one filter GLOW_LIGHT_GOLD or TUTORIAL_FILTER. Never fails: a missing record,
    // glow task, scene or tutorial means no glow.
    [[nodiscard]] static vess::ui::UIFilters::FilterList
    getGlowFilter(const std::vector<std::string>& categories, const std::string& categoryData = "",
                  FlagHolder* flag = nullptr);
    // Puts the active tier-4 kingdom's theme picture into the holder's "inkHolder" for one of its
    // scenes, and takes it away for any other.
    static void showT4QuestThemeIcon(const std::string& sceneKey, platform::DisplayObjectContainer& holder);
    // The complete banner, then one flying item per reward but "ink_black", from the quest's HUD icon
    // (or the quest column). Without any item "QUEST_DOOBER_FINISHED" comes at once.
    static void showQuestRewardDoobers(const backend::VO::VessMacroQuestTypeVO& macroQuest);
    static void showQuestCompleteBannerAnimation(const backend::VO::VessMacroQuestTypeVO& macroQuest);
    static void showQuestProgressBannerAnimation(const std::string& macroQuestKey);
    // One flying item: the input blocker is taken until it lands, and "QUEST_DOOBER_FINISHED" follows
    // its landing (also when its picture fails). Without a destination, the HUD's for the item.
    static void showDoobers(const std::string& itemKey, std::int32_t quantity, platform::Point source,
                            std::optional<platform::Point> destination = std::nullopt);
    // Gives the blocker back when a doober flew, clears the flow's waiting flag, then announces
    // "QUEST_DOOBER_FINISHED".
    static void onDooberAnimComplete(bool rewardDooperPlayed = true);
    static void showQuestDescription(const std::shared_ptr<backend::VO::UserMacroQuestVO>& macroQuest);
    // Whether the HUD quest column shows an icon of the macro quest; false without a HUD.
    [[nodiscard]] static bool isQuestIconInHud(const std::string& macroQuestKey);
    // Adds an icon of the player's macro quest to the HUD quest column; nothing without a HUD.
    static void addQuestIconToHud(const std::shared_ptr<backend::VO::UserMacroQuestVO>& macroQuest);
    static void hideQuestDescriptionPopup();
};

} // namespace vess::quests::helpers
