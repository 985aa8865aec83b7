#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/VO/TextLookup.h"
#include "platform/gpu/events/Event.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/managers/ViewManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/events/QuestEvent.h"
#include "vess/managers/structures/IslandFixture.h"
#include "vess/quests/managers/QuestManager.h"

namespace questtest {

using islandtest::macroQuest;
using islandtest::questTask;
using platform::amf::Value;
using vess::events::QuestEvent;
using vess::quests::managers::QuestManager;

// The quest manager on the real gateway over the fake transport, with the islands of the islands'
// fixture ("qel", "coldmere" and the hub), the quest flow as the recording double of the game
// data fixture, and the quest events of the global bus recorded in `events`.
class QuestFixture : public islandtest::IslandFixture {
protected:
    QuestManager& quests = QuestManager::instance();
    backend::VO::TextLookup::Provider previousTexts_;
    bool textsSet_ = false;

    void TearDown() override {
        if (textsSet_) {
            backend::VO::TextLookup::setProvider(previousTexts_);
        }
        IslandFixture::TearDown();
    }

    void SetUp() override {
        IslandFixture::SetUp();
        // The completed-quests store lives on the device: none left from an earlier run.
        r51core::utils::SharedObjectUtils::setSharedObject(quests.getSharedObjectKey(), "CompletedQuests",
                                                           Value::null());
        listen({"QUESTS_REFRESHED", "QUEST_MANAGER_INITIALISED", "QUESTS_REDEEMED", "NEW_QUEST_UNLOCKED",
                "SHOW_SCENE_UNLOCK_READY"});
    }

    // Texts of group "macro_quest_type" ("<key>_intro", ...).
    void questTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        // The records read their texts through the game's look-up, as the game root installs it.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        textsSet_ = true;
        std::string xml = "<texts><macro_quest_type>";
        for (const auto& [key, text] : texts) {
            xml += "<" + key + ">" + text + "</" + key + ">";
        }
        r51core::managers::I18nManager::instance().parse(xml + "</macro_quest_type></texts>");
    }

    // A progress record as a batch reply's top-level key.
    void progress(std::vector<Value> tasks, std::vector<std::string> completed = {},
                  std::vector<std::string> unlocked = {}, std::vector<std::string> redeemed = {}) {
        Value batch = Value::object();
        batch.set("userQuestProgressVO", record(std::move(tasks), completed, unlocked, redeemed));
        pushBatchData(batch);
    }
    static Value record(std::vector<Value> tasks, const std::vector<std::string>& completed = {},
                        const std::vector<std::string>& unlocked = {},
                        const std::vector<std::string>& redeemed = {}) {
        auto keys = [](const std::vector<std::string>& list) {
            Value v = Value::array();
            for (const auto& k : list) {
                v.push(Value(k));
            }
            return v;
        };
        Value r = Value::object();
        r.set("updatedUserQuestVOList", Value::array(std::move(tasks)));
        r.set("completedMacroQuestTypeKeyList", keys(completed));
        r.set("unlockedMacroQuestTypeKeyList", keys(unlocked));
        r.set("redeemedMacroQuestTypeKeyList", keys(redeemed));
        return r;
    }

    // The player on that island's map (the world map for none), the HUD in its mode.
    void showIsland(const std::optional<std::string>& key) {
        const std::size_t before = world->clouds.size();
        // False when that map is shown already.
        if (key ? !islands.switchToIslandView(*key) : !islands.switchToWorldView()) {
            return;
        }
        if (world->clouds.size() == before) {
            // Switched at once, without clouds, once the map is ready.
            if (!key && !world->worldMaps.empty()) {
                world->worldMaps.back()->ready();
                world->worldMaps.back()->showLoaded();
            } else if (key && !world->islandMaps.empty()) {
                world->islandMaps.back()->ready();
            }
            time.advance(2000);
            return;
        }
        auto clouds = world->clouds.back();
        clouds->emit("clouds_ready");
        clouds->emit("idle_started");
        if (key && !world->islandMaps.empty()) {
            world->islandMaps.back()->ready();
        } else if (!key && !world->worldMaps.empty()) {
            world->worldMaps.back()->ready();
        }
        clouds->emit("outro_complete");
        time.advance(2000);
    }
    // The HUD's "SWITCHED_VIEW" into `mode`.
    void hudSwitchesTo(const std::string& mode) {
        hud->setViewMode(mode);
        platform::gpu::Event e("SWITCHED_VIEW");
        r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(e);
    }
    // A view that is no map, as a scene's.
    void showSceneView() {
        auto view = std::make_shared<r51core::ui::View>(
            std::vector<std::shared_ptr<r51core::ui::Screen>>{std::make_shared<islandtest::FakeScreen>()});
        r51core::ui::ViewManager::instance().registerView("hog_view", view);
        r51core::ui::ViewManager::instance().switchToView("hog_view");
    }

    // "key:redeemed" of a kingdom's list in the completed-quests store.
    [[nodiscard]] std::vector<std::string> parked(const std::string& kingdom) const {
        std::vector<std::string> out;
        const Value list = quests.completedQuestsStore().get(kingdom);
        for (std::size_t i = 0; i < list.size(); ++i) {
            out.push_back(list.at(i).get("key").asString() + ":" +
                          (list.at(i).get("redeemed").asBool() ? "1" : "0"));
        }
        return out;
    }
    // The keys of each redeem call sent since the last forgetCalls(), "c,b,a".
    [[nodiscard]] std::vector<std::string> redeemCalls() {
        flush();
        std::vector<std::string> out;
        for (const auto& call : sent()) {
            if (call.command == "quest.redeemMultipleMacroQuests") {
                std::string keys;
                const Value list = call.args.at(0);
                for (std::size_t i = 0; i < list.size(); ++i) {
                    keys += (i ? "," : "") + list.at(i).asString();
                }
                out.push_back(keys);
            }
        }
        return out;
    }
    [[nodiscard]] std::uint32_t statusOf(const std::string& macro) const {
        const auto m = quests.getUserMacroQuestVOByMacroQuestTypeKey(macro);
        return m ? m->status : 0;
    }
};

} // namespace questtest
