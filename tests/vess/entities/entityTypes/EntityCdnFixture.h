/*
 * Builds the state that building and island entity tests share: process-wide managers filled with
 * in-memory tables instead of downloaded ones, plus helpers for table rows, player records and
 * screens. SetUp goes from the art world to the framework, the state machine descriptions, the
 * data registry and last the structure manager. Tests put further tables in through putTable and
 * hand their entities and screens to the two lists. TearDown destroys what those lists hold, then
 * resets the singletons, because they outlive a single test. A row and a record meet through a key
 * made of base, underscore and level.
 */
#pragma once
// Building and island entities on the generated art of the local CDN, with the framework started,
// the machine descriptions read, and the static data of the hub's buildings put in place.
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/AnimationTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/seams/SeamRegistry.h"
#include "gantry/engine/Gantry.h"
#include "vess/VessSharedGame.h"
#include "vess/entities/entityTypes/MapRendererCdnFixture.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/managers/AnimationManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/managers/util/IStaticDataFileLoader.h"
#include "vess/screens/WorldScreen.h"

namespace entitytest {

// Answers nothing: the tables come from the test.
class SilentLoader : public vess::managers::util::IStaticDataFileLoader {
public:
    // Neither callback is called, so a requested table neither arrives nor fails; rows enter the
    // registry through putTable alone.
    void load(const std::string&, int, Loaded, Failed) override {}
};

// Fills just these four fields, with the part as object_name and the base as parent_key; the row
// has no effect until it is passed to putTable.
inline std::shared_ptr<backend::VO::AnimationTypeVO> animation(const std::string& part,
                                                               const std::string& label,
                                                               const std::string& action,
                                                               const std::string& base) {
    auto a = std::make_shared<backend::VO::AnimationTypeVO>();
    a->object_name = part;
    a->animation_type = label;
    a->action_type = action;
    a->parent_key = base;
    return a;
}

class EntityCdnFixture : public maprenderertest::MapRendererCdnFixture {
protected:
    void SetUp() override {
        MapRendererCdnFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only, so it has to
        // be checked here before going on. GoogleTest still runs TearDown afterwards.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The framework is started once per process and left running by TearDown, so later tests
        // find it started.
        if (!gantry::Gantry::started()) {
            gantry::Gantry::startup();
        }
        vess::fsm::StructuresFSMDescription::instance().reset();
        vess::fsm::StructuresFSMDescription::instance().initialize();
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        // The silent loader has to be in place before initialize, so that no table is requested
        // through another one.
        registry.setLoader(std::make_shared<SilentLoader>());
        registry.initialize([] {});
        // The hub's house (ordinary), village (a character) and theatre, levels 0 to 4 on layer 2.
        std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>> bases;
        std::vector<std::shared_ptr<backend::VO::StructureTypeVO>> types;
        for (const auto& [key, type] :
             std::vector<std::pair<std::string, std::string>>{{"davave_house", "normal"},
                                                              {"davave_village", "character"},
                                                              {"davave_theater", "theatre"}}) {
            auto b = std::make_shared<backend::VO::StructureBaseTypeVO>();
            b->key = key;
            b->type = type;
            b->island_key = "davave";
            bases.push_back(b);
            // Three bases with five levels each give 15 type rows, keyed for example
            // davave_house_0 to davave_house_4.
            for (std::uint32_t level = 0; level <= 4; ++level) {
                auto t = maprenderertest::structureType(key, level);
                t->layer = 2;
                types.push_back(t);
            }
        }
        // Both tables are in the registry before the structure manager is initialized.
        putTable("StructureBaseTypeVO", bases);
        putTable("StructureTypeVO", types);
        vess::managers::structures::StructureStaticDataManager::instance().initialize();
        vess::VessSharedGame::setGpuAppSize(1024, 768);
    }
    void TearDown() override {
        // Entities go first, while the screens they may stand on still exist; the singletons are
        // reset after both.
        for (auto& e : entities) {
            e->destroy();
        }
        entities.clear();
        for (auto& s : screens) {
            s->dispose();
        }
        screens.clear();
        // Switched back on for the next test, in case this one turned animations off.
        vess::managers::structures::PlayerStructureManager::instance().animationsActive(true);
        vess::managers::AnimationManager::instance().reset();
        vess::managers::structures::StructureStaticDataManager::instance().reset();
        vess::managers::VessXmlStaticDataManager::instance().reset();
        vess::managers::VessXmlStaticDataManager::instance().setLoader(nullptr);
        vess::fsm::StructuresFSMDescription::instance().reset();
        backend::seams::SeamRegistry::instance().restoreDefaults();
        MapRendererCdnFixture::TearDown();
    }

    // Replaces the whole table of that name rather than adding to it. Rows are copied one by one
    // because a vector of pointers to T does not convert to the registry's list type.
    template <class T> void putTable(std::string_view type, const std::vector<std::shared_ptr<T>>& rows) {
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& row : rows) {
            list->push_back(row);
        }
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        (*registry.staticData())[std::string(type)] = list;
        // Called after the list is stored, so a listener that reads the registry sees the new
        // rows.
        registry.callListeners(type);
    }

    // The key has the form structureType gives its rows: davave_house at level 3 becomes
    // davave_house_3. SetUp supplies levels 0 to 4 only. Pass an id when one test needs several
    // distinct structures, as the default is always 7.
    std::shared_ptr<backend::VO::StructureVO> record(const std::string& base, std::uint32_t level,
                                                     std::uint32_t id = 7) {
        auto vo = std::make_shared<backend::VO::StructureVO>();
        vo->structure_id = id;
        vo->structure_type_key = base + "_" + std::to_string(level);
        return vo;
    }
    std::shared_ptr<vess::screens::WorldScreen>
    makeScreen(const std::string& type = "game_island_screen_davave") {
        auto s =
            std::make_shared<vess::screens::WorldScreen>(vess::ui::ScreenData{type, false, false}, 0.5, 3);
        // The screen goes on the stage and into the list, so TearDown disposes it without help
        // from the test.
        stage_->addChild(s);
        screens.push_back(s);
        return s;
    }

    // Tests add the entities they make here; TearDown destroys only those in this list.
    std::vector<std::shared_ptr<vess::entities::WorldObjectEntity>> entities;
    std::vector<std::shared_ptr<vess::screens::WorldScreen>> screens;
};

} // namespace entitytest
