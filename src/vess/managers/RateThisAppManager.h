#pragma once

#include "platform/core/EventDispatcher.h"

namespace vess::managers {

// The hook features call when the player has done something significant, where a rate-this-app
// prompt would start. In this game it shows, counts and stores nothing.
class RateThisAppManager : public platform::EventDispatcher {
    struct Token {
        explicit Token() = default;
    };

public:
    explicit RateThisAppManager(Token) {}
    static RateThisAppManager& instance();

    void initialize() {}
    void userDidSignificantEvent() {}
};

} // namespace vess::managers
