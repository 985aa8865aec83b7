// The revisit description's footer on the generated art, over the real revisit manager and the real
// gateway on a fake transport: which parts each collect quest's tile shows for the active quest,
// their tooltips, the one tap of the current tile, the collect button's rule (the character's quest
// active and every ingredient held) and a double tap on it that sends one character unlock.
#include <memory>
#include <string>
#include <vector>

#include "backend/GatewayFixture.h"
#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VessDataManager.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/FakeRemotingTransport.h"
#include "vess/UserState.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/kingdomrevisits/popup/KingdomRevisitProgressBar.h"
#include "vess/kingdomrevisits/popup/KingdomRevisitQuestDescriptionTile.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using platform::amf::Value;
using platform::net::FakeRemotingReply;
using r51core::backend::NetController;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::kingdomrevisits::KingdomRevisitsManager;
using vess::kingdomrevisits::popup::KingdomRevisitProgressBar;
using vess::kingdomrevisits::popup::KingdomRevisitQuestDescriptionTile;
using Parts = std::vector<std::string>;

// "qel"'s revisit chain: collect quests r1, r3, r4 and r5 (each playing a scene), the light
// craft r2 between the first two, and r6 collecting the character "hero", whose recipe takes two
// pearls.
class RevisitViews : public popuptest::PopupArtFixture {
protected:
    // The test keeps a share in the transport it hands to NetController, so it can script replies
    // and later read back the requests that the gateway sent.
    std::shared_ptr<platform::net::FakeRemotingTransport> remote =
        std::make_shared<platform::net::FakeRemotingTransport>();
    // The text provider in force before the test. It is set process-wide, so TearDown has to put
    // it back or the stub texts would reach later tests.
    backend::VO::TextLookup::Provider previousTexts_;

