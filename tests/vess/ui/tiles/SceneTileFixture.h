/*
 * Builds the world a scene tile needs in a test: quest lines, a fake building, and a googletest
 * fixture that wires process-wide managers to a fake loader, served art and fake islands. SetUp
 * does the wiring, then a test calls loadScenes to publish its tables before it looks up a scene,
 * and adds unlocks, scores or quests as the case needs. Popups that the tiles open land in the
 * shared popup manager, where introLines turns them into text to compare. Since the managers are
 * singletons that outlive a test, TearDown clears or detaches state that the next test could
 * otherwise see.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ContextMenuArt.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MacroQuestTypeVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/UnlockedItemVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/VO/VessValueObjects.h"
#include "backend/seams/IStructureEntity.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Sprite.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogFixture.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/tilesheet/SheetArtFixture.h"
#include "vess/ui/popups/CompleteMoreQuestsToUnlockPopup.h"
#include "vess/ui/popups/LSDSceneIntroPopup.h"
#include "vess/ui/popups/SceneIntroPopup.h"

namespace scenetiletest {

using platform::amf::Value;

// The quest manager holding, for the kingdom "isle", a next unlock quest that unlocks `nextUnlockTarget`
// ("" for none) and an active story quest of one task of category `storyTask` ("" for none).
inline void seedQuestLines(const std::string& nextUnlockTarget, const std::string& storyTask) {
    // The three lists describe the same quests from different sides: the task, the macro that owns
    // it, and the player's record joining the two. They are linked only by key strings, so a
    // renamed key has to change in each place it appears.
    std::vector<std::shared_ptr<backend::VO::QuestTypeVO>> tasks;
    std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>> macros;
    std::vector<questtest::Value> player;
    // Set when the story quest already unlocks the target, so that the same scene is not given a
    // second unlock quest below.
    bool unlockGiven = false;
    if (!storyTask.empty()) {
        // A story quest that unlocks a scene is the next unlock quest itself.
        const bool unlocks = storyTask == "unlock_scene" && !nextUnlockTarget.empty();
        // The data "x" is a filler for a story task that is not the next unlock. With target
        // "harbor" and task "unlock_scene" the one task is about "harbor"; with "harbor" and
        // "craft_item" the story task is about "x" and a separate t_unlock is about "harbor".
        tasks.push_back(questtest::task("t_story", storyTask, unlocks ? nextUnlockTarget : "x"));
        macros.push_back(questtest::macro("q_story", "isle", "t_story"));
        player.push_back(questtest::userQuest("t_story", "q_story"));
        unlockGiven = unlocks;
    }
    // Reached with a target when there is no story task or the story is about something else. The
    // macro is marked "side", which sets it apart from the story macro.
    if (!nextUnlockTarget.empty() && !unlockGiven) {
        tasks.push_back(questtest::task("t_unlock", "unlock_scene", nextUnlockTarget));
        macros.push_back(questtest::macro("q_unlock", "isle", "t_unlock", "", "side"));
        player.push_back(questtest::userQuest("t_unlock", "q_unlock"));
    }
    // Runs even when both arguments are empty, in which case it seeds three empty lists.
    questtest::seedQuests(tasks, macros, std::move(player));
}

// The player on the kingdom "isle", whose story quest has one active task of `category` about `data`,
// chosen as the island's glow task: what lights a tile (the fixture's teardown takes the island away).
inline void seedGlow(const std::string& category, const std::string& data) {
    // Seeding has to come first, because the glow task is fetched back by its key "t_glow" from
    // the static data just written.
    questtest::seedQuests({questtest::task("t_glow", category, data)},
                          {questtest::macro("q_glow", "isle", "t_glow")},
                          {questtest::userQuest("t_glow", "q_glow")});
    auto& quests = vess::quests::managers::QuestManager::instance();
    // The task is looked up rather than built here, so the glow refers to the record the quest
    // manager itself hands out. The island given must be the macro's own, "isle", which is also
    // the island switched to next.
    quests.setQuestGlowFor(quests.questStaticData()->getQuestTypeVOByKey("t_glow"), "isle");
    (void)vess::managers::islands::UserIslandManager::instance().switchToIslandView(std::string("isle"));
}

// A building of a base key and a level, as a menu and a tile see it.
class FakeBuilding : public backend::seams::IStructureEntity {
public:
    // Public and shared: the getters return these same objects, so a test can change a field after
    // construction and whoever asks next sees it.
    std::shared_ptr<backend::VO::StructureTypeVO> type = std::make_shared<backend::VO::StructureTypeVO>();
    std::shared_ptr<backend::VO::StructureBaseTypeVO> base =
        std::make_shared<backend::VO::StructureBaseTypeVO>();
    FakeBuilding(const std::string& baseKey, const std::string& island, std::uint32_t level) {
        base->key = baseKey;
        base->island_key = island;
        type->level = level;
        // The type key joins base and level, so base "inn" at level 3 gives "inn_3", while
        // base_structure stays "inn" and leads back to the base record.
        type->key = baseKey + "_" + std::to_string(level);
        type->base_structure = baseKey;
    }
    // The listener is dropped and never called, so code under test must not wait for this building
    // to report that it is ready.
    void setEntityReadyListener(std::function<void()>) override {}
    // There is no player record behind the building; a caller gets null here and has to work from
    // the type and base records.
    [[nodiscard]] std::shared_ptr<backend::VO::StructureVO> structureVO() const override { return nullptr; }
    [[nodiscard]] std::string currentState() const override { return "idle"; }
    void showLock() override {}
    void showUnlockHint() override {}
    void serverDataChanged() override {}
    void setAnimationsActive(bool) override {}
    // An empty optional stands for a building with no place on the screen.
    [[nodiscard]] std::optional<std::pair<double, double>> screenCentre() const override {
        return std::nullopt;
    }
    void destroy() override {}
    [[nodiscard]] std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO() const override {
        return type;
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureBaseTypeVO> structureBaseTypeVO() const override {
        return base;
    }
    // The same id for each instance, so two fake buildings in one test cannot be told apart by it.
    [[nodiscard]] std::uint32_t structureId() const override { return 7; }
    void showMe(bool, bool) override {}
    void showMeForUpgrade() override {}
    void removeSelectionEffect() override {}
    void changeRenderVO() override {}
    void showInkDisperseAnimation() override {}
};

// The generated context-menu art on the real asset pipeline, the scene data served as static data,
// and doubles for the subsystems the tiles reach that are not built.
class SceneTileFixture : public sheettest::SheetArtFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so what is added here lives inside
        // its lifetime.
        SheetArtFixture::SetUp();
        backend::VO::VessValueObjects::registerGameAliases(aliases);
        vess::managers::RuleManager::instance().reset();
        vess::managers::VessXmlStaticDataManager::instance().reset();
        registry().setLoader(loader);
        registry().setAliasRegistry(&aliases);
        auto& seams = backend::seams::SeamRegistry::instance();
        seams.set<backend::seams::IKingdomScenes>(islands);
        // Names become readable without text tables: "harbor_title" reads as "harbor". A key
        // without "_title" comes back whole, because find then gives npos and substr takes
        // everything. The provider that was there before is kept for TearDown to put back.
        previousTexts = backend::VO::TextLookup::setProvider(
            [](const std::string& key, const std::string&) { return key.substr(0, key.find("_title")); });
        clearUnlocks();
        serveArt();
        // The intros the tiles open go to the popup queue, on a layer of its own.
        layerManager.addLayer(popupLayer);
        // The queue is given the layer only after the layer manager has taken it in.
        r51core::popups::PopupManager::instance().initialize(popupLayer,
                                                             std::make_shared<r51core::popups::Transition>());
    }
    // The intros the tiles opened and the quest popups they asked for, as lines; the intros in the
    // queue's order first.
    [[nodiscard]] std::vector<std::string> introLines() const {
        std::vector<std::string> out;
        std::vector<std::string> askMore;
        auto& queue = r51core::popups::PopupManager::instance();
        // Staged popups are read before queued ones, which gives the lines their order. Popups of
        // other kinds than the three tested below are passed over without a line.
        for (const auto& list : {queue.getStagedPopups(), queue.getQueuedPopups()}) {
            for (const auto& p : list) {
                // The chain type is tried first, so a popup that matched both intro types would
                // give one line, the chain's. A chain over "harbor" and "attic" reads "chain intro
                // harbor attic".
                if (auto chain = std::dynamic_pointer_cast<vess::ui::popups::LSDSceneIntroPopup>(p)) {
                    std::string line = "chain intro";
                    for (const auto& s : chain->sceneVOs()) {
                        line += " " + backend::VO::textOf(s->name);
                    }
                    out.push_back(line);
                } else if (auto intro = std::dynamic_pointer_cast<vess::ui::popups::SceneIntroPopup>(p)) {
                    out.push_back("intro " + backend::VO::textOf(intro->sceneVO()->name));
                } else if (auto more =
                               std::dynamic_pointer_cast<vess::ui::popups::CompleteMoreQuestsToUnlockPopup>(
                                   p)) {
                    // Held back and appended after the loop, so a request queued ahead of an intro
                    // still comes out after it.
                    askMore.push_back("complete more quests " + more->kingdom());
                }
            }
        }
        out.insert(out.end(), askMore.begin(), askMore.end());
        return out;
    }
    // Empties the queue between two steps of one test, without the manager reset that TearDown
    // adds.
    void clearIntros() { r51core::popups::PopupManager::instance().killAll(); }
    void TearDown() override {
        r51core::popups::PopupManager::instance().killAll();
        r51core::popups::PopupManager::instance().reset();
        clearUnlocks();
        vess::managers::T4KingdomManager::instance().reset();
        vess::kingdomrevisits::KingdomRevisitsManager::instance().reset();
        vess::managers::islands::UserIslandManager::instance().forgetProcessState();
        backend::VO::TextLookup::setProvider(previousTexts);
        // The registry outlives the fixture and was given a plain pointer to the aliases member,
        // so both links are cut before that member is destroyed.
        registry().setLoader(nullptr);
        registry().setAliasRegistry(nullptr);
        SheetArtFixture::TearDown();
    }
    // SetUp calls this on a fully constructed object, so an override in a derived fixture takes
    // effect. It replaces both libraries unless it calls this version too.
    virtual void serveArt() {
        serve(vess::datatypes::VessAssetDescriptorEnum::playSceneTile(), contentgen::contextMenuLibrary());
        contentgen::ClipLibrarySpec hud;
        hud.file = "flash/swf/hud/1x/HUD.clip";
        hud.symbols = {contentgen::ClipSymbolSpec("alert")};
        serve(vess::datatypes::VessAssetDescriptorEnum::alert(), hud);
    }
    static vess::managers::VessXmlStaticDataManager& registry() {
        return vess::managers::VessXmlStaticDataManager::instance();
    }
    // The scene tables as static data, and the managers that read them started as the start-up does.
    void loadScenes(std::initializer_list<std::pair<const char*, std::vector<Value>>> tables) {
        // The metadata names the one data file, and the name there must match the key under which
        // the file is stored on the next line.
        loader->files[vess::testing::META] = vess::testing::bytesOf(
            "<?xml version=\"1.0\"?><xmlMeta><xml_list>scenes.binary</xml_list></xmlMeta>");
        loader->files[vess::testing::DIR + "scenes.binary"] = vess::testing::dataFile(tables);
        int ready = 0;
        registry().initialize([&ready] { ++ready; });
        // Loading finishes through the callback, so pending work is pumped before the count is
        // checked. Exactly one call is expected: none or a second one fails the test.
        pump(100);
        // A failed assertion leaves only this method; the managers below then stay unstarted,
        // while the calling test carries on unless it checks for the failure.
        ASSERT_EQ(ready, 1);
        vess::managers::RuleManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::PromotionalEventDataManager::instance().initialize();
        vess::managers::hog::HogStaticDataManager::instance().initialize();
    }
    // The unlocks manager's reset keeps what was added without an initialisation.
    static void clearUnlocks() {
        vess::managers::UserUnlocksManager::instance().initialize();
        vess::managers::UserUnlocksManager::instance().reset();
    }
    // Call it after SetUp, which clears the unlocks. The record holds until clearUnlocks runs
    // again.
    static void unlockScene(const std::string& name) {
        auto r = std::make_shared<backend::VO::UnlockedItemVO>();
        r->item_type_enum_id = 2;
        r->item_type_key = name;
        vess::managers::UserUnlocksManager::instance().addUnlocks({r});
    }
    // Scores go in as a payload through the manager's own handler, not by setting its state. A
    // pair of "harbor" and 1200 becomes one object with sceneName "harbor" and totalScore 1200 in
    // userSceneList; no pairs give an empty list.
    static void giveScores(std::initializer_list<std::pair<const char*, double>> totals) {
        std::vector<Value> list;
        for (const auto& [name, total] : totals) {
            Value r = Value::object();
            r.set("sceneName", Value(name));
            r.set("totalScore", Value(total));
            list.push_back(r);
        }
        Value payload = Value::object();
        payload.set("userSceneList", Value::array(list));
        vess::managers::hog::HogMasteryManager::instance().onUserScenes(payload);
    }
    // The hidden kingdom `island` with a quest under way: the tier-4 kingdom works it out as at the
    // start, and the scenes of its theme are its scenes.
    void activateTierFour(const std::string& island) {
        auto record = std::make_shared<backend::VO::IslandTypeVO>();
        record->key = island;
        record->tier = 4;
        record->sort = 1;
        questtest::putTable("IslandTypeVO", std::vector<std::shared_ptr<backend::VO::IslandTypeVO>>{record});
        questtest::seedQuests({questtest::task("t_t4", "craft_item", "x")},
                              {questtest::macro("q_t4", island, "t_t4", "", "t4")},
                              {questtest::userQuest("t_t4", "q_t4")});
        vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7, false);
        pump(10);
        auto& t4 = vess::managers::T4KingdomManager::instance();
        // Comes after the island record, the quest and the current city are in place, because the
        // active kingdom is worked out from them here. The assertion that follows stops a wrong
        // setup from passing as a tile fault.
        t4.initialize();
        ASSERT_EQ(t4.activeT4IslandKey(), island);
    }
    // Needs loadScenes first, since that starts the manager asked here.
    static std::shared_ptr<backend::VO::SceneVO> sceneNamed(const std::string& name) {
        return vess::managers::hog::HogStaticDataManager::instance().getSceneVO(name);
    }

    platform::amf::ClassAliasRegistry aliases;
    std::shared_ptr<vess::testing::FakeLoader> loader = std::make_shared<vess::testing::FakeLoader>();
    std::shared_ptr<vess::testing::FakeIslands> islands = std::make_shared<vess::testing::FakeIslands>();
    // Declared ahead of layerManager on purpose: members are initialised in declaration order, and
    // the layer manager is built from this sprite.
    std::shared_ptr<platform::Sprite> popupContainer = std::make_shared<platform::Sprite>();
    r51core::ui::LayerManager layerManager{popupContainer};
    std::shared_ptr<r51core::ui::Layer> popupLayer =
        std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    backend::VO::TextLookup::Provider previousTexts;
};

} // namespace scenetiletest
