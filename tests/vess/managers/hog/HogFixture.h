#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/SeamRegistry.h"
#include "vess/TutorialStatusWired.h"
#include "vess/managers/HubScoreRecorder.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"

namespace vess::testing {

// The island and building answers a test gives, and the questions it was asked.
class FakeIslands : public backend::seams::IKingdomScenes {
public:
    // Tests fill these maps directly and may change them between two calls, since an answer is
    // looked up anew each time. A missing key means no: locked, not visible, not playable or null.
    std::map<std::string, bool> unlockedBuildings;
    std::map<std::string, bool> visibleRevisits;
    std::map<std::string, bool> playableT4;
    std::map<std::string, std::shared_ptr<backend::VO::StructureBaseTypeVO>> baseTypes;
    std::map<std::string, std::shared_ptr<backend::VO::StructureTypeVO>> currentLevels;

    [[nodiscard]] bool isUnlockedByStructureBaseKey(const std::string& key) const override {
        // find() and not operator[], which would insert the missing key and does not compile in a
        // const method.
        const auto it = unlockedBuildings.find(key);
        return it != unlockedBuildings.end() && it->second;
    }
    [[nodiscard]] bool isRevisitSceneVisible(const std::string& name) const override {
        const auto it = visibleRevisits.find(name);
        return it != visibleRevisits.end() && it->second;
    }
    // The second argument is ignored, so the answer depends on the scene name alone.
    [[nodiscard]] bool isT4ScenePlayable(const std::string& name, const std::string&) const override {
        const auto it = playableT4.find(name);
        return it != playableT4.end() && it->second;
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureBaseTypeVO>
    getStructureBaseTypeByKey(const std::string& key) const override {
        const auto it = baseTypes.find(key);
        return it == baseTypes.end() ? nullptr : it->second;
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureTypeVO>
    getStructureTypeByBaseKey(const std::string& key) const override {
        const auto it = currentLevels.find(key);
        return it == currentLevels.end() ? nullptr : it->second;
    }
    [[nodiscard]] std::shared_ptr<backend::seams::IStructureEntity>
    getStructureEntityByBaseKey(const std::string& key) const override {
        const auto it = entities.find(key);
        return it == entities.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<backend::seams::IStructureEntity>> entities;
};

// Keeps the last score of each hub building.
class RecordingHub {
public:
    std::map<std::string, std::int32_t> scores;
    int calls = 0;
    // Declared last, so the map and the counter exist before the callback can run and outlive the
    // recorder on destruction.
    vess::testing::HubScoreRecorder recorder{[this](const std::string& key, std::int32_t score) {
        scores[key] = score;
        ++calls;
    }};
};

// Builds a scene row from its name plus the extra fields a test cares about. Fields not named here
// are absent from the row, which leaves their defaults to the loading code.
inline Value scene(const std::string& name, std::initializer_list<std::pair<const char*, Value>> more = {}) {
    Value v = row("SceneVO", {{"name", Value(name)}});
    for (const auto& [k, f] : more) {
        v.set(k, f);
    }
    return v;
}
// Ties a location to a building: scenes point to the location's name, and the location points to
// the building's key.
inline Value location(const std::string& name, const std::string& building) {
    return row("LocationVO", {{"name", Value(name)}, {"base_structure_key", Value(building)}});
}
inline Value sceneObject(const std::string& sceneName, const std::string& name,
                         const std::string& difficulty) {
    return row("SceneObjectVO",
               {{"scene", Value(sceneName)}, {"name", Value(name)}, {"difficulty", Value(difficulty)}});
}
// Takes Values where the other builders take strings, so that a test can pass an empty Value() for
// a row that lacks its scene or its key.
inline Value sceneReward(const Value& sceneName, const Value& key) {
    return row("SceneRewardVO", {{"scene", sceneName}, {"rewardTypeKey", key}});
}

// Static data served as one file, with the scene tables built from it.
class HogFixture : public StaticDataFixture {
protected:
    std::shared_ptr<FakeIslands> islands = std::make_shared<FakeIslands>();
    std::shared_ptr<RecordingHub> hub = std::make_shared<RecordingHub>();
    managers::hog::HogStaticDataManager& data = managers::hog::HogStaticDataManager::instance();
    managers::hog::HogMasteryManager& mastery = managers::hog::HogMasteryManager::instance();
    backend::VO::TextLookup::Provider previousTexts;

    void SetUp() override {
        StaticDataFixture::SetUp();
        backend::seams::SeamRegistry::instance().set<backend::seams::IKingdomScenes>(islands);
        // The recorder has to listen before giveRecords() is called, because the scores are
        // reported while the records are taken in.
        hub->recorder.listen();
        // Titles are the name up to "_": namesakes are records that share it.
        previousTexts = backend::VO::TextLookup::setProvider(
            [](const std::string& key, const std::string&) { return key.substr(0, key.find('_')); });
    }
    void TearDown() override {
        backend::VO::TextLookup::setProvider(previousTexts);
        backend::seams::SeamRegistry::instance().set<backend::seams::IKingdomScenes>(nullptr);
        StaticDataFixture::TearDown();
    }

    // Serves the tables, loads them into the registry and starts the managers the scene data reads,
    // the scene data last, as the start-up does.
    void load(std::initializer_list<std::pair<const char*, std::vector<Value>>> tables) {
        serveMeta("scenes.binary");
        serve("scenes.binary", dataFile(tables));
        start();
        settle();
        // A failed ASSERT returns from load() alone; the calling test goes on with managers that
        // were not initialized.
        ASSERT_EQ(1, readyCount);
        managers::RuleManager::instance().initialize();
        managers::ItemTransactionManager::instance().initialize();
        managers::MaterialManager::instance().initialize();
        managers::PromotionalEventDataManager::instance().initialize();
        managers::structures::StructureStaticDataManager::instance().initialize();
        data.initialize();
    }
    // Turns a scene list into names in the same order, so a comparison checks order as well as
    // content.
    static std::vector<std::string> namesOf(const managers::hog::HogStaticDataManager::SceneList& scenes) {
        std::vector<std::string> out;
        for (const auto& s : scenes) {
            out.push_back(backend::VO::textOf(s->name));
        }
        return out;
    }
    // The player's records, as the start-up data hands them over.
    void giveRecords(std::initializer_list<std::pair<const char*, std::int32_t>> totals) {
        std::vector<Value> list;
        for (const auto& [name, total] : totals) {
            Value r = Value::object();
            r.set("sceneName", Value(name));
            // Totals travel as double, the number type of the served data, and come back out as
            // whole scores.
            r.set("totalScore", Value(static_cast<double>(total)));
            list.push_back(r);
        }
        Value payload = Value::object();
        payload.set("userSceneList", Value::array(list));
        mastery.onUserScenes(payload);
    }
};

} // namespace vess::testing
