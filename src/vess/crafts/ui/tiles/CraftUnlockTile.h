#pragma once

#include <functional>
#include <memory>

#include "vess/crafts/ui/tiles/CraftOutputTile.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/popups/components/UnlockTileMaker.h"

namespace vess::crafts::ui::tiles {

// The workshop tile of an unlock popup: the recipe that crafts what a building or a scene needs,
// with craft, finish now and collect as the output tile has them, and, once the player holds the
// item, the collect button reads UNLOCK and asks for the unlock. A craft request opens the recipe's
// details page (or the slots popup while a slot holds it) and closes the popup; a finish now or a
// collect plays the collect animation and closes the popup too.
class CraftUnlockTile : public CraftOutputTile {
public:
    static constexpr const char* MISSING_CALLBACK = "Expecting valid callback.";
    static constexpr const char* NO_CLOSE_CALLBACK = "Invalid state. No close popup callback defined.";
    static constexpr const char* DETAILS_PAGE_VIEW = "details_page_view";

    explicit CraftUnlockTile(ConstructionKey key,
                             std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe = nullptr);

    // The maker the game root hands to the unlock views.
    [[nodiscard]] static std::shared_ptr<vess::ui::UITile> make(vess::ui::popups::UnlockTileRequest request);

    void setUnlockRequirementsMet(bool value);
    [[nodiscard]] bool unlockRequirementsMet() const { return unlockRequirementsMet_; }
    void setUnlockCallback(std::function<void()> callback) { unlockCallback_ = std::move(callback); }
    // Refuses a missing function with MISSING_CALLBACK.
    void setClosePopupCallback(std::function<void()> callback);
    void setGlow(vess::ui::UIFilters::FilterList glow);
    [[nodiscard]] const vess::ui::UIFilters::FilterList& glow() const { return glow_; }

    void dispose() override;

protected:
    void createUI() override;
    void updateUI() override;
    void glowIfRequired() override;
    void requestCraft() override;

private:
    void requestUnlock();
    void onCollectNow(const r51core::backend::VO::TransportVOPtr& reply);
    void onCollect(const r51core::backend::VO::TransportVOPtr& reply);
    // The animation, the popup's close, then the output tile's collect callback.
    void finishCollect(bool animate);
    void closePopup();

    bool unlockRequirementsMet_ = false;
    std::function<void()> unlockCallback_;
    std::function<void()> closePopupCallback_;
    vess::ui::UIFilters::FilterList glow_;
    // The crafting tile stops listening for the quests' refresh once no slot holds the recipe; the
    // unlock tile's glow follows it all along.
    platform::ScopedListener questsRefreshed_;
};

} // namespace vess::crafts::ui::tiles
