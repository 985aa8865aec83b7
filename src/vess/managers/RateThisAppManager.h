#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace vess::managers {

// The hook features call when the player has done something significant, where a rate-this-app
// prompt would start. In this game it shows, counts and stores nothing.
// Keeps nothing until the rating prompt is built.
class RateThisAppManager
    : public platform::Singleton<RateThisAppManager, platform::ProcessReset::Scope::Start,
                                 platform::NothingToReset>,
      public platform::EventDispatcher {

public:
    explicit RateThisAppManager(Token) {}

    void initialize() {}
    void userDidSignificantEvent() {}
};

} // namespace vess::managers
