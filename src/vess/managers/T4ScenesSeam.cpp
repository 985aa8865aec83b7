/*
 * Adapts the T4KingdomManager singleton to the IT4Scenes interface, so code that knows just the
 * interface can reach it. The adapter holds no state: separate adapters from make() give the same
 * answers.
 */
#include "vess/managers/T4ScenesSeam.h"

#include "backend/seams/IT4Scenes.h"
#include "platform/core/DebugOutput.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/quests/managers/QuestManager.h"

namespace vess::managers {

namespace {

class T4Scenes final : public backend::seams::IT4Scenes {
public:
    [[nodiscard]] std::vector<std::shared_ptr<backend::VO::SceneVO>> getT4Scenes() const override {
        return T4KingdomManager::instance().getT4Scenes();
    }
    [[nodiscard]] std::string activeT4IslandKey() const override {
        return T4KingdomManager::instance().activeT4IslandKey();
    }
    void showT4QuestDescription(const std::string& macroQuestKey) override {
        auto quest =
            quests::managers::QuestManager::instance().getUserMacroQuestVOByMacroQuestTypeKey(macroQuestKey);
        // Without a record there is nothing to describe, so the call ends in a trace and the
        // caller is not told.
        if (!quest) {
            platform::trace("T4Scenes: no player record of the macro quest " + macroQuestKey);
            return;
        }
        T4KingdomManager::instance().showQuestDescription(quest);
    }
    [[nodiscard]] std::string themeURL() const override {
        auto& manager = T4KingdomManager::instance();
        // The island key is read anew on each call, so the URL follows a change of active island.
        return manager.themeURL(manager.activeT4IslandKey());
    }
};

} // namespace

std::shared_ptr<backend::seams::IT4Scenes> T4ScenesSeam::make() {
    return std::make_shared<T4Scenes>();
}

} // namespace vess::managers
