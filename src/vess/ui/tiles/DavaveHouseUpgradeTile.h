#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/datatypes/DavaveStructureUpgradeData.h"
#include "vess/ui/tiles/UITile.h"

namespace platform {
class Bitmap;
class DisplayObject;
class MovieClip;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::ui {

// One hub building on the hub house page ("UpgradeTile"): its name, thumbnail and score out of the
// upper bound of its level's range, or the upgrade button once its score earns a higher level.
class DavaveHouseUpgradeTile : public UITile {
public:
    explicit DavaveHouseUpgradeTile(ConstructionKey key);

    using UITile::render;
    // The base's, with the record kept.
    void render(const datatypes::DavaveStructureUpgradeData& data);

    [[nodiscard]] const std::string& structureKey() const { return record_ ? record_->structureKey : empty_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& upgradeButton() const { return upgradeButton_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& scoreBox() const { return scoreBox_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleField() const { return title_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& scoreField() const { return score_; }

    // The score text: the score, "/" and the upper bound of level L's range when the list holds it
    // and it is not 0, else the score alone.
    [[nodiscard]] static std::string scoreText(const std::vector<std::string>& thresholds, int level,
                                               int score);
    // Ready when the earned level passes the building's level.
    [[nodiscard]] static bool isReady(const std::vector<std::string>& thresholds, int level, int score);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;
    void loadImage();

private:
    void onUpgrade();

    std::optional<datatypes::DavaveStructureUpgradeData> record_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::Sprite> upgradeButton_;
    std::shared_ptr<platform::DisplayObject> scoreBox_;
    std::shared_ptr<platform::DisplayObject> thumbHolder_;
    std::shared_ptr<r51core::ui::CustomTextField> title_;
    std::shared_ptr<r51core::ui::CustomTextField> score_;
    std::shared_ptr<platform::Bitmap> thumb_;
    static inline const std::string empty_;
};

} // namespace vess::ui
