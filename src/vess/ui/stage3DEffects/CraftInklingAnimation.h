#pragma once

#include <memory>
#include <string>

#include "vess/ui/stage3DEffects/OneShotEffect.h"

namespace vess::ui::stage3DEffects {

// One of the five ink characters, with one of its four sounds, that celebrates a craft or an
// upgrade beside the effect that made it. It blocks input from its making to its disposal, and
// announces "Event_Craft_Inkling_Ready" on the global bus when its art has come (also when the art
// failed: its companion then starts it, and one without art ends at once).
class CraftInklingAnimation final : public OneShotEffect {
public:
    static constexpr const char* EVENT_CRAFT_INKLING_READY = "Event_Craft_Inkling_Ready";
    static constexpr double ART_HEIGHT = 1300;

    [[nodiscard]] static std::shared_ptr<CraftInklingAnimation> create();

    void startInklingAnimation();
    [[nodiscard]] const std::string& character() const { return character_; }
    [[nodiscard]] const std::string& sound() const { return sound_; }
    void dispose() override;

    // Made only through create().
    CraftInklingAnimation() = default;

protected:
    void onArtArrived() override;
    void onArtFailed() override;

private:
    std::string character_;
    std::string sound_;
    bool blocking_ = false;
};

} // namespace vess::ui::stage3DEffects
