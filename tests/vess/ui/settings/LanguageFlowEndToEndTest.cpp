// The language choice through the real client stack to the local game server on a loopback port:
// the call, the reply, the restart it waits for, and the locale the next configuration brings.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include "backend/GatewayFixture.h"
#include "backend/VessDataManager.h"
#include "backend/seams/IGameRoot.h"
#include "backend/seams/SeamRegistry.h"
#include "r51core/backend/NetController.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/ProcessManager.h"
#include "support/net/LocalServerFixture.h"
#include "vess/events/LanguageEvent.h"
#include "vess/ui/settings/LanguageSelectionView.h"
#include "vess/ui/settings/LocaleChangeRequest.h"

namespace {

using r51core::backend::NetController;
using vess::ui::settings::LanguageSelectionView;
using vess::ui::settings::LocaleChangeRequest;

// Stands in for the game root: a restart only raises the counter, so a test can poll it while the
// client goes on running and then check the exact number. It reports the game as fully loaded
// throughout.
class RecordingRoot : public backend::seams::IGameRoot {
public:
    int restarts = 0;
    [[nodiscard]] bool isGameFullyLoaded() const override { return true; }
    void forceGameRefresh() override { ++restarts; }
    void hideLoadingOverlay() override {}
};

class LanguageFlowEndToEnd : public testsupport::LocalServerFixture {
protected:
    std::shared_ptr<RecordingRoot> root = std::make_shared<RecordingRoot>();
    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();

    // Set in the constructor because googletest builds the fixture before it calls SetUp, so the
    // option is in place when the base SetUp runs. failLocaleCalls needs the server's fault
    // control.
    LanguageFlowEndToEnd() { options.faults = true; }

    // The order matters: the doubles are registered before the data manager is initialised, and
    // the launch configuration is loaded before the first traffic. The last wait ends once the
    // meta reply is in, so a test starts with a running session.
    void SetUp() override {
        LocalServerFixture::SetUp();
        auto& seams = backend::seams::SeamRegistry::instance();
        seams.set<backend::seams::IGameRoot>(root);
        seams.set<backend::seams::IPopupFront>(popups);
        // The request is a process-wide singleton, so a choice left by an earlier test would
        // otherwise count as this one's.
        LocaleChangeRequest::instance().reset();
        (void)backend::VessDataManager::instance();
        r51core::managers::ProcessManager::instance().init();
        ASSERT_NO_FATAL_FAILURE(useLaunchConfiguration(DEVICE));
        // The tests rely on this starting point: en_us is the running language against which a tap
        // counts as a change or as a way back.
        ASSERT_EQ(r51core::Game::getFlashVars().get("appLocale").asString(), "en_us");
        backend::VessDataManager::instance().initialize(NetController::instance());
        ASSERT_TRUE(runUntil([] { return NetController::instance().metaReceived(); }));
    }
    void TearDown() override {
        LocaleChangeRequest::instance().reset();
        backend::seams::SeamRegistry::instance().restoreDefaults();
        LocalServerFixture::TearDown();
    }

