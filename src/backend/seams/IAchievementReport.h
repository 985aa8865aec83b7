#pragma once

#include <string>

namespace backend::seams {

// Where the achievements report a player's progress to the platform's own achievements (Google
// Plus on Android, through the social SDK). Its default drops the report: a desktop has none.
class IAchievementReport {
public:
    virtual ~IAchievementReport() = default;
    // The achievement's platform key and the progress in percent (count x 100 / threshold).
    virtual void reportAchievement(const std::string& key, double percentComplete) = 0;
};

} // namespace backend::seams
