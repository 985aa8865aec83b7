#pragma once
// The achievements of the local server: the groups and their achievements the generator wrote into
// server/world.json ("achievements"), P2's "userAchievementInfo" from the player's records, and
// "achievement.registerAchievementCategoryForUpdate", which counts a player action for every
// achievement of its category whose data matches it (or names none) and answers the changed records
// and the groups just completed in the batch's "userAchievementProgressVO".

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../amf0/ToolAmf.h"
#include "PlayerStore.h"

namespace gameserver {

struct AchievementTypeRow {
    std::string key;
    std::string category;
    std::string data; // empty: any action of the category counts
    std::int64_t threshold = 1;
    std::string google_key;
};

struct MacroAchievementRow {
    std::string key;
    // As the group lists them; a key without an achievement keeps the group from ever completing.
    std::vector<std::string> types;
};

// What the achievements need of the generated world; none without an "achievements" entry.
class AchievementContent {
public:
    explicit AchievementContent(const std::filesystem::path& contentDir);

    [[nodiscard]] const AchievementTypeRow* type(const std::string& key) const;
    [[nodiscard]] const std::vector<AchievementTypeRow>& types() const { return types_; }
    [[nodiscard]] const std::vector<MacroAchievementRow>& macros() const { return macros_; }

private:
    std::vector<AchievementTypeRow> types_;
    std::vector<MacroAchievementRow> macros_;
};

// A refused call: the gateway answers an error record of `code`.
struct AchievementRefusal {
    int code = 400;
    std::string message;
};

// P2's "userAchievementInfo": {userAchievementVOList} of the player's records.
[[nodiscard]] toolamf::Value userAchievementInfo(PlayerStore& store, const AchievementContent& content,
                                                 std::int64_t userId);

// "achievement.registerAchievementCategoryForUpdate" (category, data). The progress record goes into
// `topLevel`'s "userAchievementProgressVO", joined to one an earlier call of the batch put there;
// nothing goes there when no record changed. Throws AchievementRefusal for malformed arguments.
void registerAchievementCategory(PlayerStore& store, const AchievementContent& content, std::int64_t userId,
                                 const std::vector<toolamf::Value>& args, toolamf::Value& topLevel);

} // namespace gameserver
