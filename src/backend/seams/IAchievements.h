#pragma once

#include <string>

namespace backend::seams {

// The achievement manager's progress reports.
class IAchievements {
public:
    virtual ~IAchievements() = default;
    virtual void checkAnyAchievementToUpdate(const std::string& category, const std::string& key) = 0;
};

} // namespace backend::seams
