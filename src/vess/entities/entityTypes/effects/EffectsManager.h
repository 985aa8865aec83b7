#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/display/Point.h"

namespace vess::screens {
class WorldScreen;
}
namespace vess::entities::entityTypes::effects {

class EffectEntity;

// Makes the ground-tap effects and keeps at most `maxEffects` of them alive: further requests make
// nothing until one ends. An effect leaves the list when it announces its end; `reset` destroys
// the ones still running, and no effect is made again before `init`. It lives with the effect
// entities it makes; the caller gives it the screen to attach them to.
class EffectsManager : public platform::Singleton<EffectsManager> {
    friend Singleton;

public:
    using Effect = std::shared_ptr<EffectEntity>;

    static constexpr unsigned MAX_EFFECTS = 10;
    static constexpr const char* EFFECT_COMPLETED = "EffectCompleted";

    // An empty list of effects.
    void init();
    // Every live effect loses its listeners and is destroyed; no list until the next `init`.
    void reset();

    [[nodiscard]] bool isBusy() const;
    [[nodiscard]] unsigned maxEffects() const { return maxEffects_; }
    void setMaxEffects(unsigned value) { maxEffects_ = value; }

    // A new effect of a ground profile's name, attached to `screen` (zoomed while an island is
    // shown) when one is given; none while busy, before `init`, or for another name ("Uknown
    // effect" is traced). An effect made without a screen keeps its place until `reset`.
    [[nodiscard]] Effect createEffect(const std::string& type,
                                      std::optional<platform::Point> position = std::nullopt,
                                      screens::WorldScreen* screen = nullptr);

    // The live effects, in the order they were made; none before `init` and after `reset`.
    [[nodiscard]] std::vector<Effect> effects() const;
    [[nodiscard]] bool isInitialized() const { return effects_.has_value(); }

    EffectsManager(const EffectsManager&) = delete;
    EffectsManager& operator=(const EffectsManager&) = delete;

private:
    explicit EffectsManager(Token) {}

    struct Live {
        Effect effect;
        platform::ScopedListener completed;
    };
    void onEffectCompleted(const platform::EventDispatcher* effect);

    std::optional<std::vector<Live>> effects_;
    unsigned maxEffects_ = MAX_EFFECTS;
};

} // namespace vess::entities::entityTypes::effects
