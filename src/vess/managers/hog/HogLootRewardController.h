#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/SceneRewardVO.h"
#include "platform/display/Point.h"

namespace platform {
class Bitmap;
class Sprite;
namespace gpu {
class Tween;
}
} // namespace platform
namespace r51core::ui {
class UIComponent;
}

namespace vess::managers::hog {

class IInkPot;

// Spreads a module's rewards over its finds: which find drops which reward, and the ink colour the
// found object glows with; a find that drops one flies the reward's bottle from the found object
// into the scene HUD's ink pot. One per scene manager; set up again for every module.
class HogLootRewardController {
public:
    using Reward = std::shared_ptr<backend::VO::SceneRewardVO>;
    using RewardList = std::vector<Reward>;

    static constexpr const char* COLLECT_INK_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_CollectInk.mp3";
    static constexpr const char* BOTTLE_FOLDER = "$CATALOG$/img/materials/$UISCALE$/";
    static constexpr double FLIGHT_SECONDS = 1;
    static constexpr double BOTTLE_SCALE = 0.6;

    HogLootRewardController();
    ~HogLootRewardController();
    HogLootRewardController(const HogLootRewardController&) = delete;
    HogLootRewardController& operator=(const HogLootRewardController&) = delete;

    // Reward i lands on one of the finds i*s+1 .. i*s+s, s = (objectCount - 1) / k cut, so that no
    // reward waits for the last find. With no rewards, or no object to find, the table stays empty.
    void initLootRewardData(std::int32_t objectCount, const RewardList* rewardList,
                            bool showInkDropMoment = false);
    // The item key of the reward that falls on that find (1 for the first); none without one.
    [[nodiscard]] std::optional<std::string> getInkColorForObject(std::int32_t itemsFound) const;
    // Forgets the module's rewards and drops the table: no drop shows afterwards.
    void resetLootRewardData();
    void inkDropMoment(bool value) { showInkDropMoment_ = value; }
    // After the find numbered `itemsFound` (1 for the first) at `itemLocation` on the stage: when a
    // reward falls on it, its bottle flies to the ink pot once its picture has arrived, and the
    // answer is true. A reward whose key is not a plain item key ([A-Za-z0-9_]) of a known item
    // type shows nothing and answers false, as does a find without a reward. `inkPot` is the running
    // module's; a bottle whose pot has gone by the time it would fly lands nowhere.
    bool showLootRwdAnimation(std::int32_t itemsFound, platform::Point itemLocation,
                              const std::shared_ptr<IInkPot>& inkPot);
    // The bottle path of an item key; none for a key that is not plain letters, digits and '_'.
    [[nodiscard]] static std::optional<std::string> bottleImagePath(const std::string& itemKey);
    // Bottles on their way now.
    [[nodiscard]] std::size_t flightsInAir() const { return flights_.size(); }

    [[nodiscard]] bool showInkDropMoment() const { return showInkDropMoment_; }
    // Find index (0 for the first find) to reward; null after a reset.
    [[nodiscard]] const std::map<std::int32_t, Reward>* lootRewardDict() const {
        return lootRewardDict_ ? &*lootRewardDict_ : nullptr;
    }
    [[nodiscard]] const RewardList& selectedLootRewards() const { return selectedLootRewards_; }

private:
    struct Flight {
        std::shared_ptr<platform::Sprite> sprite;
        std::shared_ptr<platform::Bitmap> bitmap;
        std::shared_ptr<r51core::ui::UIComponent> component;
        std::shared_ptr<platform::gpu::Tween> tween;
        std::weak_ptr<IInkPot> pot;
    };
    void onBottleArrived(const std::shared_ptr<Flight>& flight);
    void onFlightEnded(const std::shared_ptr<Flight>& flight);
    void land(const std::shared_ptr<Flight>& flight);

    std::optional<std::map<std::int32_t, Reward>> lootRewardDict_;
    RewardList selectedLootRewards_;
    bool showInkDropMoment_ = false;
    // The drop being shown, in the coordinates of the display-list layer root.
    platform::Point itemPosition_;
    std::vector<std::shared_ptr<Flight>> flights_;
    // Pictures and tweens call back through it: none reaches a controller that is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace vess::managers::hog
