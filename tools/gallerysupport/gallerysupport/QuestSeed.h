#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "gallerysupport/TutorialProgress.h"
#include "platform/amf/Value.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/util/IStaticDataFileLoader.h"
#include "vess/quests/managers/QuestManager.h"

// Quests seeded without a server, for the tests and the gallery's quests page: both link the game.
namespace questtest {

using platform::amf::Value;

inline std::shared_ptr<backend::VO::QuestTypeVO> task(const std::string& key, const std::string& category,
                                                      const std::string& data, int threshold = 1) {
    auto t = std::make_shared<backend::VO::QuestTypeVO>();
    t->key = key;
    t->quest_category = category;
    t->category_specific_data = data;
    t->threshold = static_cast<std::uint32_t>(threshold);
    return t;
}

inline std::shared_ptr<backend::VO::VessMacroQuestTypeVO>
macro(const std::string& key, const std::string& kingdom, const std::string& taskKeys,
      const std::string& prereqs = "", const std::string& type = "normal", int sort = 1) {
    auto q = std::make_shared<backend::VO::VessMacroQuestTypeVO>();
    q->key = key;
    q->kingdom = kingdom;
    q->quest_type_keys = taskKeys;
    q->quest_prereq_keys = prereqs.empty() ? backend::VO::Text() : backend::VO::Text(prereqs);
    q->type = type;
    q->sort = static_cast<std::uint32_t>(sort);
    return q;
}

inline Value userQuest(const std::string& taskKey, const std::string& macroKey, int count = 0,
                       int status = 1) {
    Value v = Value::object();
    v.set("quest_type_key", Value(taskKey));
    v.set("macro_quest_type_key", Value(macroKey));
    v.set("count", Value(static_cast<double>(count)));
    v.set("status", Value(static_cast<double>(status)));
    return v;
}

class NoFiles : public vess::managers::util::IStaticDataFileLoader {
public:
    void load(const std::string&, int, Loaded, Failed) override {}
};

// The static data registry with no files behind it, so that tables can be put in by hand; a
// returning player's tutorial progress unless the first tutorial is played already, since the quest
// manager holds its quests until then.
inline void prepareStaticData() {
    if (!vess::tutorial::TutorialManager::instance().isFirstTutorialPlayed()) {
        gallerysupport::setReturningPlayersTutorialProgress();
    }
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    if (registry.staticData() == nullptr) {
        registry.setLoader(std::make_shared<NoFiles>());
        registry.initialize([] {});
    }
}

// Replaces one table of the registry and tells its listeners, as a loaded file would.
template <class Row> void putTable(const std::string& type, const std::vector<std::shared_ptr<Row>>& rows) {
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
    for (const auto& row : rows) {
        list->push_back(row);
    }
    (*registry.staticData())[type] = list;
    registry.callListeners(type);
}

// The quest manager started on these tables with the player's tasks, as a returning player's start
// leaves it, for screens that read quests without the server around them.
inline void seedQuests(const std::vector<std::shared_ptr<backend::VO::QuestTypeVO>>& tasks,
                       const std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>>& macros,
                       std::vector<Value> userQuests) {
    prepareStaticData();
    putTable("QuestTypeVO", tasks);
    putTable("VessMacroQuestTypeVO", macros);
    auto& quests = vess::quests::managers::QuestManager::instance();
    quests.initialize();
    Value info = Value::object();
    info.set("userQuestVOList", Value::array(std::move(userQuests)));
    quests.applyUserQuestInfo(info);
}

} // namespace questtest
