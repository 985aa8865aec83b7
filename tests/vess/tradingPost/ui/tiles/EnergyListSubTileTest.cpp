// An energy pack tile on the real data manager over the fake transport, given its layout by hand:
// what it shows of its recipe, when a tap trades, one trade at a time, and what each reply shows.
#include "vess/tradingPost/ui/tiles/EnergyListSubTile.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/VO/LevelTypeVO.h"
#include "backend/VO/TradingRecipeVO.h"
#include "backend/VO/UserStatsVO.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/popups/PopupManager.h"
#include "vess/UserState.h"
#include "vess/events/SubTileEvent.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/tradingPost/ui/popups/TradeResultPopup.h"

namespace gamedata2 {
namespace {

using vess::tradingPost::ui::popups::TradeResultPopup;
using vess::tradingPost::ui::tiles::EnergyListSubTile;

// The tile's layout as the trading post's library lays it out: the picture holder, the four text
// fields, the three banners and the lock.
std::shared_ptr<platform::Sprite> handLaidLayout() {
    // Children are found by name, here and in the tests, so these names have to match the ones the
    // tile looks up.
    auto art = std::make_shared<platform::Sprite>();
    auto add = [&](const std::shared_ptr<platform::DisplayObject>& child, const char* name, double w,
                   double h) {
        child->setName(name);
        child->setWidth(w);
        child->setHeight(h);
        art->addChild(child);
    };
    for (const char* field : {"type_Tf", "typeValue_Tf", "costValue_Tf", "Cost_Tf"}) {
        add(std::make_shared<platform::TextField>(), field, 180, 24);
    }
    for (const char* part : {"ImageHolder", "red_banner", "green_banner", "blue_banner", "locked"}) {
        auto sprite = std::make_shared<platform::Sprite>();
        // As in Flash, setting a sprite's width scales what it holds, so an empty sprite could not
        // take a size. The rectangle is drawn at 100 by 30, the size set afterwards, which keeps
        // the scale at 1.
        sprite->graphics()->beginFill(0x808080);
        sprite->graphics()->drawRect(0, 0, 100, 30);
        sprite->graphics()->endFill();
        add(sprite, part, 100, 30);
    }
    return art;
}

// The tile with its layout handed in instead of loaded.
class HandLaidEnergyTile : public EnergyListSubTile {
public:
    using EnergyListSubTile::EnergyListSubTile;

protected:
    // With no assets to wait for, the tile's interface exists right after render, and the tests
    // read it without pumping frames.
    void addAssetsRequired() override {}
    std::shared_ptr<platform::Sprite> makeLayout() override {
        auto art = handLaidLayout();
        // The picture holder is an inherited member, so an override that builds the layout has to
        // fill it as well.
        imageHolder_ = std::dynamic_pointer_cast<platform::Sprite>(art->getChildByName("ImageHolder"));
        return art;
    }
};

// A recipe as the server writes it, with amounts after a star: "real_cash*25" becomes a cost of 25
// and "energy*10" an energy amount of 10.
std::shared_ptr<backend::VO::TradingRecipeVO> pack(const std::string& key, const std::string& sale,
                                                   const char* in = "real_cash*25",
                                                   const char* out = "energy*10") {
    auto r = std::make_shared<backend::VO::TradingRecipeVO>();
    r->key = key;
    r->category = "ENERGY";
    r->ingredients_list = in;
    r->trade_output = out;
    r->sale_type = sale;
    r->sale_text = "";
    return r;
}

class EnergyListSubTileTest : public GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        // No popup layer here: the queue holds what is shown, for the test to read.
        r51core::popups::PopupManager::instance().disable();
    }
    void TearDown() override {
        // The popup manager is a singleton; emptying it here keeps one test's result popups out of
        // the next test's list.
        r51core::popups::PopupManager::instance().reset();
        GameDataFixture::TearDown();
    }
    std::shared_ptr<EnergyListSubTile> tile(const std::shared_ptr<backend::VO::TradingRecipeVO>& recipe) {
        auto t = r51core::assets::WaitingForAssetsSprite::create<HandLaidEnergyTile>();
        // Without a recipe the tile gets an empty object, and the null pointer is never followed.
        t->render(recipe ? EnergyListSubTile::tileData(0, *recipe) : platform::amf::Value::object());
        return t;
    }
    // The player as the game has him once loaded: level 1 of a one-row level table, no XP yet. A
    // trade is only ever tapped then, and the server's stats name a real level and XP, never the -1
    // of a player not yet loaded.
    void loadPlayer() {
        auto& player = vess::UserState::instance();
        player.initialize();
        auto row = std::make_shared<backend::VO::LevelTypeVO>();
        row->level = 1;
        row->xp_to_lvl = 0;
        // The level table goes in before the stats that name level 1, so the level has a row to
        // refer to.
        putTable("LevelTypeVO", std::vector<std::shared_ptr<backend::VO::LevelTypeVO>>{row});
        backend::VO::UserStatsVO stats;
        stats.level = 1;
        stats.xp = 0;
        stats.real_cash = 100;
        stats.energy = 30;
        platform::amf::Value user = platform::amf::Value::object();
        user.set("user_id", 77);
        user.set("userStatsVO", stats.toValue());
        player.onUserMeta(user);
        flush();
        // Drops the calls made while loading, so a test sees only what its own taps send.
        forgetCalls();
    }
    static void gems(std::int32_t amount) {
        auto& player = vess::UserState::instance();
        // changeRealCash takes a difference and not a total: with 24 gems held, gems(25) passes 1,
        // and with 100 held it passes -75.
        player.changeRealCash(amount - player.gold());
    }
    static void tap(EnergyListSubTile& t) {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        // Calls the handler directly, with no hit test in between, so whatever refuses a tap is
        // the tile itself.
        t.onMouseClick(click);
    }
    [[nodiscard]] std::vector<std::string> trades() {
        // A call waits until it is flushed, so without this a trade just tapped would be missing
        // from the list.
        flush();
        std::vector<std::string> out;
        for (const auto& call : sent()) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test. Only the first argument, the recipe key, is kept; the request id
            // after it is left out, so entries compare as "trading.makeTrade energy_10".
            if (call.command.rfind("trading.", 0) == 0) {
                out.push_back(call.command + " " + (call.args.size() == 0 ? "" : call.args.at(0).asString()));
            }
        }
        return out;
    }
    // The result popups waiting in the queue, by their text key.
    [[nodiscard]] static std::vector<std::string> results() {
        std::vector<std::string> out;
        // Nothing leaves the disabled queue, so the list grows with each reply, oldest first, and
        // the newest result is its last entry.
        for (const auto& popup : r51core::popups::PopupManager::instance().getQueuedPopups()) {
            if (const auto* result = dynamic_cast<const TradeResultPopup*>(popup.get())) {
                out.push_back(result->textKey());
            }
        }
        return out;
    }
    static std::string text(const EnergyListSubTile& t, const char* field) {
        const auto tf = std::dynamic_pointer_cast<platform::TextField>(t.layout()->getChildByName(field));
        // A missing field reads "(none)", which keeps it apart from a field that is there but
        // empty.
        return tf ? tf->text() : "(none)";
    }
};

