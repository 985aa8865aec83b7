/*
 * Looks up a scene's fixed drops in a built-in table by name and play count, pairing each key with
 * 1.
 */
#include "FixedInkDrops.h"

namespace gameserver {

std::vector<std::pair<std::string, int>> fixedInkDrops(const std::string& sceneName, int playCount) {
    struct Row {
        const char* scene;
        int count;
        std::vector<const char*> keys;
    };
    static const std::vector<Row> rows = {
        {"qel_cottage_entrance", 0, {"qel_blue", "ink_yellow", "ink_red"}},
        {"qel_cottage_entrance", 1, {"qel_blue"}},
        {"qel_village_market", 0, {"qel_brown", "ink_blue"}},
        {"qel_village_market", 1, {"qel_brown"}},
        {"qel_village_market", 2, {"qel_brown"}},
        {"qel_cottage_emergency_std", 0, {"qel_blue"}},
    };
    std::vector<std::pair<std::string, int>> drops;
    for (const auto& row : rows) {
        // The count must match exactly: qel_village_market gives qel_brown at 2 and nothing at 3.
        // An unlisted scene gives an empty list.
        if (sceneName == row.scene && playCount == row.count) {
            for (const char* key : row.keys) {
                drops.emplace_back(key, 1);
            }
        }
    }
    return drops;
}

} // namespace gameserver
