/*
 * Builds the three counters, lays them out in a row and tells callers where on the stage a reward
 * should fly. The counters are created when the assets are requested, so the accessors return null
 * before that and again after dispose. The menu is held weakly and looked up at each query.
 */
#include "vess/ui/components/hud/core/HUDTopBar.h"

#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/ui/components/hud/core/EnergyComponent.h"
#include "vess/ui/components/hud/core/ExperienceComponent.h"
#include "vess/ui/components/hud/core/GoldComponent.h"
#include "vess/ui/components/hud/core/IHudMenuTargets.h"

namespace vess::ui::components::hud {

HUDTopBar::HUDTopBar(ConstructionKey key, std::weak_ptr<IHudMenuTargets> menu)
    : RowContainer(key, nullptr, r51core::ui::Align::CENTER_X), menu_(std::move(menu)) {
    setVAlign(r51core::ui::Align::TOP);
    heightAlgorithm = MEASURE_MINIMUM;
    waitForChildren = true;
    hideUntilAssetsLoad = true;
    redrawWhenChildIsReady = true;
}

HUDTopBar::~HUDTopBar() = default;

void HUDTopBar::addAssetsRequired() {
    RowContainer::addAssetsRequired();
    // Before the download starts: the bar has no art of its own and would be ready at once.
    xp_ = createExperienceComponent();
    energy_ = createEnergyComponent();
    gold_ = createGoldComponent();
    // The order of the arguments is the order in the row.
    addChildren(xp_, energy_, gold_);
}

std::shared_ptr<ExperienceComponent> HUDTopBar::createExperienceComponent() {
    return create<ExperienceComponent>();
}

std::shared_ptr<EnergyComponent> HUDTopBar::createEnergyComponent() {
    return create<EnergyComponent>();
}

std::shared_ptr<GoldComponent> HUDTopBar::createGoldComponent() {
    return create<GoldComponent>();
}

// A counter that does not exist yet is passed over, so "energy" and "xp" then also end at the
// craft button.
platform::Point HUDTopBar::getCoordsOfComponentByType(const std::string& type) const {
    if (type == "energy" && energy_) {
        return energy_->getGlobalCoords();
    }
    if (type == "xp" && xp_) {
        return xp_->getGlobalCoords();
    }
    // The lock keeps the menu alive for the length of the call; it fails when no menu was set or
    // it is already gone.
    if (auto menu = menu_.lock()) {
        return menu->craftButtonCoordinates();
    }
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "HUDTopBar",
                               "no HUD menu to aim \"" + type + "\" at; the stage origin is used");
    return {0, 0};
}

void HUDTopBar::restartEnergyTimer() {
    // Does nothing before the meter is created or once the bar is disposed.
    if (energy_ && !isDisposed()) {
        energy_->restartTimer();
    }
}

void HUDTopBar::dispose() {
    RowContainer::dispose();
    xp_.reset();
    energy_.reset();
    gold_.reset();
}

} // namespace vess::ui::components::hud
