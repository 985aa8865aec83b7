#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/UserAchievementProgressVO.h"
#include "backend/VO/UserAchievementVO.h"
#include "backend/VO/UserMacroAchievementVO.h"
#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/achievements/AchievementStaticData.h"
#include "vess/achievements/GooglePlayAchievements.h"

namespace vess::achievements {

// The player's achievements as the server counts them: mirrored from P2's start-up state and from
// the progress record any batch reply may carry, reported to Google Play on Android, and told of
// the player actions only the client sees (the category trigger). No screen shows them.
class AchievementManager : public platform::Singleton<AchievementManager> {
    friend Singleton;

public:
    using UserAchievement = std::shared_ptr<backend::VO::UserAchievementVO>;
    using UserMacroAchievement = std::shared_ptr<backend::VO::UserMacroAchievementVO>;
    using Callback = std::function<void()>;

    // The prefix of the game's achievement ids on Game Center, where nothing is reported.
    static constexpr const char* GAMECENTER_ACHIEVEMENT_PREFIX = "Orvane.Brindlemoor.";
    static constexpr const char* USER_ACHIEVEMENT_PROGRESS = "userAchievementProgressVO";
    static constexpr std::uint32_t STATUS_IN_PROGRESS = 1;
    static constexpr std::uint32_t STATUS_COMPLETED = 2;
    static constexpr std::uint32_t STATUS_NOT_ACTIVE = 4;
    static constexpr int ERROR_ID = 2;

    // A fresh model: new definitions, empty player indexes, not ready until P2's state is in.
    void initialize();
    // Only once ready: stops waiting for the start-up data, clears the flag and both indexes.
    // Before that it leaves everything as it is.
    void reset();
    // What the console counts for the whole run goes with the process.
    void forgetProcessState();
    [[nodiscard]] bool isReady() const { return isReady_; }
    // Absent before the first initialize.
    [[nodiscard]] AchievementStaticData* achievementStaticData() { return staticData_.get(); }
    [[nodiscard]] const AchievementStaticData* achievementStaticData() const { return staticData_.get(); }

    // Where progress goes on Google Play; none puts the social SDK's manager back (tests hand a
    // double in).
    void setGooglePlay(std::shared_ptr<GooglePlayAchievements> googlePlay);

    [[nodiscard]] bool isAchievementActive(const backend::VO::UserAchievementVO& record) const;
    [[nodiscard]] UserAchievement
    getUserAchievementVOByAchievementAndMacroAchievementTypeKey(const std::string& achievementKey,
                                                                const std::string& macroKey) const;
    [[nodiscard]] UserMacroAchievement
    getUserMacroAchievementVOByMacroAchievementTypeKey(const std::string& macroKey) const;
    // The first record of the macro achievement's types still open, made (count 0) for a type the
    // player has no record of yet; none once all are past status 1 or without the definition.
    [[nodiscard]] UserAchievement getNonCompletedAchievement(const std::string& macroKey);
    // Tells the server of an action of `category` when the rule lets the client report it and an
    // achievement counts that category; otherwise `callback` (when given) runs at once where the
    // category is reported but counted by none.
    void checkAnyAchievementToUpdate(const std::string& category, const std::string& categoryData,
                                     Callback callback = nullptr);

    // P2's "userAchievementInfo", which the manager asks for itself once its definitions are in.
    void applyUserAchievementInfo(const platform::amf::Value& info);
    // A progress record of a batch reply.
    void refreshUserAchievements(const backend::VO::UserAchievementProgressVO& progress);

    // The percentage reported for a record: count x 100 / threshold, the fraction dropped; 0 for a
    // threshold of 0. Not capped.
    [[nodiscard]] static std::int64_t reportPercentage(std::uint32_t count, std::uint32_t threshold);

    // For the console: triggers sent and macro achievements completed by a progress record, over
    // the whole run (a soft restart keeps them).
    [[nodiscard]] int triggersSent() const { return triggersSent_; }
    [[nodiscard]] const std::vector<std::string>& completedThisRun() const { return completedThisRun_; }

    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

private:
    AchievementManager();

    void onDefinitionsLoaded(std::uint64_t generation);
    void askForStartupState();
    void onProgressValue(const platform::amf::Value& value, std::uint64_t generation);
    [[nodiscard]] bool isMacroAchievementComplete(const std::string& macroKey) const;
    void storeMacro(const std::string& macroKey, std::uint32_t status);
    void reportToGooglePlay(const backend::VO::UserAchievementVO& record) const;
    void dispatch(const std::string& type) const;

    std::unique_ptr<AchievementStaticData> staticData_;
    std::map<std::string, UserAchievement> userAchievements_;
    std::map<std::string, UserMacroAchievement> userMacroAchievements_;
    std::shared_ptr<GooglePlayAchievements> googlePlay_;
    bool isReady_ = false;
    // Between initialize and reset: progress records are applied.
    bool accepting_ = false;
    // Bumped by every initialize: the handlers of an earlier start drop what reaches them.
    std::uint64_t generation_ = 0;
    std::uint64_t startupRequest_ = 0;
    platform::ListenerHandle p2Arrived_;
    int triggersSent_ = 0;
    std::vector<std::string> completedThisRun_;
};

} // namespace vess::achievements