    // Prepares art, texts, static tables, gateway and island, but no quests: each test picks its
    // own stage of the chain with standAt before it builds a widget. A failed assertion here keeps
    // the test body from running.
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::T4Tile()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::progressBarUI()));
        // The stub echoes the key it is asked for, so an expected text such as "feather_title
        // text" proves which key the tile looked up, and not just that some text was there.
        previousTexts_ = backend::VO::TextLookup::setProvider(
            [](const std::string& key, const std::string&) { return key + " text"; });
        // Templates with a placeholder. With the stub above, the scene "rs_four" gives the tooltip
        // "Play rs_four_title text", which the tile cases compare literally.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><REVISIT_PROGRESS_TILE_TOOL_TIP>Play "
            "%sceneName%</REVISIT_PROGRESS_TILE_TOOL_TIP>"
            "<REVISIT_PROGRESS_TEXT>Bring back %itemName%</REVISIT_PROGRESS_TEXT></generic></texts>");
        questtest::prepareStaticData();
        putWorld();
        startGateway();
        auto& islands = vess::managers::islands::UserIslandManager::instance();
        islands.setCurrentCityId(7);
        (void)islands.switchToIslandView(std::string("qel"));
        // The count and index queries used below name no island, so the tests check here that the
        // active one is the kingdom owning the seeded chain.
        ASSERT_EQ(islands.getActiveIsland().value_or("(none)"), "qel");
    }
    void TearDown() override {
        // The manager is a singleton and its caches outlive a test, so they are dropped while the
        // base fixture is still up.
        KingdomRevisitsManager::instance().reset();
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupArtFixture::TearDown();
    }

    // Fills the static tables by hand. Each table goes in before the initialize call of the
    // manager that serves it, so a new row belongs above that call.
    void putWorld() {
        std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> materials;
        // The first four collect tasks' items. "pearl" has two roles: it is what r3 collects and
        // also the ingredient that the character's recipe counts.
        for (const char* key : {"feather", "pearl", "shell", "coin"}) {
            auto m = std::make_shared<backend::VO::MaterialTypeVO>();
            m->key = key;
            m->item_type = "material";
            materials.push_back(m);
        }
        questtest::putTable("MaterialTypeVO", materials);
        vess::managers::MaterialManager::instance().initialize();
        auto location = std::make_shared<backend::VO::LocationVO>();
        location->name = "mill";
        location->base_structure_key = "mill";
        questtest::putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{location});
        std::vector<std::shared_ptr<backend::VO::SceneVO>> scenes;
        // One scene for each collect quest, named as in the play_scene tasks of standAt. A name
        // changed here must change there and in the expected tooltips.
        for (const char* name : {"rs_one", "rs_three", "rs_four", "rs_five"}) {
            auto s = std::make_shared<backend::VO::SceneVO>();
            s->name = name;
            s->location = "mill";
            s->theme = "revisit";
            scenes.push_back(s);
        }
        questtest::putTable("SceneVO", scenes);
        questtest::putTable("SceneRewardVO", std::vector<std::shared_ptr<backend::VO::SceneRewardVO>>{});
        questtest::putTable("SceneObjectVO", std::vector<std::shared_ptr<backend::VO::SceneObjectVO>>{});
        vess::managers::hog::HogStaticDataManager::instance().initialize();
        auto hero = std::make_shared<backend::VO::CraftingRecipeCharacterVO>();
        hero->key = "craft_hero";
        // The recipe names the character with a suffix, as the quest does with "hero_1", while the
        // bar is expected to report plain "hero".
        hero->character = "hero_0";
        // Key and amount joined by a star: "pearl*2" asks for two pearls, so holding one keeps the
        // collect button hidden.
        hero->ingredients_list = "pearl*2";
        auto rows = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        rows->push_back(hero);
        // The recipe rows are handed straight to the manager's data handler, while the other
        // records here go through putTable.
        vess::crafts::managers::CraftManager::instance().onCraftCharacterRecipesData(rows);
    }

    // The real data manager on the fake transport; every batch is held until the test answers it.
    void startGateway() {
        gatewaytest::setGatewayLaunchVars();
        http->serve("http://127.0.0.1:1/files/ping.php", platform::net::FakeHttpResponse::ok("ok"));
        (void)backend::VessDataManager::instance();
        // The fake has to be in place before the data manager is initialized with this controller,
        // since that is when the first request goes out.
        NetController::instance().setRemotingTransport(remote);
        r51core::managers::ProcessManager::instance().init();
        // The metadata answer is scripted before anything asks for it. It lists
        // crafting.startCraft, the command whose sending the double tap test counts.
        remote->replyTo(NetController::META_DATA_COMMAND,
                        FakeRemotingReply::result(gatewaytest::metaReply({{"crafting.startCraft"}})));
        backend::VessDataManager::instance().initialize(NetController::instance());
        // Lets the metadata exchange finish before the replies to service batches are put on hold.
        pump(10);
        remote->replyTo("service_gateway.callServices", FakeRemotingReply::hold());
    }
    // Counts commands inside the batches and not the batches themselves, because two unlocks could
    // travel in one batch and would then look like a single request.
    [[nodiscard]] int sentCalls(const std::string& command) const {
        int n = 0;
        for (const auto& batch : remote->requestsFor("service_gateway.callServices")) {
            for (const auto& c : gatewaytest::batchCommands(batch)) {
                n += c == command ? 1 : 0;
            }
        }
        return n;
    }
    // Answers each recorded batch by its id with an ok reply, then pumps so that the waiting
    // callbacks run before the test looks at the result.
    void answerAll() {
        for (const auto& b : remote->requestsFor("service_gateway.callServices")) {
            remote->respond(b.id, FakeRemotingReply::result(gatewaytest::okBatchReply(b)));
        }
        pump(10);
    }

    // The chain stands at `active`; the quests before it are redeemed.
    static void standAt(const std::string& active) {
        using questtest::task;
        // Listed in chain order, which the loop below depends on. The tasks must match those given
        // to the macro quests further down.
        const std::vector<std::pair<std::string, std::vector<std::string>>> chain = {
            {"r1", {"r1p", "r1c"}}, {"r2", {"r2l"}},        {"r3", {"r3p", "r3c"}},
            {"r4", {"r4p", "r4c"}}, {"r5", {"r5p", "r5c"}}, {"r6", {"r6u"}}};
        std::vector<Value> player;
        bool reached = false;
        for (const auto& [macro, tasks] : chain) {
            const bool isActive = macro == active;
            // Stays true from the active quest onward, which tells the quests still ahead from
            // those already passed.
            reached = reached || isActive;
            for (const auto& t : tasks) {
                // Status 1 marks the active quest's tasks, 3 those before it and 4 those after it.
                // With "r3" active, r1 and r2 get 3, r3 gets 1, and r4 to r6 get 4. A name that is
                // not in the chain would leave everything at 3.
                player.push_back(questtest::userQuest(t, macro, 0, isActive ? 1 : reached ? 4 : 3));
            }
        }
        // Each macro quest names its predecessor, from r1 with none up to r6, and the last number
        // repeats its place. r2 crafts and r6 upgrades a character, so four of the six count as
        // collect quests.
        questtest::seedQuests({task("r1p", "play_scene", "rs_one"), task("r1c", "collect_item", "feather"),
                               task("r2l", "craft_item", "lamp"), task("r3p", "play_scene", "rs_three"),
                               task("r3c", "collect_item", "pearl"), task("r4p", "play_scene", "rs_four"),
                               task("r4c", "collect_item", "shell"), task("r5p", "play_scene", "rs_five"),
                               task("r5c", "collect_item", "coin"),
                               task("r6u", "upgrade_location", "hero_1")},
                              {questtest::macro("r1", "qel", "r1p,r1c", "", "revisit", 1),
                               questtest::macro("r2", "qel", "r2l", "r1", "revisit", 2),
                               questtest::macro("r3", "qel", "r3p,r3c", "r2", "revisit", 3),
                               questtest::macro("r4", "qel", "r4p,r4c", "r3", "revisit", 4),
                               questtest::macro("r5", "qel", "r5p,r5c", "r4", "revisit", 5),
                               questtest::macro("r6", "qel", "r6u", "r5", "revisit", 6)},
                              std::move(player));
        // Answers are derived from the quests at each call; only the caches outlive a new stand.
        KingdomRevisitsManager::instance().reset();
        KingdomRevisitsManager::instance().initialize();
    }
    // The player holds `amount` of `key` from now on.
    static void hold(const char* key, int amount) {
        // The amount given is the new total, not an addition. The collect button test relies on
        // this: it holds 2, then 1, then 2 pearls in one run and checks for exactly those counts.
        auto& inventory = vess::managers::UserInventoryManager::instance();
        Value v = Value::object();
        v.set("item_type", Value("material"));
        v.set("item_type_key", Value(key));
        v.set("amount", Value(static_cast<double>(amount)));
        inventory.addInventory(Value::array({v}));
    }

    // Pumps and validates in turn until the widget reports ready. The limit of 300 rounds turns a
    // widget that never loads into a failed test instead of a hang. The assertion needs a void
    // function and leaves just this helper, not the calling test.
    template <class W> void waitReady(const std::shared_ptr<W>& widget) {
        for (int i = 0; i < 300 && !widget->isAllReady(); ++i) {
            pump(10, 10);
            validate();
        }
        ASSERT_TRUE(widget->isAllReady());
    }
    // The index counts collect quests from zero and skips the others: 0 is r1, 1 is r3, 2 is r4
    // and 3 is r5.
    std::shared_ptr<KingdomRevisitQuestDescriptionTile> tile(int index) {
        auto t = r51core::assets::WaitingForAssetsSprite::create<KingdomRevisitQuestDescriptionTile>();
        Value data = Value::object();
        data.set("index", Value(static_cast<double>(index)));
        t->render(data);
        for (int i = 0; i < 300 && !t->uiCreated(); ++i) {
            pump(10, 10);
            validate();
        }
        // An expectation and not an assertion, because a fatal assertion cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(t->uiCreated());
        return t;
    }
    std::shared_ptr<KingdomRevisitProgressBar> bar() {
        auto b = r51core::assets::WaitingForAssetsSprite::create<KingdomRevisitProgressBar>();
        waitReady(b);
        return b;
    }
    // "item", "next", "later", then "edge@F" or "inner@F" for the arrow shown at frame F.
    static Parts partsOf(const KingdomRevisitQuestDescriptionTile& t) {
        Parts out;
        // A part that is null counts as not shown, so a tile without some part can still be
        // described.
        auto shown = [](const auto& part) { return part && part->visible(); };
        if (shown(t.revisitItem())) {
            out.emplace_back("item");
        }
        if (shown(t.nextBigCircle())) {
            out.emplace_back("next");
        }
        if (shown(t.nextNext())) {
            out.emplace_back("later");
        }
        if (shown(t.initialStateEdge())) {
            // The frame is part of the result because the same arrow serves two states: the cases
            // below expect frame 2 on finished quests and frame 1 on current and coming ones.
            out.push_back("edge@" + std::to_string(t.initialStateEdge()->currentFrame()));
        }
        if (shown(t.initialStateInner())) {
            out.push_back("inner@" + std::to_string(t.initialStateInner()->currentFrame()));
        }
        return out;
    }
    // Sends the event straight to the object, with no pointer position involved, so a test can
    // also tap a tile that is not meant to react.
    static void click(const std::shared_ptr<platform::DisplayObject>& target) {
        target->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
};

