/*
 * Sets up the world a friend picker needs, lets a test build one and tap its tiles, and takes it
 * all down again. A test usually adds friends, logs the networks in, builds the picker and then
 * compares the recorded sends or the ids on the tiles. Much of the state sits in process-wide
 * singletons, so SetUp keeps the old text provider and cache folder, and TearDown puts them back
 * after the views are disposed. Fixtures that derive from this one must call both.
 */
#pragma once
// The friend pickers on the generated social art: a community network and a Facebook network with
// scripted friends, the device's invite counters in a temporary cache folder, static data with gift
// materials and no request rules, and a sending side that records what the pickers send.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "platform/display/MouseEvent.h"
#include "platform/storage/FileStore.h"
#include "r51core/dataStore/ClientDataStorage.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/SocialTestDoubles.h"
#include "support/TempDir.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterSending.h"
#include "vess/messagecenter/ui/views/friends/FriendTile.h"
#include "vess/messagecenter/ui/views/friends/FriendsBaseTabContent.h"
#include "vess/ui/base/tilesheet/TileSheet.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace pickertest {

using r51core::social::SocialUserVOPtr;
using vess::messagecenter::friends::FriendTile;

// What the pickers hand the sending side, one line per send: "kind key: id,id".
class RecordingSends final : public vess::messagecenter::MessageCenterSending {
public:
    // Kept in the order of the calls, so a test can check the sequence as well as the content. A
    // gift of amber to two friends reads "gift amber: 21,22".
    std::vector<std::string> log;
    // This call and the next three leave no line in the log, so an empty log does not prove that
    // they were not made.
    void sendNotification(const RequestPtr&) override {}
    void sendMultipleNotifications(const std::vector<RequestPtr>&) override {}
    void showRequestFromFriendPopup(const std::string&, std::int32_t) override {}
    void reset() override {}
    void sendGiftRequest(const std::string& key, const Friends& to) override { record("gift " + key, to); }
    void sendInviteRequest(const Friends& to) override { record("invite", to); }
    void sendMaterialRequest(const std::string& key, const Friends& to) override {
        record("material " + key, to);
    }
    void sendSpeedupRequest(const Friends& to) override { record("speedup", to); }
    void sendInkhelpRequest(const Friends& to) override { record("ink", to); }

private:
    // Joins the ids with commas in the order given. An empty list still makes a line, such as
    // "invite: ", so a send to nobody can be seen.
    void record(const std::string& what, const Friends& to) {
        std::string ids;
        for (const auto& f : to) {
            ids += (ids.empty() ? "" : ",") + f->socialId;
        }
        log.push_back(what + ": " + ids);
    }
};

class PickerFixture : public popuptest::PopupArtFixture {
protected:
    using Manager = vess::messagecenter::MessageCenterManager;

    template <class T>
    static void putTable(std::string_view type, const std::vector<std::shared_ptr<T>>& rows) {
        // The registry is started with an empty callback if it has no data yet. Otherwise its
        // other tables stay as they are and just the table of this type is replaced as a whole,
        // with the rows in the order given.
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        if (!registry.staticData()) {
            registry.initialize([] {});
        }
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        for (const auto& row : rows) {
            list->push_back(row);
        }
        (*registry.staticData())[std::string(type)] = list;
        // Comes after the new list is in place, so a listener that reads the table at once finds
        // the new rows.
        registry.callListeners(type);
    }
    // The key doubles as the image path, so a material's picture is looked up under its own name.
    static std::shared_ptr<backend::VO::MaterialTypeVO> material(const std::string& key, bool gift) {
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = key;
        m->image_path = key;
        m->is_gift = gift ? 1 : 0;
        return m;
    }

