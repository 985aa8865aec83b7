/*
 * Sets up a seeded inventory world for UI tests and gives them helpers to set amounts, tap, read
 * the trade calls waiting on the gateway and answer them. The table in items() is the shared
 * source: seedMaterials() turns its rows into static records and hold() turns the same rows into
 * held amounts. SetUp installs texts, gateway and materials before the trading post and inventory
 * managers start. The inventory stays empty until a test calls hold(), normally before it opens
 * its page. A tap then leaves a batch pending until answer() settles it and pumps the reply
 * through.
 */
#pragma once
// The inventory on the art the content generator writes, over the real material, inventory and
// trading post services, its trade calls on a scripted gateway that holds every batch until the
// test answers it. The items: two energy packs of "other" that energy recipes use ("vial", sorted
// 9, the last one held; "flask", sorted 10, at its limit), a third without a recipe ("spare"), a
// plain "other" item, an ink and an energy item filed under "ink", two hidden items (one a
// consumable) and one held 0.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/InventoryVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/TradingRecipeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/VessDataManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/FakeRemotingTransport.h"
#include "support/net/GatewayCalls.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace inventorytest {

using platform::amf::Value;

struct Item {
    const char* key;
    const char* category;
    const char* subcategory;
    // Compared as a number within a subcategory, lowest first.
    int sort;
    int consumable;
    // With 1 the item gets no tile, even when some of it is held, as with token.
    int hidden;
    // Stored as text in max_limit and shown after the slash: vial, with 1 held and a limit of 5,
    // reads "1/5".
    int limit;
    // The amount hold() sends unless the test overrides it.
    int held;
};

// The energy rows are out of order on purpose for the checks: table order gives flask, vial, spare
// and a text sort gives 10, 11, 9, so only a numeric sort yields vial, flask, spare.
inline const std::vector<Item>& items() {
    static const std::vector<Item> list = {
        {"flask", "other", "energy", 10, 1, 0, 10, 10}, {"vial", "other", "energy", 9, 1, 0, 5, 1},
        {"spare", "other", "energy", 11, 1, 0, 9, 2},   {"pebble", "other", "stones", 1, 0, 0, 99, 3},
        {"token", "other", "stones", 2, 0, 1, 99, 3},   {"nothing", "other", "empty", 1, 0, 0, 9, 0},
        {"blue_ink", "ink", "blue", 1, 0, 0, 20, 4},    {"ink_tonic", "ink", "energy", 1, 1, 0, 9, 2},
        {"dye_pot", "ink", "blue", 2, 1, 1, 9, 1},
    };
    return list;
}

// Built through the record class so that hold() and inventoryChange() send the same shape. The
// item type matches the "material" set on the transaction item types in seedMaterials().
inline Value inventoryRecord(const std::string& key, std::uint32_t amount) {
    backend::VO::InventoryVO r;
    r.item_type = "material";
    r.item_type_key = key;
    r.amount = amount;
    return r.toValue();
}

