#pragma once

#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace vess::ui::popups::sceneSelector {

// Announced on the global bus each time the scene selector shows a sheet, on the next turn of the
// loop; the tutorial waits for it to point at the sheet's tiles.
class SceneSelectorReadyEvent : public platform::EventBase<SceneSelectorReadyEvent> {
public:
    static constexpr const char* SCENE_SELECTOR_READY = "scene_selector_ready";
    explicit SceneSelectorReadyEvent(std::string type = SCENE_SELECTOR_READY) : EventBase(std::move(type)) {}
};

} // namespace vess::ui::popups::sceneSelector
