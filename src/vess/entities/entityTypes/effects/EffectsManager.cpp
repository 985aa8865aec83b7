/*
 * Hands out ground-tap effects while there is room and forgets each one when it reports its end.
 * The optional list carries the state: absent means not initialised, and its length is what the
 * limit is compared with. `createEffect` adds an entry with its end listener, and
 * `onEffectCompleted` takes it out again.
 */
#include "vess/entities/entityTypes/effects/EffectsManager.h"

#include <algorithm>

#include "vess/entities/entityTypes/effects/EffectEntity.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/screens/WorldScreen.h"
#include "vess/viz/VIZManager.h"

namespace vess::entities::entityTypes::effects {

void EffectsManager::init() {
    effects_.emplace();
}

void EffectsManager::reset() {
    if (effects_) {
        // Taken out first: destroying an effect must not reach the list being walked.
        auto live = std::move(*effects_);
        // With the list gone, `createEffect` makes nothing and a late completion returns at once
        // while the loop runs.
        effects_.reset();
        for (auto& l : live) {
            // The manager's own subscription goes first, so it hears nothing of the destruction.
            l.completed.reset();
            l.effect->removeAllEventListeners();
            l.effect->destroy();
        }
    }
    // A limit set by `setMaxEffects` lasts until here: 3 goes back to 10.
    maxEffects_ = MAX_EFFECTS;
}

bool EffectsManager::isBusy() const {
    // With a limit of 10, the tenth live effect makes it busy. A limit lowered below the present
    // count is busy too, but ends nothing. Before `init` the answer is false, so `createEffect`
    // tests the list itself.
    return effects_ && effects_->size() >= maxEffects_;
}

EffectsManager::Effect EffectsManager::createEffect(const std::string& type,
                                                    std::optional<platform::Point> position,
                                                    screens::WorldScreen* screen) {
    if (!effects_ || isBusy()) {
        return nullptr;
    }
    if (!EffectEntity::folderFor(type)) {
        viz::VIZManager::instance().Trace({"Uknown effect"});
        return nullptr;
    }
    auto effect = std::make_shared<EffectEntity>(type, position);
    // Listed before it is attached: a picture already at hand makes it ready, and perhaps ends
    // it, inside the attachment.
    Live live{effect, effect->addEventListener(EFFECT_COMPLETED, [this](platform::Event& e) {
                  onEffectCompleted(static_cast<const platform::EventDispatcher*>(e.target()));
              })};
    // The local pointer still holds the effect after this move, so the caller can be given one
    // that has already ended and left the list.
    effects_->push_back(std::move(live));
    if (screen != nullptr) {
        const bool islandShown =
            managers::islands::UserIslandManager::instance().activeIslandMapKey().has_value();
        effect->setScreen(screen, islandShown);
    }
    return effect;
}

void EffectsManager::onEffectCompleted(const platform::EventDispatcher* effect) {
    if (!effects_) {
        return;
    }
    // Not destroyed here: the effect has already disposed its renderer.
    auto it = std::find_if(effects_->begin(), effects_->end(),
                           [effect](const Live& l) { return l.effect.get() == effect; });
    // Matched by address; a target that is not listed changes nothing.
    if (it != effects_->end()) {
        effects_->erase(it);
    }
}

std::vector<EffectsManager::Effect> EffectsManager::effects() const {
    // A copy, so the caller can walk it while effects end and leave the list.
    std::vector<Effect> out;
    if (effects_) {
        for (const auto& l : *effects_) {
            out.push_back(l.effect);
        }
    }
    return out;
}

} // namespace vess::entities::entityTypes::effects
