#pragma once

#include <memory>
#include <string>

#include "vess/quests/ui/icons/QuestIcon.h"

namespace platform {
class DisplayObject;
class MovieClip;
class Sprite;
} // namespace platform

namespace r51core::ui {
class CustomTextField;
}

namespace vess::quests::ui::icons {

// One kingdom of a kingdom column (the quest book's and the scene selector's): the location tile
// with the kingdom's title, a selected face, the kingdom's picture and, while the kingdom is locked
// for the player, a darkened tile with a lock symbol and a tooltip naming the kingdom.
//
// The lock is what the entry looks like when it is built; the first (de)selection of a kingdom that
// has listed quests takes it away for good, so an entry never locks again while its column is up.
class IslandListIcon : public QuestIcon {
public:
    // How far the label sits above the centre of the tile's "bg_mc", in points.
    static constexpr double LABEL_RAISE = 5;
    // `additional_info` of the record made for the tier-4 entry.
    static constexpr const char* T4_INFO = "t4";

    // `useWideTiles` picks the wide location tile over the narrow one.
    IslandListIcon(ConstructionKey key, Island islandTypeVO = nullptr, bool useWideTiles = false);

    [[nodiscard]] bool useWideTiles() const { return useWideTiles_; }
    // Whether the record is the one made for the tier-4 entry.
    [[nodiscard]] bool isT4Entry() const;
    // The text both labels show: the tier-4 entry's, the kingdom's title, or the world's.
    [[nodiscard]] std::string labelText() const;
    // Whether the lock marks (darkening and symbol) are shown.
    [[nodiscard]] bool locked() const { return locked_; }

    // The location tile, its two labels and the lock symbol; null before the art is in.
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& tile() const { return tile_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& label() const { return label_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& selectedLabel() const {
        return selectedLabel_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& lockSymbol() const { return lockSymbol_; }
    // The tooltip's text, empty while the entry has none.
    [[nodiscard]] const std::string& tooltipText() const { return tooltipText_; }

    void setIslandTypeVO(Island island) override;
    void setSelected(bool value) override;
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    [[nodiscard]] const r51core::assets::AssetDescriptorPtr& tileAsset() const;
    void applyLabels();
    void applyLock();
    void removeLockMarks();

    bool useWideTiles_;
    bool locked_ = false;
    std::shared_ptr<platform::MovieClip> tile_;
    std::shared_ptr<r51core::ui::CustomTextField> label_;
    std::shared_ptr<r51core::ui::CustomTextField> selectedLabel_;
    std::shared_ptr<platform::Sprite> lockSymbol_;
    std::string tooltipText_;
    // The heights the labels have in the art, which every text of theirs must fit.
    double labelRoom_ = 0;
    double selectedLabelRoom_ = 0;
};

} // namespace vess::quests::ui::icons
