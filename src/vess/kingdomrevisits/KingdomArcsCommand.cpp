/*
 * Builds the one-line arcs report by reading the unlock, island, structure and scene managers anew
 * on each call, and hooks it up as a game command. One pass over the islands settles the tier 4,
 * revisit and character parts; a second pass, over the unlocked items, settles the scene part.
 */
#include "vess/kingdomrevisits/KingdomArcsCommand.h"

#include <functional>
#include <vector>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::kingdomrevisits {

std::string KingdomArcsCommand::arcs() {
    const auto& unlocks = managers::UserUnlocksManager::instance();
    bool t4 = false;
    int characters = 0;
    bool revisit = false;
    const auto& islands = managers::islands::UserIslandManager::instance();
    const auto& statics = managers::structures::StructureStaticDataManager::instance();
    const auto& buildings = managers::structures::PlayerStructureManager::instance();
    for (const auto& key : islands.islandKeysInDataOrder()) {
        const auto island = islands.getIslandInfo(key);
        // The flag stays set once one tier 4 island is found unlocked; an island without info
        // counts as not unlocked.
        t4 = t4 || (island && island->tier == 4 && unlocks.isUnlocked(1, key));
        for (const char* kind : {"character", "character_revisit"}) {
            for (const auto& base : statics.getStructureTypeListByIslandKeyAndType(key, kind)) {
                const auto level =
                    base ? buildings.getStructureTypeByBaseKey(backend::VO::textOf(base->key)) : nullptr;
                // A character counts from level 1, and a revisit character raises the count too:
                // two "character" buildings and one "character_revisit" at level 1 give characters
                // 3 and revisit collected.
                if (level && level->level >= 1) {
                    ++characters;
                    revisit = revisit || std::string(kind) == "character_revisit";
                }
            }
        }
    }
    bool scene = false;
    for (const auto& [name, record] : unlocks.getUserUnlockedItemsByType(2)) {
        // An unlocked name for which no scene is found is passed over.
        const auto vo = managers::hog::HogStaticDataManager::instance().getSceneVO(name);
        scene = scene || (vo && vo->isSpecialQuestScene());
    }
    return std::string("arcs: t4 ") + (t4 ? "unlocked" : "locked") + ", scene " +
           (scene ? "unlocked" : "locked") + ", revisit " + (revisit ? "collected" : "open") +
           ", characters " + std::to_string(characters);
}

// The first function makes the text, the second prints it to the log; arguments typed after the
// command are ignored.
void KingdomArcsCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        ARCS, "- Where the kingdom arcs stand: tier 4, the scene unlock, the revisit and the characters.", 0,
        [](const std::vector<std::string>&) { return arcs(); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<KingdomArcsCommand>(), line);
        });
}

} // namespace vess::kingdomrevisits
