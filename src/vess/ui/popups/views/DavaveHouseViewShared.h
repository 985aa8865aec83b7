#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vess/datatypes/DavaveStructureUpgradeData.h"
#include "vess/datatypes/KingdomProgressData.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace platform {
class MovieClip;
}

namespace vess::ui {
class ColumnScrollContainer;
class HTileSheet;
class VTileSheet;
} // namespace vess::ui

namespace vess::ui::popups {

// The hub house page: the hub buildings' scores with their upgrade buttons, then every kingdom's
// progress, unlocked kingdoms first, in one freely dragged column. The figures are those of the
// moment the page is built.
class DavaveHouseViewShared : public PopupSubview {
public:
    explicit DavaveHouseViewShared(ConstructionKey key);

    [[nodiscard]] std::string getTitle() const override;
    // Closes every popup, this page's shell included.
    virtual void onCloseButton();

    [[nodiscard]] const std::shared_ptr<HTileSheet>& upgradeTileData() const { return upgradeSheet_; }
    [[nodiscard]] const std::shared_ptr<VTileSheet>& kingdomSheet() const { return kingdomSheet_; }
    [[nodiscard]] const std::shared_ptr<ColumnScrollContainer>& column() const { return column_; }

    // The hub's buildings by their place in the hub's order.
    [[nodiscard]] static std::vector<datatypes::DavaveStructureUpgradeData>
    orderUpgrades(std::vector<datatypes::DavaveStructureUpgradeData> records);
    // Unlocked kingdoms first; within each group the hub manager's order stays.
    [[nodiscard]] static std::vector<datatypes::KingdomProgressData>
    orderKingdoms(std::vector<datatypes::KingdomProgressData> records);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    std::shared_ptr<platform::MovieClip> upgradesHeading_;
    std::shared_ptr<platform::MovieClip> kingdomHeading_;
    std::shared_ptr<HTileSheet> upgradeSheet_;
    std::shared_ptr<VTileSheet> kingdomSheet_;
    std::shared_ptr<ColumnScrollContainer> column_;
};

} // namespace vess::ui::popups