TEST_F(EnergyListSubTileTest, TheTileShowsTheEnergyThePriceThePackPictureAndOnlyItsOwnBanner) {
    struct Case {
        const char* sale;
        const char* shown; // the one banner shown, empty: none
    };
    // "gold_banner" is not in the layout: an unknown sale type shows no banner and has no sale
    // text, just like a recipe without a sale.
    for (const Case& c : {Case{"green_banner", "green_banner"}, Case{"red_banner", "red_banner"},
                          Case{"blue_banner", "blue_banner"}, Case{"", ""}, Case{"gold_banner", ""}}) {
        SCOPED_TRACE(c.sale);
        const auto t = tile(pack("energy_10", c.sale));
        ASSERT_TRUE(t->uiCreated());
        EXPECT_EQ(t->cost(), 25);
        EXPECT_EQ(t->energyAmount(), 10);
        EXPECT_EQ(text(*t, "typeValue_Tf"), "+10");
        EXPECT_EQ(text(*t, "costValue_Tf"), "25");
        EXPECT_EQ(t->imagePath(), "$CATALOG$/img/materials/$UISCALE$/energy_pack_10.jxr");
        for (const char* banner : {"red_banner", "green_banner", "blue_banner"}) {
            EXPECT_EQ(t->layout()->getChildByName(banner)->visible(), std::string(banner) == c.shown)
                << banner;
        }
        EXPECT_EQ(t->saleTextField() != nullptr, *c.shown != '\0');
        EXPECT_FALSE(t->layout()->getChildByName("locked")->visible());
    }
    EXPECT_EQ(tile(pack("energy_3", "", "real_cash*3", "energy*3"))->imagePath(),
              "$CATALOG$/img/materials/$UISCALE$/energy_pack_03.jxr");
}

