#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/components/hud/OptionsButton.h"

namespace platform {
class MovieClip;
}
namespace platform::gpu {
class Animatable;
}

namespace vess::ui::components::hud {

// The options button of a desktop or web build: a tap opens or closes a drop-down of toggles
// (music, sound effects, full screen, graphics quality) instead of the settings view, and two zoom
// buttons step an island map's zoom. The drop-down closes on a choice, on a tap elsewhere and 10 s
// after it last opened.
class OptionsButtonWeb final : public OptionsButton {
public:
    static inline double INACTIVE_TIME = 10000;
    static inline double ZOOM_DELTA = 0.2;

    // Whether the HUD builds this one; "--options-menu web" asks for it.
    [[nodiscard]] static bool wanted() { return wanted_; }
    static void setWanted(bool value) { wanted_ = value; }

    explicit OptionsButtonWeb(ConstructionKey key);

    [[nodiscard]] bool active() const;
    void setActive(bool value);
    void showSettings() override;

    // The text key of the tooltip a part shows now ("music_btn", "zoomIn_btn", ...).
    [[nodiscard]] std::string tooltipKey(const std::string& part) const;
    // The frame a toggle shows, 0 for an unknown one.
    [[nodiscard]] int toggleFrame(const std::string& part) const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& dropDown() const { return drop_; }
    // A tap on a part by name, as the player's finger would give it.
    void tapPart(const std::string& part);

    void dispose() override;

protected:
    void buildExtras() override;
    [[nodiscard]] bool handlesWebParts() const override { return true; }

private:
    static inline bool wanted_ = false;

    // Flips a toggle; true when it is now on.
    bool flip(const std::string& part);
    void setTooltip(const std::string& part, const std::string& key);
    void onFullScreenChanged();
    void onStageDown(platform::Event& e);
    void listenForPressesElsewhere();
    void zoomBy(double step);

    std::shared_ptr<platform::Sprite> drop_;
    std::map<std::string, std::shared_ptr<platform::Sprite>> parts_;
    std::map<std::string, std::string> tooltips_;
    std::shared_ptr<platform::gpu::Animatable> autoClose_;
    platform::ScopedListener fullScreen_;
    platform::ScopedListener stageDown_;
    platform::ScopedListener hudDown_;
    platform::ScopedListener addedToStage_;
};

} // namespace vess::ui::components::hud
