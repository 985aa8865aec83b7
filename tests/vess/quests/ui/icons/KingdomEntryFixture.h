#pragma once
// Kingdom entries on the art the content generator writes: the islands in the island manager, the
// player's unlocks and quests seeded, and the texts the entries look up.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PngWriter.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/UnlockedItemVO.h"
#include "gallerysupport/QuestSeed.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace kingdomtest {

using Island = std::shared_ptr<backend::VO::IslandTypeVO>;

inline Island island(const std::string& key, int tier = 1, const std::string& info = "") {
    auto i = std::make_shared<backend::VO::IslandTypeVO>();
    i->key = key;
    i->tier = tier;
    if (!info.empty()) {
        i->additional_info = info;
    }
    return i;
}

// The quest banner as long as the banners need it (at least 51 frames, playing) with its text
// field: the HUD's banners stop at their 51st frame.
inline void bannerOf51Frames(contentgen::ClipLibrarySpec& spec) {
    for (auto& symbol : spec.symbols) {
        if (symbol.name != "questBanner") {
            continue;
        }
        while (symbol.labels.size() < 60) {
            symbol.labels.push_back("f" + std::to_string(symbol.labels.size() + 1));
        }
        symbol.plays = true;
        // The generated banner holds its field in its "questBanner" strip; a second one would leave
        // the banners' text in a field nobody reads.
        const bool hasText = std::any_of(symbol.boxes.begin(), symbol.boxes.end(),
                                         [](const auto& box) { return box.name == "questText"; }) ||
                             std::any_of(symbol.nested.begin(), symbol.nested.end(),
                                         [](const auto& child) { return child.name == "questBanner"; });
        if (!hasText) {
            symbol.boxes.push_back(contentgen::textBox("questText", 10, 10, 200, 30, "Quest", 16, 0x000000));
        }
    }
}

class KingdomEntryFixture : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><WORLD_TITLE>World</WORLD_TITLE><HUD_ALL_QUESTS>All quests</HUD_ALL_QUESTS>"
            "</generic><quest_text><T4_INKLING_QUESTS>Inkling quests</T4_INKLING_QUESTS></quest_text>"
            "<tooltip><TOOLTIP_TEXT_QUEST_UNLOCK>Unlock %kingdom% first</TOOLTIP_TEXT_QUEST_UNLOCK></tooltip>"
            "<island><qel_title>Qel</qel_title><coldmere_title>Coldmere</coldmere_title>"
            "<frostfen_title>The frozen fens of the far north</frostfen_title></island>"
            "<macro_quest_type><open_title>The open quest</open_title></macro_quest_type></texts>");
        using vess::datatypes::VessAssetDescriptorEnum;
        for (const auto& ad : {VessAssetDescriptorEnum::questIconSelectedBG(),
                               VessAssetDescriptorEnum::sceneSelectorLocationTile(),
                               VessAssetDescriptorEnum::questBookLocationTile(),
                               VessAssetDescriptorEnum::questIconLockSymbol()}) {
            ASSERT_TRUE(serveGeneratedLibrary(ad)) << ad->assetID();
        }
        // The kingdoms' book pictures: an entry places its picture by the picture's size.
        for (const char* key : {"world", "davave", "qel", "coldmere", "frostfen"}) {
            const auto png = contentgen::encodePng(contentgen::drawPlaceholder(key, 84, 84));
            const auto ad = VessAssetDescriptorEnum::makeDescriptorForImageLoad(
                std::string("$CATALOG$/img/quests/questBook/$UISCALE$/") + key + ".jxr", true);
            http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*ad),
                        platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end())));
        }
    }
    void TearDown() override {
        vess::managers::islands::UserIslandManager::instance().forgetProcessState();
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupArtFixture::TearDown();
    }

    // "qel" (unlocked) and "coldmere" (locked) with an active quest each, "frostfen" (locked)
    // without one, the hub, and the given extra records; then the player's quests of `macros`.
    void seedKingdoms(std::vector<Island> extra = {},
                      std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>> macros = {}) {
        if (macros.empty()) {
            macros = {questtest::macro("qa", "qel", "t"), questtest::macro("qc", "coldmere", "t")};
        }
        std::vector<platform::amf::Value> player;
        for (const auto& m : macros) {
            player.push_back(questtest::userQuest("t", *m->key));
        }
        questtest::seedQuests({questtest::task("t", "play_scene", "s")}, macros, std::move(player));
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        auto rows = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& i : {island("davave"), island("qel"), island("coldmere"), island("frostfen")}) {
            rows->push_back(i);
        }
        for (const auto& i : extra) {
            rows->push_back(i);
        }
        (*registry.staticData())["IslandTypeVO"] = rows;
        registry.callListeners("IslandTypeVO");
        vess::managers::islands::UserIslandManager::instance().setCurrentCityId(1, false);
        auto& unlocks = vess::managers::UserUnlocksManager::instance();
        unlocks.initialize();
        unlocks.reset();
        for (const char* key : {"davave", "qel"}) {
            auto r = std::make_shared<backend::VO::UnlockedItemVO>();
            r->item_type_enum_id = 1;
            r->item_type_key = key;
            unlocks.addUnlocks({r});
        }
    }
    static Island record(const std::string& key) {
        return vess::managers::islands::UserIslandManager::instance().getIslandInfo(key);
    }
    // Until `ready` holds, on the virtual clock; validated as a frame does.
    template <class Ready> bool settle(Ready ready) {
        for (int i = 0; i < 500 && !ready(); ++i) {
            pump(10, 10);
            validate();
        }
        validate();
        return ready();
    }

private:
    backend::VO::TextLookup::Provider previousTexts_;
};

} // namespace kingdomtest
