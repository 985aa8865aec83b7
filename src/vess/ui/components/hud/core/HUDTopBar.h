#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::ui::components::hud {

class EnergyComponent;
class ExperienceComponent;
class GoldComponent;
class IHudMenuTargets;

// The strip at the top of the world HUD: XP, energy and gems, left to right, centred and aligned to
// the top; invisible until all three counters are ready. It answers, for any reward key, the point
// a flying reward aims at. Its energy meter follows the player state's timer restarts by itself.
class HUDTopBar : public RowContainer {
public:
    // `menu` must outlive nothing: it is held weakly and may go first.
    explicit HUDTopBar(ConstructionKey key, std::weak_ptr<IHudMenuTargets> menu = {});
    ~HUDTopBar() override;

    // "energy": the meter; "xp": the XP counter's "level" text; any other key ("silver", "gold",
    // items, materials): the craft button of the HUD menu. Stage coordinates.
    [[nodiscard]] platform::Point getCoordsOfComponentByType(const std::string& type) const;

    [[nodiscard]] const std::shared_ptr<EnergyComponent>& energyComponent() const { return energy_; }
    [[nodiscard]] const std::shared_ptr<ExperienceComponent>& experienceComponent() const { return xp_; }
    [[nodiscard]] const std::shared_ptr<GoldComponent>& goldComponent() const { return gold_; }
    void setMenu(std::weak_ptr<IHudMenuTargets> menu) { menu_ = std::move(menu); }

    void restartEnergyTimer();
    void dispose() override;

protected:
    void addAssetsRequired() override;
    // The counters, made through these so that a test can give them art of its own.
    [[nodiscard]] virtual std::shared_ptr<ExperienceComponent> createExperienceComponent();
    [[nodiscard]] virtual std::shared_ptr<EnergyComponent> createEnergyComponent();
    [[nodiscard]] virtual std::shared_ptr<GoldComponent> createGoldComponent();

private:
    std::shared_ptr<ExperienceComponent> xp_;
    std::shared_ptr<EnergyComponent> energy_;
    std::shared_ptr<GoldComponent> gold_;
    std::weak_ptr<IHudMenuTargets> menu_;
};

} // namespace vess::ui::components::hud
