#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/components/hud/core/HUDValueComponent.h"

namespace platform {
class Timer;
}

namespace vess::ui {
class ProgressBarScaleComponent;
}

namespace vess::ui::components::hud {

// The energy meter of the top bar: E/M, a bar, a countdown to the next regenerated unit, local
// regeneration between server replies (the server stays the authority: every user-stats reply
// overwrites the energy and the regeneration stamp) and one "energy_full" notification kept
// scheduled for the moment the energy will be full.
//
// The three rules (maximum, amount per interval, interval in seconds) are required static data.
// When one is missing or not positive the meter logs it and only shows E/M (the bar full when the
// maximum is not positive): no countdown, no timer, no notification, since the time to full would
// divide by zero and a repeat limit of 0 would make the timer endless.
class EnergyComponent : public HUDValueComponent {
public:
    static constexpr const char* TAP_SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenFuelScreen.mp3";
    static constexpr const char* NOTIFICATION_CODE = "energy_full";
    static constexpr const char* NOTIFICATION_TYPE = "energy_full";
    static constexpr const char* MAX_ENERGY_TEXT = "max energy";
    static constexpr double BAR_MINIMUM_SCALE = 0.12;
    static constexpr double TICK_MS = 1000;

    explicit EnergyComponent(ConstructionKey key);
    ~EnergyComponent() override;

    [[nodiscard]] double getValue() const override;
    void setValue(double value) override;
    void update() override;
    void restartTimer();

    // The countdown note (the clip's "timer_tf").
    [[nodiscard]] const std::shared_ptr<platform::TextField>& _energyNoteTf() const { return energyNoteTf_; }
    [[nodiscard]] std::string timerText() const;
    [[nodiscard]] const std::shared_ptr<ProgressBarScaleComponent>& bar() const { return bar_; }
    [[nodiscard]] const platform::Timer* regenerationTimer() const { return timer_.get(); }
    [[nodiscard]] bool rulesValid() const { return maximum_ > 0 && amount_ > 0 && interval_ > 0; }

    void dispose() override;

protected:
    void buildFromClip() override;

private:
    void readRules();
    void onTick();
    void applyTimerRule();
    void applyNoteRule();
    void onTap();
    [[nodiscard]] std::string maximumText() const;

    std::shared_ptr<platform::TextField> energyNoteTf_;
    std::shared_ptr<platform::Sprite> phoneHitButton_;
    std::shared_ptr<ProgressBarScaleComponent> bar_;
    std::unique_ptr<platform::Timer> timer_;
    double maximum_ = 0;        // M, units
    double amount_ = 0;         // A, units per interval
    std::int32_t interval_ = 0; // I, seconds
    bool ticking_ = false;
    platform::ScopedListener tickListener_;
    platform::ScopedListener energyListener_;
    platform::ScopedListener maximumListener_;
    platform::ScopedListener restartListener_;
};

} // namespace vess::ui::components::hud