TEST_F(EnergyListSubTileTest, ATapTradesWhenTheGemsCoverThePriceElseOpensTheNeedMoreGemsPopup) {
    const auto t = tile(pack("energy_10", ""));
    // 24 is one gem short of the price and 25 is exactly the price, so the two taps test both
    // sides of the limit.
    gems(24);
    tap(*t);
    EXPECT_TRUE(trades().empty()) << "24 gems buy no 25-gem pack";
    EXPECT_EQ(popupQueue->shown, std::vector<std::string>{"buy more gold"});
    const auto before = vess::UserState::instance().energy();
    gems(25);
    tap(*t);
    EXPECT_EQ(trades(), std::vector<std::string>{"trading.makeTrade energy_10"});
    EXPECT_EQ(vess::UserState::instance().gold(), 25) << "the reply's stats change the gems, not the tile";
    EXPECT_EQ(vess::UserState::instance().energy(), before);
}

TEST_F(EnergyListSubTileTest, OneTradeAtATimeAndEveryReplyReleasesTheTile) {
    gems(100);
    const auto t = tile(pack("energy_10", ""));
    std::vector<std::string> bought;
    // The listener lives as long as this handle, so it is kept in a variable until the test ends.
    platform::ScopedListener heard =
        t->addEventListener(vess::events::SubTileEvent::ENERGY_PURCHASE_SUCCESS, [&](platform::Event& e) {
            const auto& event = static_cast<vess::events::SubTileEvent&>(e);
            bought.push_back(event.item);
            EXPECT_TRUE(event.bubbles());
        });
    tap(*t);
    tap(*t);
    EXPECT_EQ(trades().size(), 1u) << "a double tap buys once";
    EXPECT_TRUE(t->tradePending());
    // An empty reply is enough for a success: the tile takes the item it announces from its own
    // recipe.
    answer(sent().back(), platform::amf::Value::object());
    EXPECT_FALSE(t->tradePending());
    EXPECT_FALSE(t->purchaseFailed());
    EXPECT_EQ(bought, std::vector<std::string>{"energy_10"});
    EXPECT_EQ(results(), std::vector<std::string>{"TRADE_SUCCESSFUL"});

    tap(*t);
    EXPECT_EQ(trades().size(), 2u) << "released after the success";
    // This code counts as a refusal and is settled at once, with no question to the server, unlike
    // code 303 in the next test.
    answerFailure(sent().back(), 101003);
    EXPECT_TRUE(t->purchaseFailed());
    EXPECT_EQ(bought.size(), 1u) << "a refused trade sends no purchase";
    EXPECT_EQ(results(), (std::vector<std::string>{"TRADE_SUCCESSFUL", "TRADE_FAILED"}));
    tap(*t);
    EXPECT_EQ(trades().size(), 3u) << "released after the failure";
}

