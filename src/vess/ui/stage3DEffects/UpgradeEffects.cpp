/*
 * Forwards each upgrade show to the burst makers it was given and puts the energy banner on the
 * root of the GPU stage. A caller's callback still runs when the building burst, the banner maker
 * or the stage root is absent.
 */
#include "vess/ui/stage3DEffects/UpgradeEffects.h"

#include <utility>

#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/Sprite.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/stage3DEffects/UpgradeBuildingEffect.h"
#include "vess/ui/stage3DEffects/UpgradeCharacterEffect.h"

namespace vess::ui::stage3DEffects {

UpgradeEffects::Bursts UpgradeEffects::gameBursts() {
    // Each effect holds itself until it ends.
    return {[](std::function<void()> onClose) {
                static_cast<void>(UpgradeBuildingEffect::create(std::move(onClose)));
            },
            [] { static_cast<void>(UpgradeCharacterEffect::create()); }};
}

void UpgradeEffects::playUpgradeBuildingEffect(std::function<void()> onClose) {
    if (bursts_.building) {
        bursts_.building(std::move(onClose));
    } else if (onClose) {
        onClose();
    }
}

void UpgradeEffects::playUpgradeCharacterEffect() {
    if (bursts_.character) {
        bursts_.character();
    }
}

void UpgradeEffects::showEnergyReductionBanner(const std::string& buildingTitle,
                                               std::function<void()> onPlayed) {
    const auto root = LayerEnum::stage3DRoot();
    if (!makeBanner_ || !root) {
        if (onPlayed) {
            onPlayed();
        }
        return;
    }
    // The banner holds its own closing, which holds the banner until it has played: then it leaves
    // the stage and is released. Art that fails closes it before the maker returns.
    struct Showing {
        std::shared_ptr<platform::gpu::DisplayObject> banner;
        std::function<void()> onPlayed;
        bool closed = false;
    };
    auto showing = std::make_shared<Showing>();
    showing->onPlayed = std::move(onPlayed);
    auto close = [showing] {
        if (showing->closed) {
            return;
        }
        showing->closed = true;
        // Emptying the shared state before the calls breaks the ownership cycle between banner and
        // closing, and a nested close finds nothing left to do.
        if (auto banner = std::exchange(showing->banner, nullptr)) {
            banner->removeFromParent();
            banner->dispose();
        }
        if (auto played = std::exchange(showing->onPlayed, nullptr)) {
            played();
        }
    };
    auto banner = makeBanner_(close, buildingTitle);
    // Without a banner the closing still has to run onPlayed; if the maker already called it, the
    // closed flag makes this a no-op.
    if (!banner) {
        close();
        return;
    }
    // A close that ran inside the maker found no banner stored yet and could not dispose it, so
    // that is done here and the banner never reaches the stage.
    if (showing->closed) {
        banner->dispose();
        return;
    }
    showing->banner = banner;
    root->addChild(banner);
}

} // namespace vess::ui::stage3DEffects
