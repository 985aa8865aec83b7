#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ABTestsVO.h"
#include "backend/VO/StaticDataABTestMappingVO.h"
#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"

namespace vess::managers {

// Loads the A/B test records and the static-data rewrite mappings, and groups the mappings by test.
class StaticDataABTestManager : public platform::Singleton<StaticDataABTestManager> {
    friend Singleton;

public:
    using MappingList = std::vector<std::shared_ptr<backend::VO::StaticDataABTestMappingVO>>;
    using GroupedMappings = std::map<std::string, MappingList, std::less<>>;
    using PlayerValues = std::map<std::string, platform::amf::Value, std::less<>>;

    // Calls `callback` once the mappings are grouped, or at once when the player is in no test.
    // Throws "StaticDataABTestManager is already initialized!!!" when called twice without `reset`.
    void initialize(std::function<void()> callback);
    void reset();

    // The player's shard list has at least one test.
    [[nodiscard]] bool isABTestEnabled() const;
    [[nodiscard]] std::shared_ptr<backend::VO::ABTestsVO> getABTestVO(std::string_view key) const;
    // The grouped mappings; null, with a trace, before they are grouped.
    [[nodiscard]] const GroupedMappings* staticVOsToUpdateMap() const;
    [[nodiscard]] bool isInited() const { return isInited_; }

    // The player's test values by test key, copied from the shard list.
    [[nodiscard]] static PlayerValues playerValues();

    StaticDataABTestManager(const StaticDataABTestManager&) = delete;
    StaticDataABTestManager& operator=(const StaticDataABTestManager&) = delete;

private:
    explicit StaticDataABTestManager(Token) {}

    void onTests(const std::vector<std::shared_ptr<platform::amf::AmfRecord>>& records);
    void askForMappings();
    void onMappings(const std::vector<std::shared_ptr<platform::amf::AmfRecord>>& records);
    void finish();

    std::map<std::string, std::shared_ptr<backend::VO::ABTestsVO>, std::less<>> abTestEntities_;
    GroupedMappings updateStaticVOMap_;
    bool isInited_ = false;
    std::function<void()> initCallBack_;
};

} // namespace vess::managers