TEST_F(RevisitViews, EachCollectQuestsTileShowsItsPartsAndTooltipForTheActiveQuest) {
    struct Step {
        Parts parts;
        const char* toolTip;
        bool listens;
    };
    struct Case {
        const char* active;
        // The number of collect quests before the active one. For "r4" these are r1 and r3, so 2;
        // for "r2" it is 1, as r1 alone precedes it.
        int craftIndex;
        std::vector<Step> tiles;
    };
    const std::vector<Case> cases = {
        // Two collect quests done, the third active: their items with the done arrows, the marker
        // on the third, which alone takes a tap, and the last still ahead.
        {"r4",
         2,
         {{{"item", "edge@2"}, "feather_title text", false},
          {{"item", "inner@2"}, "pearl_title text", false},
          {{"next", "inner@1"}, "Play rs_four_title text", true},
          {{"later", "inner@1"}, "Play rs_five_title text", false}}},
        // The first collect quest active: its marker with the outer arrow.
        {"r1",
         0,
         {{{"next", "edge@1"}, "Play rs_one_title text", true},
          {{"later", "inner@1"}, "Play rs_three_title text", false},
          {{"later", "inner@1"}, "Play rs_four_title text", false},
          {{"later", "inner@1"}, "Play rs_five_title text", false}}},
        // The light craft between the first two collect quests: the next collect quest is current
        // but is not what the player does now, so its tile takes no tap.
        {"r2",
         1,
         {{{"item", "edge@2"}, "feather_title text", false},
          {{"next", "inner@1"}, "Play rs_three_title text", false},
          {{"later", "inner@1"}, "Play rs_four_title text", false},
          {{"later", "inner@1"}, "Play rs_five_title text", false}}},
    };
    // The cases share one fixture, so each stand replaces the quests of the one before and the
    // tiles are built anew for it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        standAt(c.active);
        auto& revisits = KingdomRevisitsManager::instance();
        ASSERT_EQ(revisits.getCollectTypeMacroQuestCountForKingdomRevisits(), 4);
        ASSERT_EQ(revisits.getActiveCraftQuestIndex(), c.craftIndex);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            auto t = tile(i);
            const auto& want = c.tiles[static_cast<std::size_t>(i)];
            // The order of the parts counts in this comparison, so an expected list has to follow
            // the order in which partsOf adds them.
            EXPECT_EQ(partsOf(*t), want.parts);
            // A finished quest is expected to show its item's title, and a current or coming one
            // the scene to play. With "r4" active, tile 1 reads "pearl_title text" and tile 3
            // "Play rs_five_title text".
            EXPECT_EQ(t->toolTipText(), want.toolTip);
            EXPECT_EQ(t->listensForTap(), want.listens);
            EXPECT_TRUE(t->mouseEnabled()) << "every collect quest's tile shows its tooltip";
            t->dispose();
        }
    }
}

