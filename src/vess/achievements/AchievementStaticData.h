#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/AchievementTypeVO.h"
#include "backend/VO/MacroAchievementTypeVO.h"
#include "vess/managers/StaticDataRequests.h"

namespace vess::achievements {

// The achievement definitions of one start, from static data: the achievement types by key, the
// macro achievements by key (those naming at least one type), each with its types in `order`, and
// the types of a category, built on the category's first request and kept.
class AchievementStaticData {
public:
    using Type = std::shared_ptr<backend::VO::AchievementTypeVO>;
    using Macro = std::shared_ptr<backend::VO::MacroAchievementTypeVO>;
    using TypeList = std::vector<Type>;

    AchievementStaticData() = default;
    ~AchievementStaticData();
    AchievementStaticData(const AchievementStaticData&) = delete;
    AchievementStaticData& operator=(const AchievementStaticData&) = delete;

    // Asks for the types, then the macro achievements; `onLoaded` runs once both are indexed.
    void initialize(std::function<void()> onLoaded);
    // Drops the two key indexes and withdraws a request still waiting.
    void reset();
    [[nodiscard]] bool loaded() const { return loaded_; }

    [[nodiscard]] Type getAchievementTypeVOByKey(const std::string& key) const;
    [[nodiscard]] Macro getMacroAchievementTypeVOByKey(const std::string& key) const;
    [[nodiscard]] const TypeList& getAchievementTypeVOByCategory(const std::string& category);
    // None when the record is missing or its image_url is empty.
    [[nodiscard]] std::optional<std::string> getIconUrlForMacroAchievement(const std::string& macroKey) const;
    [[nodiscard]] std::optional<std::string>
    getIconUrlForAchievementTask(const std::string& achievementKey) const;

private:
    void onAchievementTypes(const vess::managers::StaticDataRequests::Records& rows);
    void onMacroAchievementTypes(const vess::managers::StaticDataRequests::Records& rows);

    vess::managers::StaticDataRequests requests_;
    std::function<void()> onLoaded_;
    std::map<std::string, Type> types_;
    // Every type in the table's order, for the category lists.
    TypeList typeRows_;
    std::map<std::string, Macro> macros_;
    std::map<std::string, TypeList> byCategory_;
    bool loaded_ = false;
};

} // namespace vess::achievements
