#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Rectangle.h"
#include "vess/crafts/ui/CraftBaseView.h"
#include "vess/util/common/ItemAmount.h"

namespace platform {
class MovieClip;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}
namespace vess::ui {
class RowContainer;
}
namespace vess::crafts::ui::tiles {
class CraftOutputTile;
}
namespace vess::crafts::ui::tiles::detailsview {
class CraftRequirementTile;
}
namespace vess::crafts::ui::components::rewards {
class RewardsBar;
}

namespace vess::crafts::ui::views {

// A workshop page that shows one thing to make as a sum: the ingredient tiles joined by plus
// signs, an equals sign, a gap and the output tile, on a paper panel, with a description above and
// the rewards below. Subclasses say what is made (the ingredients, the output tile, the rewards,
// the price of what is missing); the frame builds the row and times the fill animation.
//
// The row is built while the page asks for its assets, and again at every `showTiles`: whatever a
// subclass stores in its constructor is known at the first build.
class DetailsViewBase : public CraftBaseView {
public:
    using ItemAmount = vess::util::common::ItemAmount;
    using RequirementTilePtr = std::shared_ptr<tiles::detailsview::CraftRequirementTile>;

    // Of the row, in points before UI scaling: neighbours overlap.
    static constexpr double SPACING = -20;
    // The spacer before the output tile: 10 points apart once the spacing is taken off.
    static constexpr double OUTPUT_GAP = 30;
    // The fill animation's step per ingredient, in seconds.
    static constexpr double FILL_STEP = 0.6;

    explicit DetailsViewBase(ConstructionKey key, std::string craftType = "");

    [[nodiscard]] std::shared_ptr<tiles::CraftOutputTile> craftOutputTile() const;
    [[nodiscard]] const std::vector<RequirementTilePtr>& tiles() const { return tiles_; }
    [[nodiscard]] const std::string& description() const { return description_; }
    // Empty without a text; written into the field once it exists.
    void setDescription(const std::optional<std::string>& value);
    [[nodiscard]] const std::string& craftType() const { return craftType_; }
    [[nodiscard]] std::int32_t goldRequired() const { return goldRequired_; }

    // Rebuilds the row and recounts the costs.
    virtual void showTiles();
    // Pulses each ingredient tile in turn and, as each pulse peaks, runs its fill into the output.
    void startAnimation();

    [[nodiscard]] const std::shared_ptr<vess::ui::RowContainer>& rowContainer() const {
        return rowContainer_;
    }
    [[nodiscard]] const std::shared_ptr<components::rewards::RewardsBar>& rewardsBar() const {
        return rewardsBar_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& descriptionField() const {
        return descriptionTf_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& paperOverlay() const { return paperOverlayBG_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& rewardsBackground() const {
        return recipeRewardsBG_;
    }

    void dispose() override;

protected:
    virtual void refreshOutputTile() {}
    void setCraftType(std::string value) { craftType_ = std::move(value); }
    // Subclasses call it first, then give the bar its items.
    virtual void createRewardsFooter();
    [[nodiscard]] virtual std::string getActiveCraftRecipeKey() const { return {}; }
    // None leaves the row empty until the output tile is appended.
    virtual void setRequirements(const std::optional<ItemAmount::List>& requirements);
    virtual void processRequirements(const ItemAmount& itemAmount,
                                     tiles::detailsview::CraftRequirementTile& tile);
    // Every ingredient tile calls it at each of its refreshes.
    virtual void refreshCount() {}
    [[nodiscard]] virtual std::optional<std::string> islandKey() const { return std::nullopt; }
    [[nodiscard]] virtual std::optional<ItemAmount::List> getRequirements() const { return std::nullopt; }
    virtual void createRowContainer();
    virtual void showFillAnimation(int index);
    // Plays a one-shot clip on top of the page and takes it off after its last frame.
    void playOnce(const std::shared_ptr<platform::MovieClip>& clip);

    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    // Where the row goes: the band from the paper's top to the rewards strip's top.
    [[nodiscard]] virtual platform::Rectangle rowBand(const platform::Rectangle& band) const { return band; }

    // The output tile goes last in the row; appending it again moves it there.
    void appendToRow(const std::shared_ptr<platform::DisplayObject>& child);

    std::int32_t goldRequired_ = 0;
    std::vector<RequirementTilePtr> tiles_;
    std::shared_ptr<tiles::CraftOutputTile> outputTile_;
    std::shared_ptr<vess::ui::RowContainer> rowContainer_;
    std::shared_ptr<components::rewards::RewardsBar> rewardsBar_;
    std::shared_ptr<platform::Sprite> paperOverlayBG_;
    std::shared_ptr<platform::Sprite> recipeRewardsBG_;
    std::shared_ptr<platform::Sprite> descriptionClip_;
    std::shared_ptr<r51core::ui::CustomTextField> descriptionTf_;
    platform::Rectangle contentBounds_;

private:
    void clearRow();

    std::string craftType_;
    std::string description_;
    platform::ScopedListener animationFrames_;
    std::shared_ptr<platform::MovieClip> playingClip_;
};

} // namespace vess::crafts::ui::views