class InventoryFixture : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        using vess::datatypes::VessAssetDescriptorEnum;
        for (const auto& ad :
             {VessAssetDescriptorEnum::inventoryTile(), VessAssetDescriptorEnum::GreenButtonSmall(),
              VessAssetDescriptorEnum::paperType2(), VessAssetDescriptorEnum::paperTab(),
              VessAssetDescriptorEnum::categoryTitleBar()}) {
            serveAny(ad);
        }
        // Each child element is a group and the elements inside it are keys: the title of vial is
        // found as vial_title in the group material.
        r51core::managers::I18nManager::instance().parse(
            "<texts><inventory><INVENTORY_TITLE>Inventory</INVENTORY_TITLE><tab_title_ink>Inks</"
            "tab_title_ink>"
            "<tab_title_tools>Tools</tab_title_tools><tab_title_other>Other</tab_title_other>"
            "<tab_title_all>All</tab_title_all><energy>Energy</energy><stones>Stones</stones><blue>Blue</"
            "blue>"
            "</inventory><crafting><MAX_ITEM_ALERT_TITLE>No room</MAX_ITEM_ALERT_TITLE>"
            "<MAX_ITEM_ALERT_MESSAGE>No more %key%</MAX_ITEM_ALERT_MESSAGE><BUY_MATERIAL>Buy "
            "%TITLE%</BUY_MATERIAL>"
            "</crafting><generic><BUY_ENERGY>Buy energy</BUY_ENERGY></generic>"
            "<material><vial_title>Vial</vial_title><pebble_title>Pebble</pebble_title><flask_title>Flask</"
            "flask_title>"
            "<spare_title>Spare</spare_title><ink_tonic_title>Ink tonic</ink_tonic_title><dye_pot_title>Dye "
            "pot</dye_pot_title>"
            "<blue_ink_title>Blue ink</blue_ink_title></material></texts>");
        // The provider is global, so the one it replaces is kept for TearDown to put back.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        startGateway();
        seedMaterials();
        // Both lists are written as key*count: use_vial takes one vial and gives 5 energy. Only
        // the key, input and output differ between the recipes.
        auto recipe = [](const char* key, const char* in, const char* out) {
            auto r = std::make_shared<backend::VO::TradingRecipeVO>();
            r->key = key;
            r->category = "ENERGY_PACK";
            r->ingredients_list = in;
            r->trade_output = out;
            return r;
        };
        auto& post = vess::managers::TradingPostManager::instance();
        post.initialize();
        post.onTradingRecipesData(
            {recipe("use_vial", "vial*1", "energy*5"), recipe("use_flask", "flask*1", "energy*10")});
        auto& inventory = vess::managers::UserInventoryManager::instance();
        inventory.initialize();
    }
    void TearDown() override {
        // Queued work goes first, so that none of it runs against the managers reset below. Those
        // are singletons and would otherwise carry recipes and amounts into the next test.
        queue().killAll();
        vess::managers::TradingPostManager::instance().reset();
        vess::managers::UserInventoryManager::instance().reset();
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupArtFixture::TearDown();
    }


    static void seedMaterials() {
        // The registry outlives a single test, so it is set up only when it has no data yet, while
        // the two record lists are replaced on every call.
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        // The art tests start no game data: the registry is made here, its files never read.
        if (!registry.staticData()) {
            registry.setLoader(std::make_shared<gamedata2::SilentLoader>());
            registry.initialize([] {});
        }
        using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
        auto materials = std::make_shared<Rows>();
        auto types = std::make_shared<Rows>();
        // Each row yields two records under one key, the material itself and its transaction item
        // type, so a new item needs only a new row in items().
        for (const auto& i : items()) {
            auto m = std::make_shared<backend::VO::MaterialTypeVO>();
            m->key = i.key;
            m->item_type = "basic";
            m->image_path = i.key;
            m->inventory_category = i.category;
            m->inventory_subcategory = i.subcategory;
            m->inventory_sort = i.sort;
            m->is_consumable = i.consumable;
            m->hide_from_inventory = i.hidden;
            m->max_limit = std::to_string(i.limit);
            materials->push_back(m);
            auto t = std::make_shared<backend::VO::TransactionItemTypeVO>();
            t->key = i.key;
            t->item_type = "material";
            types->push_back(t);
        }
        (*registry.staticData())["MaterialTypeVO"] = materials;
        (*registry.staticData())["TransactionItemTypeVO"] = types;
        // Both lists are stored before either call, so a listener for one type that looks up the
        // other finds the new records.
        registry.callListeners("MaterialTypeVO");
        registry.callListeners("TransactionItemTypeVO");
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
    }
    // What each item is held at, or the fixture's own amounts.
    static void hold(const std::map<std::string, std::uint32_t>& amounts = {}) {
        // hold({{"vial", 0}}) sends vial as 0 and every other item at its table amount. The loop
        // walks items(), so a key that isn't in the table is ignored.
        Value list = Value::array();
        for (const auto& i : items()) {
            auto it = amounts.find(i.key);
            list.push(inventoryRecord(i.key,
                                      it == amounts.end() ? static_cast<std::uint32_t>(i.held) : it->second));
        }
        vess::managers::UserInventoryManager::instance().addInventory(list);
    }

    void startGateway() {
        gatewaytest::setGatewayLaunchVars();
        http->serve("http://127.0.0.1:1/files/ping.php", platform::net::FakeHttpResponse::ok("ok"));
        (void)backend::VessDataManager::instance();
        using r51core::backend::NetController;
        NetController::instance().setRemotingTransport(remote);
        r51core::managers::ProcessManager::instance().init();
        // The metadata must name each command a test expects to send; here that is only
        // trading.makeTrade.
        remote->replyTo(
            NetController::META_DATA_COMMAND,
            platform::net::FakeRemotingReply::result(gatewaytest::metaReply({{"trading.makeTrade"}})));
        // Replies are scripted before the data manager is initialized below, so its first requests
        // already meet them.
        remote->replyTo("service_gateway.callServices", platform::net::FakeRemotingReply::hold());
        backend::VessDataManager::instance().initialize(NetController::instance());
        pump(10);
    }
    // The calls of the batches not answered yet, as "command(args)".
    [[nodiscard]] std::vector<std::string> pendingCalls() const {
        // Flattens the batches into single calls, so a test can compare the result with a list
        // such as "trading.makeTrade(use_vial)" however the calls were grouped.
        std::vector<std::string> out;
        for (const auto& call : platform::net::pendingGatewayCalls(*remote)) {
            out.push_back(call.command + "(" + platform::net::joinedArgs(call.args, ",") + ")");
        }
        return out;
    }
    // Answers every pending batch: with `payload`, or refused with `errorCode` (which the server
    // sends as a record to ignore and continue).
    void answer(const Value& payload, int errorCode = 0) {
        for (const auto& b : remote->requestsFor("service_gateway.callServices")) {
            // Batches settled by an earlier answer() are skipped, so a test can call it again
            // after each new tap.
            if (b.answered) {
                continue;
            }
            Value rets = Value::array();
            // One reply per command, in the order of the batch. On success every command gets the
            // same payload; with an error code the payload is ignored and an empty object is sent.
            for (const auto& c : gatewaytest::batchCommands(b)) {
                rets.push(errorCode == 0 ? gatewaytest::transportVO(c, payload)
                                         : gatewaytest::transportVO(c, Value::object(), errorCode,
                                                                    "ignore_and_continue", "refused"));
            }
            Value body = Value::object();
            body.set("rets", rets);
            body.set("serverTime", Value(2000.0));
            body.set("clientSSTS", Value("77"));
            remote->respond(b.id, platform::net::FakeRemotingReply::result(body));
        }
        // Lets the reply reach the managers and the page before returning, so a test can check
        // counts and buttons straight away.
        pump(100);
    }
    // The amount is the new total, not a difference: inventoryChange("vial", 0) turns "1/5" into
    // "0/5".
    static Value inventoryChange(const std::string& key, std::uint32_t amount) {
        Value payload = Value::object();
        payload.set("modifiedInventoryVOList", Value::array({inventoryRecord(key, amount)}));
        return payload;
    }
    // Sends the event straight to the target, without a pointer position or a hit test.
    static void click(platform::DisplayObject& target) {
        target.dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    // A missing field reads "(none)", which differs from an empty text and makes the comparison
    // fail instead of dereferencing null.
    static std::string text(const std::shared_ptr<platform::TextField>& field) {
        return field ? field->text() : "(none)";
    }

    backend::VO::TextLookup::Provider previousTexts_;
    // Made anew for each test and shared with the NetController, so the requests read here are
    // those of the current test.
    std::shared_ptr<platform::net::FakeRemotingTransport> remote =
        std::make_shared<platform::net::FakeRemotingTransport>();
};

} // namespace inventorytest
