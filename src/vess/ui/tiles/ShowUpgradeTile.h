#pragma once

#include <memory>
#include <string>

#include "vess/ui/tiles/UITile.h"

namespace backend::seams {
class IStructureEntity;
}
namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vess::ui {

// The context menu's tile that offers a building's upgrade: "Level 2/4" over the upgrade button,
// glowing when the kingdom's quest asks for that level. A tap opens the workshop's upgrade page of
// the building and closes the menu. It holds the building weakly: a menu left open never keeps a
// building alive.
class ShowUpgradeTile : public UITile {
public:
    static constexpr const char* PLAY_SCENE_TILE_READY = "play_scene_tile_ready";
    static constexpr const char* TILE_ART_FAILED = "play_scene_tile_art_failed";
    static constexpr double ART_DROP = 25;

    ShowUpgradeTile(ConstructionKey key, std::weak_ptr<backend::seams::IStructureEntity> building)
        : UITile(key), building_(std::move(building)) {}

    [[nodiscard]] std::shared_ptr<backend::seams::IStructureEntity> building() const {
        return building_.lock();
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& levelText() const { return levelText_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& upgradeText() const { return upgradeText_; }
    // The key the quest glow is asked with: base key, "_", the next level.
    [[nodiscard]] const std::string& glowKey() const { return glowKey_; }
    [[nodiscard]] bool artFailed() const { return artFailed_; }
    // The number of levels a base structure goes up to: its level types less one, 1 without any.
    [[nodiscard]] static int highestLevel(const std::string& baseKey);

protected:
    void addAssetsRequired() override;
    void assetDownloadingFailed(platform::Event& evt) override;
    void afterAssetsArrived() override;
    void createUI() override;
    void onMouseClick(platform::Event& event) override;

private:
    std::weak_ptr<backend::seams::IStructureEntity> building_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::TextField> levelText_;
    std::shared_ptr<platform::TextField> upgradeText_;
    std::string glowKey_;
    bool readySent_ = false;
    bool artFailed_ = false;
};

} // namespace vess::ui