    // The base, the queue and the art come first, then texts, storage and clock, then the
    // networks. Neither network is authenticated here: that is left to login(), so a test can add
    // its friends before it.
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
        using vess::datatypes::VessAssetDescriptorEnum;
        for (const auto& ad : {VessAssetDescriptorEnum::socialFriendsBottomBar(),
                               VessAssetDescriptorEnum::friendTileSimple(), VessAssetDescriptorEnum::genericPopup1(),
                               VessAssetDescriptorEnum::paperTab()}) {
            serveAny(ad);
        }
        // Text lookups made by the value objects are sent to the same manager that parses the
        // texts below. The provider is global, so the old one is kept for TearDown.
        previousTexts_ = backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
            return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
        });
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><SEND>Send</SEND><SELECT_ALL>Select all</SELECT_ALL><OKAY>Okay</OKAY></generic>"
            "<social><invite>Invite</invite><invite_sent>Invited!</invite_sent><invite_fail>Not invited</invite_fail>"
            "<MESSAGE_CENTER_INVITE_LIMIT>More in %hours% h %mins% min, not %hours%</MESSAGE_CENTER_INVITE_LIMIT>"
            "<Gift_subtab_title1>Gift</Gift_subtab_title1><Gift_subtab_title2>Friends</Gift_subtab_title2>"
            "</social><material><amber_title>Amber</amber_title><silk_title>Silk</silk_title>"
            "<ink_social_title>Ink</ink_social_title><social_speedup_title>Clock</social_speedup_title>"
            "</material><crafting><ITEM_TITILE_SPEED_UP_CRAFTING>A speed-up</ITEM_TITILE_SPEED_UP_CRAFTING>"
            "</crafting></texts>");
        previousCache_ = platform::FileStore::instance().root(platform::FileRoot::Cache);
        // The root moves before the storage is reset, so counters kept from here on belong to the
        // temporary folder and not to the real cache.
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, cache_.path());
        r51core::dataStore::ClientDataStorage::instance().reset();
        // The wall time is 1,704,067,200 seconds, and the store second is that less 1,000,000,000.
        // NOW must be changed together with this line.
        time.clock().setWallMs(1'704'067'200'000.0); // store second 704,067,200
        gifts({"amber", "silk"});

        auto& social = socialtest::SocialInterfacesManager::instance();
        social.initialize(std::make_shared<socialtest::FixedViralStore>(std::vector<std::string>{}));
        // The set of strangers already invited lives in a singleton, so it is emptied before the
        // test as well as after it.
        social.strangerInvitesSent.clear();
        community->setOutcome(true);
        community->setReady(true);
        community->setMe("7", "Player");
        facebook->setOutcome(true);
        facebook->setReady(true);
        facebook->setMe("100001", "Desktop Player");
        // The manager's sends now end in the recorder, so what a picker sends can be read from its
        // log.
        Manager::instance().setSending(sends);
    }
    void TearDown() override {
        // Views go first, while the managers they may still talk to are in place. A test may have
        // disposed its view itself, hence the check.
        for (auto& view : views_) {
            if (!view->isDisposed()) {
                view->dispose();
            }
        }
        Manager::instance().setSending(nullptr);
        Manager::instance().reset();
        queue().killAll();
        socialtest::SocialInterfacesManager::instance().strangerInvitesSent.clear();
        socialtest::SocialInterfacesManager::instance().reset();
        vess::managers::MaterialManager::instance().reset();
        r51core::dataStore::ClientDataStorage::instance().reset();
        // The storage has been reset by now, so it does not carry this test's counters over to the
        // restored root. The temporary folder itself lasts until the fixture is destroyed, after
        // TearDown.
        platform::FileStore::instance().setRoot(platform::FileRoot::Cache, previousCache_);
        backend::VO::TextLookup::setProvider(previousTexts_);
        PopupArtFixture::TearDown();
    }

    // Makes a generated library available in the way its kind is loaded: a packaged one is written
    // as a file under the app folder, any other is handed to serveGeneratedLibrary. A failed
    // assertion here ends this call and marks the test as failed.
    void serveAny(const r51core::assets::AssetDescriptorPtr& ad) {
        auto lib = generatedLibraryOf(ad);
        ASSERT_TRUE(lib) << "the generator writes no library of " << ad->assetID();
        if (!lib->packaged) {
            ASSERT_TRUE(serveGeneratedLibrary(ad));
            return;
        }
        auto bytes = contentgen::writeClipLibrary(lib->spec);
        auto path = dir.path() / "app" / lib->spec.file;
        // The stream does not create folders, so without this the file could not be opened.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the whole file is
        // on disk when the function returns.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The static data's materials: the named gifts and two that are no gift.
    void gifts(const std::vector<std::string>& keys) {
        std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> rows;
        for (const auto& key : keys) {
            rows.push_back(material(key, true));
        }
        // With the keys amber and silk the table has four rows, two of them gifts. These two rows
        // let a test see that a material which is no gift is treated differently.
        rows.push_back(material("social_speedup", false));
        rows.push_back(material("ink_social", false));
        // Reset, then the new table, then initialize: the manager forgets the old materials before
        // it is started again on the new rows. This also lets a test call gifts() a second time
        // with other keys.
        vess::managers::MaterialManager::instance().reset();
        putTable("MaterialTypeVO", rows);
        vess::managers::MaterialManager::instance().initialize();
    }

    // A friend on a network: installed unless said otherwise.
    void befriend(socialtest::ScriptedNetwork& network, const std::string& id, bool installed = true,
                  bool fake = false) {
        // The network makes the record, and its flags are then set through the shared pointer in
        // the network's own dictionary. Friend "21" is named "Friend 21", so a tile can be known
        // by either.
        network.addFriend(id, "Friend " + id);
        auto user = network.friendsDict()->at(id);
        user->installed = installed;
        user->isFake = fake;
    }
    // Both networks logged in with the friends given so far.
    void login() {
        auto& social = socialtest::SocialInterfacesManager::instance();
        // The numbers 8 and 1 must match those the two networks were constructed with.
        social.authenticateSocialNetwork(8, {}, community);
        social.authenticateSocialNetwork(1, {}, facebook);
    }

    // The view once built and laid out on the stage.
    template <class T> std::shared_ptr<T> build(std::shared_ptr<T> view, double w = 880, double h = 420) {
        // Noted before anything can go wrong, so TearDown disposes the view even if it is never
        // ready.
        views_.push_back(view);
        // The size is set before the view reaches the stage, so its first layout already has the
        // room it will keep.
        view->setSizeFrom(platform::Rectangle(0, 0, w, h));
        stage->addChild(view);
        EXPECT_TRUE(pumpUntil([&] {
            validate();
            return view->isAllReady();
        })) << "the picker was never built";
        pump(1100); // the sheet's second page
        validate();
        return view;
    }

    // Gives the ids in the order of the created tiles. The tiles are expected to hold a friend,
    // since the pointer is used unchecked.
    static std::vector<std::string> shownIds(const vess::messagecenter::friends::FriendsBaseTabContent& picker) {
        std::vector<std::string> ids;
        for (const auto& tile : picker.createdTiles()) {
            ids.push_back(tile->getFriend()->socialId);
        }
        return ids;
    }
    static void tap(platform::DisplayObject& target) {
        target.dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    // Taps the first tile with this id and stops. A missing tile is recorded as a failure without
    // ending the test, so later checks may fail as a consequence.
    static void tapTile(const vess::messagecenter::friends::FriendsBaseTabContent& picker, const std::string& id) {
        for (const auto& tile : picker.createdTiles()) {
            if (tile->getFriend()->socialId == id) {
                tap(*tile);
                return;
            }
        }
        ADD_FAILURE() << "no tile for " << id;
    }
    // Puts the device's invite counter at a given count and end. The end is in store seconds, so
    // NOW + 3600 lies one hour after the fixture's starting time.
    static void counted(std::int32_t count, double end) {
        auto& store = r51core::dataStore::ClientDataStorage::instance();
        // Called for its effect alone, before the update, and its result is dropped on purpose.
        static_cast<void>(store.getClientDataVO(0));
        ASSERT_EQ(store.updateFriendInviteData(count, end, 0), 1);
    }
    // In store seconds, the unit counted() takes, and the same moment as the clock set in SetUp.
    static constexpr double NOW = 704'067'200.0;

    std::shared_ptr<socialtest::ScriptedNetwork> community = std::make_shared<socialtest::ScriptedNetwork>(8);
    std::shared_ptr<socialtest::ScriptedNetwork> facebook = std::make_shared<socialtest::ScriptedNetwork>(1);
    std::shared_ptr<RecordingSends> sends = std::make_shared<RecordingSends>();

private:
    // Views handed to build(), kept so that TearDown can dispose of those a test left open.
    std::vector<std::shared_ptr<vess::ui::UIComponentSprite>> views_;
    testsupport::TempDir cache_;
    std::filesystem::path previousCache_;
    backend::VO::TextLookup::Provider previousTexts_;
};

} // namespace pickertest
