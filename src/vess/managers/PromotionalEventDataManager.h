/*
 * Holds event schedules in a map that is filled when the registry answers the request made by
 * initialize(). Until then getScheduleFor() gives null, just as it does for an unknown key, so
 * isReady() is what tells the two apart on a first load.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "backend/VO/PromotionalEventVO.h"
#include "platform/core/Singleton.h"
#include "vess/managers/ISingleton.h"

namespace vess::managers {

// Schedules of promotional events by key, for time-limited scenes and kingdoms.
class PromotionalEventDataManager final : public platform::Singleton<PromotionalEventDataManager>,
                                          public ISingleton {
    friend Singleton;

public:
    using Schedule = std::shared_ptr<backend::VO::PromotionalEventVO>;

    void initialize() override;
    void reset() override;
    [[nodiscard]] bool isReady() const override { return isReady_; }
    // The result shares ownership, so a schedule already handed out outlives a reset().
    [[nodiscard]] Schedule getScheduleFor(const std::string& key) const;

    PromotionalEventDataManager(const PromotionalEventDataManager&) = delete;
    PromotionalEventDataManager& operator=(const PromotionalEventDataManager&) = delete;

private:
public:
    explicit PromotionalEventDataManager(Token) {}

private:
    std::map<std::string, Schedule> schedules_;
    bool isReady_ = false;
    // Id of the waiting request, 0 when there is none; reset() needs it to withdraw the callback.
    std::uint64_t request_ = 0;
};

} // namespace vess::managers