// A reply that says nothing of the trade (lost, cut, untrusted: the gateway's own code 303) is never taken
// for a refusal nor sent again: the player's stats from the server decide what the tile says, and they reach
// the HUD. The trade carries a request id after its key.
TEST_F(EnergyListSubTileTest, ALostReplyIsSettledByThePlayersStatsAndNeverResent) {
    struct Case {
        const char* name;
        int gemsAfter; // the server's figure; -1: the stats call fails too
        const char* shown;
        bool bought;
    };
    // Each row starts from 100 gems and a price of 25. A balance of 75 means the trade went
    // through and 100 means it did not, while 60 fits neither, so the tile says the result is
    // unknown. The energy reported stays at 30 throughout, so the rows that get stats differ only
    // in gems.
    const Case cases[] = {
        {"the server traded", 75, "TRADE_SUCCESSFUL", true},
        {"the server did not", 100, "TRADE_FAILED", false},
        {"the figures do not tell", 60, "TRADE_RESULT_UNKNOWN", false},
        {"no stats either", -1, "TRADE_RESULT_UNKNOWN", false},
    };
    loadPlayer();
    ASSERT_EQ(vess::UserState::instance().level(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row before left the server's figure in the player's state, so the gems go back to
        // 100 first.
        gems(100);
        const auto t = tile(pack("energy_10", ""));
        int bought = 0;
        platform::ScopedListener heard = t->addEventListener(
            vess::events::SubTileEvent::ENERGY_PURCHASE_SUCCESS, [&](platform::Event&) { ++bought; });
        // Calls of earlier rows stay in the list, so this row counts from here: one more for the
        // trade and one more for the stats.
        const auto before = sent().size();
        tap(*t);
        flush();
        ASSERT_EQ(sent().size(), before + 1);
        // Taken as a copy, because the list grows when the stats call is sent and a reference into
        // it might not stay valid.
        const auto trade = sent().back();
        ASSERT_EQ(trade.command, "trading.makeTrade");
        ASSERT_EQ(trade.args.size(), 2u) << "the recipe key and the request id";
        EXPECT_FALSE(trade.args.at(1).asString().empty());
        answerFailure(trade, 303);
        EXPECT_TRUE(t->tradePending()) << "nothing is said before the stats are in";
        flush();
        ASSERT_EQ(sent().size(), before + 2);
        const auto stats = sent().back();
        ASSERT_EQ(stats.command, "user.getUserStats");
        if (c.gemsAfter < 0) {
            answerFailure(stats, 500);
        } else {
            // Every figure the server holds, as its user.getUserStats reply carries them.
            backend::VO::UserStatsVO vo;
            // Sends back the coins the player already has, so the reply changes no figure this
            // test does not mean to change.
            vo.ingame_cash = vess::UserState::instance().coins();
            vo.real_cash = c.gemsAfter;
            vo.energy = 30;
            vo.level = 1;
            vo.xp = 0;
            platform::amf::Value payload = platform::amf::Value::object();
            payload.set("UserStatsVO", vo.toValue());
            answer(stats, payload);
            EXPECT_EQ(vess::UserState::instance().gold(), c.gemsAfter) << "the HUD holds the server's gems";
        }
        EXPECT_FALSE(t->tradePending());
        EXPECT_EQ(bought, c.bought ? 1 : 0);
        // Fatal, because taking the last entry of an empty list is undefined.
        ASSERT_FALSE(results().empty());
        EXPECT_EQ(results().back(), c.shown);
        // A second trade waiting to be sent would go out here, so the count below would show it.
        flush();
        EXPECT_EQ(sent().size(), before + 2) << "the trade is not sent again";
        // Empties the queue so that the next row's last result is its own, then disables it again
        // as SetUp does.
        r51core::popups::PopupManager::instance().reset();
        r51core::popups::PopupManager::instance().disable();
    }
}

TEST_F(EnergyListSubTileTest, ATileWithoutARecipeShowsNoPriceAndTakesNoTap) {
    // Plenty of gems, so that a missing price and not a lack of money is what stops the tap.
    gems(100);
    const auto t = tile(nullptr);
    ASSERT_TRUE(t->uiCreated());
    EXPECT_EQ(text(*t, "costValue_Tf"), "");
    EXPECT_TRUE(t->layout()->getChildByName("locked")->visible());
    tap(*t);
    EXPECT_TRUE(trades().empty());
    // The tap does not open the popup that asks for more gems either.
    EXPECT_TRUE(popupQueue->shown.empty());
    EXPECT_TRUE(results().empty()) << "neither trades nor fails";
}

} // namespace
} // namespace gamedata2
