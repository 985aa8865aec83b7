#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform::gpu {
class DisplayObject;
}

namespace vess::ui::stage3DEffects {

// The building controllers' upgrade shows: the building and character upgrade effects, and the
// energy banner on the root of the GPU stage. The game root makes it with the banner's maker and
// hands it to the controllers.
class UpgradeEffects final {
public:
    // Makes the energy banner for a building's name, loading; it calls `onClose` once, when it has
    // played. The banner is a map renderer, above this folder: the game root hands its maker in.
    using BannerMaker = std::function<std::shared_ptr<platform::gpu::DisplayObject>(
        std::function<void()> onClose, std::string buildingName)>;

    // The full-screen bursts: a building's, which calls `onClose` once it has closed, and a
    // character's. The game's are UpgradeBuildingEffect and UpgradeCharacterEffect; a test of the
    // controllers hands in bursts it ends when it chooses.
    struct Bursts {
        std::function<void(std::function<void()> onClose)> building;
        std::function<void()> character;
    };
    [[nodiscard]] static Bursts gameBursts();

    explicit UpgradeEffects(BannerMaker makeBanner, Bursts bursts = gameBursts())
        : makeBanner_(std::move(makeBanner)), bursts_(std::move(bursts)) {}

    // `onClose` runs once, when the effect has closed.
    void playUpgradeBuildingEffect(std::function<void()> onClose);
    void playUpgradeCharacterEffect();
    // The banner with the building's title; `onPlayed` runs once, when it has played and left the
    // stage. Without a maker or a GPU stage nothing shows, and `onPlayed` runs at once, so that the
    // upgrade's end is not held up.
    void showEnergyReductionBanner(const std::string& buildingTitle, std::function<void()> onPlayed);

private:
    BannerMaker makeBanner_;
    Bursts bursts_;
};

} // namespace vess::ui::stage3DEffects
