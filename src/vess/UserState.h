/*
 * Keeps one shared copy of the player's progress, funds and cities for the whole client to read.
 * It counts as ready once two separate inputs are in, the level table and the user record; fields
 * not yet filled hold the starting values given at the bottom of the class. Level, XP, energy,
 * gold and coins are private behind getters and setters, while the ids and city lists are public
 * and can be written directly. VessMobile reads the level and XP from here whenever the
 * application is activated.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/CityAdditionalInfoVO.h"
#include "backend/VO/CityVO.h"
#include "backend/VO/LevelTypeVO.h"
#include "backend/VO/UserProfileVO.h"
#include "backend/VO/UserStatsVO.h"
#include "backend/VO/UserVO.h"
#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/datatypes/Currency.h"
#include "vess/managers/ISingleton.h"

namespace vess {

// The client's model of the player: level and XP against the level table, energy, silver, gold,
// cities and server ids. Filled from the P1 user record and kept in step with every reply that
// carries user stats; changes are announced on the global bus as UserStateEvents.
class UserState final : public platform::Singleton<UserState>, public managers::ISingleton {
    // The bare name means this class's own base, Singleton<UserState>, so other singletons gain no
    // access.
    friend Singleton;

public:
    using LevelRow = std::shared_ptr<backend::VO::LevelTypeVO>;
    static constexpr const char* LEVEL_UPDATE_COMMAND = "level.update";
    static constexpr const char* TROPHY_STRUCTURE = "davave_trophy";

    void initialize() override;
    void reset() override;
    // reset() keeps the player's values until the next user record; a new process has none.
    void forgetProcessState();
    // Both flags start false and both must be set, so the two inputs may arrive in either order.
    [[nodiscard]] bool isReady() const override { return levelTableReady_ && userRecordReady_; }
    // Answers whether the data has arrived, not whether initialize() has run.
    [[nodiscard]] bool isInitialized() const { return isReady(); }
    bool checkForInitialization();
    void loadWhenReady(std::function<void()> callBack);

    [[nodiscard]] LevelRow getXpForLevel(std::int32_t level) const;
    [[nodiscard]] std::int32_t checkLevel(double xp) const;
    [[nodiscard]] std::shared_ptr<backend::VO::UserStatsVO> getUserStatsVO() const;

    // --- accessors with rules
    [[nodiscard]] std::int32_t level() const { return level_; }
    void level(std::int32_t value);
    [[nodiscard]] std::int32_t xp() const { return xp_; }
    void xp(std::int32_t value);
    [[nodiscard]] std::int32_t energy() const { return energy_; }
    void energy(std::int32_t value);
    [[nodiscard]] std::int32_t gold() const { return realCash_; }
    void gold(std::int32_t value);
    [[nodiscard]] std::int32_t coins() const;
    void coins(std::int32_t value);
    [[nodiscard]] double last_energy_regen_timestamp() const { return lastEnergyRegen_; }
    // A plain store, so setting the timestamp announces nothing by itself.
    void last_energy_regen_timestamp(double value) { lastEnergyRegen_ = value; }

    // Null until a user record is stored. The result refers to the member itself, so copy the
    // pointer to keep a record across a replacement.
    [[nodiscard]] const std::shared_ptr<backend::VO::UserVO>& userVO() const { return userVO_; }
    [[nodiscard]] const std::shared_ptr<backend::VO::UserProfileVO>& userProfile() const {
        return userProfile_;
    }
    [[nodiscard]] bool isDailyBonusRedeemed() const { return isDailyBonusRedeemed_; }
    void dailyBonusRedeemed(bool value) { isDailyBonusRedeemed_ = value; }

    // Applies a stats record. Throws "UserStatsVO came in with -1 value!" (applying nothing) when
    // xp, silver, gold or level is -1; an energy of -1 leaves the energy alone.
    void updateUserStats(const backend::VO::UserStatsVO& vo);
    // Adds to the gold (kept at 0 or more) and announces it.
    void changeRealCash(std::int32_t amount);
    // Only compares and takes nothing. An exact match passes: 100 gold covers a cost of 100 but
    // not 100.5.
    [[nodiscard]] bool canUserPayGold(double goldCost) const { return realCash_ >= goldCost; }
    bool checkFunds(double goldCost, bool triggerPopup = true, std::function<void()> onPopupClose = nullptr);
    void showLevelUpPopup();

    // --- cities
    [[nodiscard]] const std::vector<std::shared_ptr<backend::VO::CityVO>>& getCityVOList() const {
        return cityVOList;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<backend::VO::CityAdditionalInfoVO>>&
    getCityAdditionalInfoVOList() const {
        return cityAdditionalInfoVOList;
    }
    [[nodiscard]] std::shared_ptr<backend::VO::CityVO> getCityVOById(double cityId) const;
    [[nodiscard]] std::shared_ptr<backend::VO::CityAdditionalInfoVO>
    getCityAdditionalInfoVOById(double cityId) const;
    [[nodiscard]] std::shared_ptr<backend::VO::CityVO> getCityVOByName(const std::string& cityName) const;
    bool updateCityVO(const std::shared_ptr<backend::VO::CityVO>& updateCityVO);
    // The luxury map is optional, hence a pointer that defaults to null.
    [[nodiscard]] bool canUserPayForResources(double food, double cloth, double iron, double lumber,
                                              const std::map<std::string, double>* luxury = nullptr) const;
    [[nodiscard]] double getUserValueForIndividualResource(const std::string& key) const;
    [[nodiscard]] bool canUserPayForIndividualResource(double amount, const std::string& key) const;
    // Takes the map by mutable reference, so pass a copy when the original amounts are still
    // needed.
    static std::map<std::string, double>&
    multiplyLuxuryResources(std::map<std::string, double>& luxuryResources, double multiplyBy);

    // --- plain values
    double userId = 0;
    std::string facebookID;
    double activeServerId = 0;
    std::uint32_t activeServerType = 0;
    std::uint32_t startingServerType = 0;
    std::string cityName;
    double curCityID = 0;
    double curCityType = 0;
    std::vector<std::shared_ptr<backend::VO::CityVO>> cityVOList;
    std::vector<std::shared_ptr<backend::VO::CityAdditionalInfoVO>> cityAdditionalInfoVOList;
    double serverCreateTime = -1;
    std::int32_t lastLoginTimestamp = 0;
    std::int32_t comebackCount = 0;
    datatypes::Currency ingame_currency;

    // The handlers the registrations run (public for the replies' tests).
    void onLevelTable(const std::vector<LevelRow>& rows);
    void onUserMeta(const platform::amf::Value& data);
    [[nodiscard]] r51core::backend::VO::TransportVOPtr
    completeBatchStats(const platform::amf::Value& batchReply,
                       const r51core::backend::VO::TransportVOPtr& record);
    void onCityAdditionalInfo(const platform::amf::Value& list);

    UserState(const UserState&) = delete;
    UserState& operator=(const UserState&) = delete;

private:
public:
    explicit UserState(Token) {}

private:
    void onBatchStats(const platform::amf::Value& value);
    void levelUpdateSucceeded(bool rose);

    std::vector<LevelRow> levelTable_;
    std::map<std::int32_t, LevelRow> levelMap_;
    // Level and XP start at -1, a value updateUserStats refuses, so it marks them as not yet
    // filled. Readers that don't ask isReady() first can see it.
    std::int32_t level_ = -1;
    std::int32_t xp_ = -1;
    std::int32_t energy_ = 60;
    double lastEnergyRegen_ = 0;
    // Starts at 0, so until gold is set canUserPayGold passes only costs of zero or less.
    std::int32_t realCash_ = 0;
    std::shared_ptr<backend::VO::UserVO> userVO_;
    std::shared_ptr<backend::VO::UserProfileVO> userProfile_;
    // Starts true, so the daily bonus counts as taken until dailyBonusRedeemed(false) is called.
    bool isDailyBonusRedeemed_ = true;
    bool levelTableReady_ = false;
    bool userRecordReady_ = false;
    // Having no list, as at the start, differs from having an empty one; the vector must be
    // created before a callback is added.
    std::optional<std::vector<std::function<void()>>> pending_;
    bool messageTabShown_ = false;
    std::uint64_t staticRequest_ = 0;
    std::uint64_t metaRequest_ = 0;
};

} // namespace vess
