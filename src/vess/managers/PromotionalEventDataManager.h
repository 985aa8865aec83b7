#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "backend/VO/PromotionalEventVO.h"

namespace vess::managers {

// Schedules of promotional events by key, for time-limited scenes and kingdoms.
class PromotionalEventDataManager final {
public:
    using Schedule = std::shared_ptr<backend::VO::PromotionalEventVO>;

    static PromotionalEventDataManager& instance();

    void initialize();
    void reset();
    [[nodiscard]] bool isReady() const { return isReady_; }
    [[nodiscard]] Schedule getScheduleFor(const std::string& key) const;

    PromotionalEventDataManager(const PromotionalEventDataManager&) = delete;
    PromotionalEventDataManager& operator=(const PromotionalEventDataManager&) = delete;

private:
    struct Token {};

public:
    explicit PromotionalEventDataManager(Token) {}

private:
    std::map<std::string, Schedule> schedules_;
    bool isReady_ = false;
    std::uint64_t request_ = 0;
};

} // namespace vess::managers
