/*
 * Checks how application versions are compared and when the forced and the optional update popups
 * open. A configuration reply is put into the game's flash variables, the required or latest
 * version is read back out of it, and the prompts decide from that version, the stored time of the
 * last offer and the host's tutorial state. Popups and host preparations are recorded, so the
 * checks cover the effects as well as the returned value. The popup tests run as application
 * version 1.5.2 on a virtual clock.
 */
#include "vess/device/UpdatePrompts.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/IdlePopupFront.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Capabilities.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"

using platform::amf::Value;
using vess::device::UpdatePrompts;

TEST(UpdatePromptsVersionTest, ComparesMajorThenMinorOnly) {
    struct Case {
        const char* app;
        const char* version;
        bool newer;
    };
    // "1.10" against "1.5.2" compares 1 with 1 and then 10 with 5, so it is newer; as text it
    // would lose, because '1' sorts before '5'. In the application version an unreadable part acts
    // as 0: "N/A" behaves like 0.0, so "0.1" is newer and "0.0.7" is not, and "1.x.2" behaves like
    // 1.0, so "1.1" is newer. An empty or unreadable offered version is not newer than 1.5.2.
    const Case cases[] = {
        {"1.5.2", "1.5.9", false}, // the third part is ignored
        {"1.5.2", "1.6.0", true},  {"1.5.2", "2.0", true},  {"1.5.2", "1.4.9", false},
        {"1.5.2", "1.5", false},   {"2.0.0", "1.9", false}, {"1.5.2", "1.10", true}, // numbers, not text
        {"N/A", "0.1", true},      {"N/A", "1.0", true},    {"N/A", "0.0.7", false},
        {"1.5.2", "x.y", false},   {"1.5.2", "", false},    {"1.x.2", "1.1", true},
    };
    for (const auto& c : cases) {
        // The offered version is the first argument and the application's the second, the reverse
        // of the table's columns.
        EXPECT_EQ(UpdatePrompts::isNewer(c.version, c.app), c.newer) << c.app << " vs " << c.version;
    }
}

namespace {

struct RecordingUpdatePopups : backend::seams::IdlePopupFront {
    std::vector<std::string> updates;
    void showUpdatePopup(const std::string& h, const std::string& b, bool two, bool x) override {
        // Both flags are folded into the text, so the forced form ends in "one button" and the
        // optional one in "one button | close".
        updates.push_back(h + " | " + b + (two ? " | two buttons" : " | one button") + (x ? " | close" : ""));
    }
};

struct RecordingHost : vess::device::IUpdatePromptHost {
    std::vector<bool> prepared;
    // The defaults describe a player who has finished the first tutorial and is in none now, so
    // tests that leave them alone are not held back by the tutorial rule.
    bool playing = false;
    bool firstPlayed = true;
    void prepareForUpdatePopup(bool forced) override { prepared.push_back(forced); }
    [[nodiscard]] bool isTutorialPlaying() const override { return playing; }
    [[nodiscard]] bool isFirstTutorialPlayed() const override { return firstPlayed; }
};

// The local server's configuration reply on desktop, as far as the prompts read it.
Value configurationReply(const char* required, const char* latest) {
    Value p = Value::object();
    p.set("appPlatform", Value::string("desktop"));
    // A null argument leaves the key out altogether, which differs from a key holding an empty
    // text.
    if (required != nullptr) {
        p.set("desktopGameVersion", Value::string(required));
    }
    if (latest != nullptr) {
        p.set("desktopLatestGameVersion", Value::string(latest));
    }
    p.set("desktopUpdateUrl", Value::string("http://127.0.0.1/update"));
    // The "###" reaches the popup unchanged, as the expected texts show.
    p.set("FORCE_UPDATE_HEADER", Value::string("New version###Get it now"));
    p.set("FORCE_UPDATE_BODY", Value::string("Must update"));
    p.set("NORMAL_UPDATE_BODY", Value::string("May update"));
    return p;
}

class UpdatePromptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::FileStore::instance().setRoot(platform::FileRoot::Storage, dir.path());
        // With this version installed, 1.5.9 shares major and minor and is not newer, while 1.6
        // is.
        platform::Capabilities::setApplicationVersion("1.5.2", "1.5.2");
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
    }
    void TearDown() override {
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(nullptr);
    }
    void launch(const Value& p) { r51core::Game::setFlashVars(p); }
    void lastShownDaysAgo(double days) {
        // The stored time is moved back and the clock stays put. With 7 it is exactly 7 * DAY_MS
        // before now, so the limit itself is tested.
        r51core::utils::SharedObjectUtils::setSharedObject(
            UpdatePrompts::UPDATE_STORE, UpdatePrompts::LAST_TIME_SHOWN,
            Value::number(time.clock().wallMs() - days * UpdatePrompts::DAY_MS), false);
    }

    testsupport::TempDir dir;
    testsupport::VirtualTime time;
    std::shared_ptr<RecordingUpdatePopups> popups = std::make_shared<RecordingUpdatePopups>();
    RecordingHost host;
    // Built over the host, which is declared earlier and so is constructed before it and destroyed
    // after it.
    UpdatePrompts prompts{host};
};

} // namespace

