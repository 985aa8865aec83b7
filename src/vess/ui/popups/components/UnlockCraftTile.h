#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/popups/components/BaseCraftTile.h"

namespace backend::VO {
class MaterialTypeVO;
}
namespace platform {
class DisplayObject;
class TextField;
} // namespace platform

namespace vess::ui::popups {

// Follows the crafting slot in which the unlock item of a kingdom or a location is made: its state
// (-1 none, 1 crafting, 2 done), the bar's fill, the time left and the speed-up cost at each tick of
// its own slot. A slot that starts after the last scan goes unnoticed until its owner rescans
// (`getItemCraftingStatus`, or `refreshProgress` for the bar and the ticks too). Without a recipe
// for the item no slot ever matches.
class UnlockCraftTile : public BaseCraftTile {
public:
    static constexpr const char* LOCATION_UNLOCK = "location_unlock";
    static constexpr const char* KINGDOM_UNLOCK = "kingdom_unlock";
    static constexpr int STATUS_NONE = -1;
    static constexpr int STATUS_CRAFTING = 1;
    static constexpr int STATUS_DONE = 2;

    // The recipe is the one that outputs the material (null for none).
    UnlockCraftTile(ConstructionKey key, std::shared_ptr<backend::VO::MaterialTypeVO> materialVO);

    // Scans the slots: the state of the first slot crafting or holding this item, remembering its
    // game slot index, or -1 (index -1).
    int getItemCraftingStatus();
    [[nodiscard]] int getCraftSlotId() const { return gameSlotId_; }
    // Rescans and shows the bar for the state found, listening for ticks while it crafts.
    void refreshProgress();
    // The values of the last tick of the tile's slot; 0 before the first.
    [[nodiscard]] int getSpeedUpCostValue() const { return lastSpeedUpCost_; }
    [[nodiscard]] int getCraftTimeRemaining() const { return lastTimeRemaining_; }
    // The time left now, asked of the slots.
    [[nodiscard]] int getTimeRemaining() const;

    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& progressBar() const { return progressBar_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& progressFill() const { return progress_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& timeText() const { return timeTf_; }
    [[nodiscard]] bool listensForTicks() const { return ticking_; }

    void dispose() override;

protected:
    void onAssetsArrived() override;
    [[nodiscard]] std::string getTitle() const override;
    [[nodiscard]] std::string getImageUrl() const override;

private:
    void onCraftTimeUpdate(platform::Event& event);
    void listenForTicks(bool on);

    std::shared_ptr<platform::DisplayObject> progressBar_;
    std::shared_ptr<platform::DisplayObject> progress_;
    std::shared_ptr<platform::TextField> timeTf_;
    std::shared_ptr<platform::TextField> titleTf_;
    int gameSlotId_ = -1;
    int lastSpeedUpCost_ = 0;
    int lastTimeRemaining_ = 0;
    bool ticking_ = false;
    platform::ScopedListener tick_;
};

} // namespace vess::ui::popups