    // The page, before the frame that would build its tiles.
    static std::shared_ptr<LanguageSelectionView> openPage() {
        return r51core::assets::WaitingForAssetsSprite::create<LanguageSelectionView>();
    }
    // What a tap on a language tile does (its art is not loaded here): the event, then the call.
    static void tapTile(const std::string& locale) {
        // No page is passed in: the event travels over the global bus and the call goes through
        // the request singleton, so the order of these two statements is all that ties them
        // together.
        r51core::managers::GlobalEventManager::instance().dispatchEvent(
            vess::events::LanguageEvent(vess::events::LanguageEvent::LANGUAGE_TOGGLE, locale));
        LocaleChangeRequest::instance().send(locale);
    }
    // Waits until the client has no traffic left. A call moves from the queue into a batch and
    // then waits for its reply, so one of the three conditions alone could hold while the call is
    // still on its way. Returns what runUntil returns, so callers assert on it.
    bool settle() {
        auto& net = NetController::instance();
        return runUntil([&] {
            return backend::VessDataManager::instance().pendingCount() == 0 && net.queueSize() == 0 &&
                   net.batchInFlight() == nullptr;
        });
    }
    // Asks the server's database directly, past the client. The result is "(none)" when the file
    // does not open, the statement does not prepare or the device has no row, which differs from
    // the empty string of a player who has not chosen yet.
    std::string storedLocale() const {
        sqlite3* db = nullptr;
        std::string locale = "(none)";
        if (sqlite3_open_v2((serverData.path() / "players.sqlite3").string().c_str(), &db,
                            SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            const std::string sql =
                std::string("SELECT app_locale FROM players WHERE device_id = '") + DEVICE + "'";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW) {
                locale = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            }
            // The statement goes before the connection, since sqlite3_close refuses while a
            // statement is open. Finalizing a null statement does nothing, so a failed prepare
            // needs no branch of its own.
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return locale;
    }
    std::string nextLocale() { return launchConfiguration(DEVICE).get("appLocale").asString(); }
    // Uses a blocking client of its own, apart from the game's connection. A failed ASSERT here
    // leaves just this function, which is why the caller wraps it in ASSERT_NO_FATAL_FAILURE.
    void failLocaleCalls() const {
        httplib::Client control("127.0.0.1", port);
        auto res = control.Post("/__control/faults",
                                R"({"target":"user.setLocale","kind":"errorRecord","code":500})",
                                "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
    }

    static constexpr const char* DEVICE = "language-device";
};

TEST_F(LanguageFlowEndToEnd, TheRestartWaitsForTheServerAndComesBackInTheChosenLanguage) {
    auto page = openPage();
    tapTile("de_de");
    // Leaving the page is what asks for the restart; the tap before it only sent the choice. With
    // the reply still out, the restart is noted as waiting and the counter stays at 0.
    page->dispose();
    // The call may still wait in the gateway's queue: nothing restarts before its reply.
    EXPECT_EQ(root->restarts, 0);
    EXPECT_TRUE(LocaleChangeRequest::instance().restartWaiting());
    ASSERT_TRUE(runUntil([&] { return root->restarts > 0; }));
    // Lets the remaining traffic finish first, so a second restart set off by a late reply would
    // show in the exact count below.
    ASSERT_TRUE(settle());
    EXPECT_EQ(root->restarts, 1);
    EXPECT_EQ(nextLocale(), "de_de");

    // The game comes back with the German texts.
    std::ifstream in(content.path() / "catalog/xml/de_de/text_manager_server.xml", std::ios::binary);
    // The extra parentheses around the first iterator keep this a variable; without them the line
    // would declare a function.
    const std::string texts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(texts.find("<SETTINGS_TITLE><![CDATA[Einstellungen]]>"), std::string::npos);
    // The entry must hold the translation and not the English title with a language mark. A file
    // that did not open gives an empty string, which passes this check but fails the one above.
    EXPECT_EQ(texts.find("[Deutsch] Settings"), std::string::npos);
}

TEST_F(LanguageFlowEndToEnd, NothingRestartsWithoutADifferentLanguageTheServerKept) {
    struct Case {
        const char* name;
        std::vector<std::string> taps;
        bool serverFails;
        const char* kept;
    };
    // The cases share one server and one player, so their order counts. The first makes no call
    // and leaves the stored locale empty; the second stores de_de and then en_us; the last two
    // expect that en_us to survive a failed ja_jp and a refused nl_nl.
    const Case cases[] = {
        {"leaving without a tap", {}, false, ""},
        {"a tap back to the running language", {"de_de", "en_us"}, false, "en_us"},
        {"a failure reply", {"ja_jp"}, true, "en_us"},
        {"a locale outside the ten", {"nl_nl"}, false, "en_us"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.serverFails) {
            ASSERT_NO_FATAL_FAILURE(failLocaleCalls());
        }
        auto page = openPage();
        for (const auto& locale : c.taps) {
            tapTile(locale);
        }
        page->dispose();
        ASSERT_TRUE(settle());
        // The condition is never true, so this runs the loop for the whole time, and the result is
        // ignored on purpose.
        runUntil([] { return false; }, 0.3); // a restart would be asked for by now
        // The counter is not reset between cases, so 0 here also covers the cases already run.
        EXPECT_EQ(root->restarts, 0);
        EXPECT_FALSE(LocaleChangeRequest::instance().restartWaiting());
        // Read from the server's store: a configuration fetch here would start a new session
        // under the client's feet.
        EXPECT_EQ(storedLocale(), c.kept);
    }
}

} // namespace