TEST_F(UpdatePromptsTest, TheForcedCheckOpensTheBlockingPopupOnlyForANewerRequiredVersion) {
    launch(configurationReply("1.5.9", nullptr));
    EXPECT_FALSE(
        prompts.showUpdatePopupIfNeeded(UpdatePrompts::requiredVersion(r51core::Game::getFlashVars())));
    // The required version is kept as the build number even when no popup opens.
    EXPECT_EQ(prompts.buildNumber(), "1.5.9");
    EXPECT_TRUE(popups->updates.empty());

    launch(configurationReply("1.6.0", nullptr));
    EXPECT_TRUE(
        prompts.showUpdatePopupIfNeeded(UpdatePrompts::requiredVersion(r51core::Game::getFlashVars())));
    EXPECT_EQ(popups->updates,
              (std::vector<std::string>{"New version###Get it now | Must update | one button"}));
    // Two checks have run but there is one entry: the host is prepared only when the popup opens,
    // and true marks the forced form.
    EXPECT_EQ(host.prepared, (std::vector<bool>{true}));

    // The offline set has no version keys.
    EXPECT_EQ(UpdatePrompts::requiredVersion(Value::object()), std::nullopt);
    EXPECT_FALSE(prompts.showUpdatePopupIfNeeded(std::nullopt));
    EXPECT_EQ(popups->updates.size(), 1u);
}

TEST_F(UpdatePromptsTest, TheOptionalOfferWaitsSevenDaysAndForTheFirstTutorial) {
    launch(configurationReply(nullptr, "1.7"));
    const auto latest = UpdatePrompts::latestVersion(r51core::Game::getFlashVars());
    ASSERT_EQ(latest, "1.7");

    // The two tutorial conditions are tried one at a time, and either of them alone withholds the
    // offer.
    host.firstPlayed = false;
    EXPECT_FALSE(prompts.showLatestPopupIfNeeded(latest));
    host.firstPlayed = true;
    host.playing = true;
    EXPECT_FALSE(prompts.showLatestPopupIfNeeded(latest));
    host.playing = false;

    lastShownDaysAgo(6);
    EXPECT_FALSE(prompts.showLatestPopupIfNeeded(latest));
    EXPECT_TRUE(popups->updates.empty());

    // The limit is inclusive: six days are too few, exactly seven are enough.
    lastShownDaysAgo(7);
    EXPECT_TRUE(prompts.showLatestPopupIfNeeded(latest));
    // The refresh request's form: two buttons and no close button.
    EXPECT_TRUE(prompts.showLatestPopupIfNeeded(latest, true));
    EXPECT_EQ(popups->updates,
              (std::vector<std::string>{"New version###Get it now | May update | one button | close",
                                        "New version###Get it now | May update | two buttons"}));
    // Neither form is the forced one: a running game's loader is never reset for it.
    EXPECT_EQ(host.prepared, (std::vector<bool>{false, false}));
}

// Without a stored time there is nothing to wait for, so the version decides: 1.5.8 matches the
// installed 1.5 and is refused, 1.6 is offered.
TEST_F(UpdatePromptsTest, WithNoStoredTimeTheOfferIsMadeForANewerVersionOnly) {
    EXPECT_FALSE(prompts.showLatestPopupIfNeeded("1.5.8"));
    EXPECT_TRUE(prompts.showLatestPopupIfNeeded("1.6"));
    EXPECT_EQ(popups->updates.size(), 1u);
}