TEST_F(RevisitViews, OnlyTheCurrentTileActsAndOnlyOnItsFirstTap) {
    standAt("r4");
    // With r4 active, index 3 is r5, which is still ahead, and index 2 is r4 itself.
    auto ahead = tile(3);
    click(ahead);
    EXPECT_FALSE(ahead->listensForTap());
    auto current = tile(2);
    // Without this check the expectation after the tap would also pass on a tile that had never
    // listened.
    ASSERT_TRUE(current->listensForTap());
    click(current);
    EXPECT_FALSE(current->listensForTap()) << "the tap follows the task's link once";
    click(current);
    EXPECT_FALSE(current->listensForTap());
    ahead->dispose();
    current->dispose();
}

TEST_F(RevisitViews, TheCollectButtonShowsOnlyForTheCharactersQuestWithEveryIngredientHeld) {
    struct Case {
        const char* name;
        const char* active;
        int pearls;
        bool shown;
    };
    // Each failing case breaks one condition and keeps the other, so a button that tested just one
    // of them would be caught.
    const std::vector<Case> cases = {
        {"the character's quest, both pearls held", "r6", 2, true},
        {"one pearl short", "r6", 1, false},
        {"every pearl held, but a collect quest is active", "r4", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standAt(c.active);
        auto& inventory = vess::managers::UserInventoryManager::instance();
        hold("pearl", c.pearls);
        // Confirms the stock before the bar is built, so a wrong button state cannot come from
        // pearls left by the case before.
        ASSERT_EQ(inventory.getMaterialCountInInventory("pearl"), c.pearls);
        auto b = bar();
        // The character is expected even while r4 is active: it belongs to the chain's last quest,
        // not to the active one.
        EXPECT_EQ(b->character().value_or("(none)"), "hero");
        ASSERT_TRUE(b->collectBtn());
        EXPECT_EQ(b->collectBtn()->visible(), c.shown);
        b->dispose();
    }
}

TEST_F(RevisitViews, ADoubleTapOnCollectSendsOneUnlockAndTheButtonComesBackWithTheReply) {
    standAt("r6");
    hold("pearl", 2);
    auto b = bar();
    ASSERT_TRUE(b->collectBtn() && b->collectBtn()->visible());
    // Both taps come with no pumping between them, so the second arrives before any reply could
    // have changed the button.
    click(b->collectBtn());
    click(b->collectBtn());
    // Gives the queued call ample time to leave. The batch stays unanswered, so the checks that
    // follow see the state while the unlock is pending.
    pump(300, 10);
    EXPECT_EQ(sentCalls("crafting.startCraft"), 1);
    EXPECT_FALSE(b->collectBtn()->mouseEnabled()) << "disabled until the reply";
    EXPECT_TRUE(b->collecting());
    // Releases the held batch. The collecting state has to end and the same button has to accept
    // taps again without the bar being rebuilt.
    answerAll();
    EXPECT_FALSE(b->collecting());
    EXPECT_TRUE(b->collectBtn()->mouseEnabled());
    b->dispose();
}

} // namespace
