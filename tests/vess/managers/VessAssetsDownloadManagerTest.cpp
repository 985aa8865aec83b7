/*
 * Drives the staged asset download against a fake server and checks progress, popups, tracking and
 * requests. The first stage loads the preloader descriptors and the world layout, moves the share
 * from 0 to 80 and, on failure, opens the refresh popup and stops the chain; later stages run in
 * turn and only track their failures. A further stage waits for the P1 data event. Tests fill
 * `sets` and `served` before initialize(), then let time run with percentsOver(), which yields
 * each new percentage. Recovery keeps one order: serve the file again, softRestart(), then
 * rearm(), which returns false when nothing is left to load.
 */
#include "vess/managers/VessAssetsDownloadManager.h"

#include <algorithm>

#include "r51core/backend/ErrorCodes.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "vess/managers/AssetDownloadFixture.h"
#include "vess/managers/util/AssetPreloader.h"

namespace vess::testing {
namespace {

using managers::VessAssetsDownloadManager;

// The tracked line for the popup, built from the error code's own name so that the tests follow it
// if the name changes. A code without a name gives "?", which keeps the constant usable but
// matches no real line.
const std::string ASSET_POPUP_ACTION =
    "action " +
    r51core::backend::ErrorCodes::errorCodeString(r51core::backend::ErrorCodes::ASSET_LOADING_FAILED)
        .value_or("?") +
    " reload_game";

class VessAssetsDownloadManagerTest : public AssetDownloadFixture {};

// Before the start there is nothing to wait for, so the share reads as its full 80 and not as 0.
TEST_F(VessAssetsDownloadManagerTest, BeforeInitializeTheShareIsFullAndASecondInitializeThrows) {
    EXPECT_FALSE(manager().loadStartedForAssets());
    EXPECT_EQ(manager().getPercentAssetsDownloaded(), 80);
    EXPECT_FALSE(manager().rearm()) << "nothing to ask for before the first start";
    manager().initialize();
    EXPECT_TRUE(manager().isInitDone());
    EXPECT_TRUE(manager().loadStartedForAssets());
    // Caught by hand rather than with EXPECT_THROW because the message is checked too, character
    // for character.
    try {
        manager().initialize();
        FAIL() << "a second initialize must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "VessAssetsDownloadManager is alredy initialized");
    }
}

// The asset share of 16 descriptors and the world layout, in either order of arrival.
struct ArrivalCase {
    // Both delays are in milliseconds, and `expected` lists the percentages in the order they
    // appear.
    double layoutDelay, filesDelay;
    std::vector<int> expected;
};
class ShareOrderTest : public AssetDownloadFixture, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ShareOrderTest, TheShareCountsTheWorldLayoutAndTheDescriptorsInEitherOrder) {
    sets->preloader = files("pre", 16, GetParam().filesDelay);
    served[WORLD_LAYOUT].delayMs = GetParam().layoutDelay;
    manager().initialize();
    // Sixteen descriptors and the layout make 17 units of an 80 share. The layout alone gives 80 *
    // 1 / 17 = 4.7, cut to 4; the descriptors alone give 80 * 16 / 17 = 75.3, cut to 75. The
    // descriptors show up as a single step.
    EXPECT_EQ(percentsOver(5000), GetParam().expected);
    EXPECT_TRUE(popups->refreshes.empty());
    EXPECT_EQ(tracker->lines(), (std::vector<std::string>{"start CRITICAL_ASSETS", "end CRITICAL_ASSETS"}));
}

INSTANTIATE_TEST_SUITE_P(Orders, ShareOrderTest,
                         ::testing::Values(ArrivalCase{10, 400, {0, 4, 80}},
                                           ArrivalCase{400, 10, {0, 75, 80}}));

// The double gives the new-user set members, so that the two profiles differ.
class ProfileTest : public AssetDownloadFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ProfileTest, OnlyTheInitProfileAddsTheNewUserSetToTheFirstStage) {
    const bool init = std::string(GetParam()) == "init";
    sets->preloader = files("pre", 2);
    sets->newUser = files("newuser", 2);
    selectProfile(GetParam());
    manager().initialize();
    // The total counts the world layout as one unit: 2 preloader files and 2 new-user files make 5
    // with it, and without the new-user set it is 3.
    EXPECT_TRUE(logger->has("_totalResourcesToLoad: " + std::string(init ? "5" : "3")));
    percentsOver(1000);
    EXPECT_EQ(requested["newuser0.xml"], init ? 1 : 0);
    EXPECT_EQ(requested["newuser1.xml"], init ? 1 : 0);
    EXPECT_EQ(manager().getPercentAssetsDownloaded(), 80);
}

INSTANTIATE_TEST_SUITE_P(Profiles, ProfileTest, ::testing::Values("init", "advanced"));

// One missing file out of three is enough to fail the stage. The later stage has a file of its own
// so that its absence from the requests proves the chain stopped.
TEST_F(VessAssetsDownloadManagerTest, AFailedFirstStageOpensTheCodeOnePopupAndStopsTheChain) {
    sets->preloader = files("pre", 3);
    served["pre1.xml"].status = 404;
    sets->common = files("common", 1);
    manager().initialize();
    percentsOver(5000);
    ASSERT_EQ(popups->refreshes.size(), 1u);
    EXPECT_EQ(popups->refreshes[0].title, "Refresh");
    EXPECT_EQ(popups->refreshes[0].body, "Failed to download critical assets. Reload the game to try again");
    EXPECT_EQ(tracker->count("error RESOURCE_LOAD_FAILURE @loadResourcesDuringPreloader"), 1u);
    EXPECT_EQ(tracker->count(ASSET_POPUP_ACTION), 1u) << "popup code 1";
    EXPECT_EQ(tracker->count("end CRITICAL_ASSETS"), 0u) << "a failed stage is not complete";
    EXPECT_EQ(requested["common0.xml"], 0) << "stage 2 must not start";
    EXPECT_LT(manager().getPercentAssetsDownloaded(), 80);

    // The popup's Refresh restarts the game; the start-up then re-arms, and now the file is there.
    served["pre1.xml"].status = 200;
    softRestart();
    // Re-arming finishes the first stage and then lets the chain go on, which is why common0.xml
    // is requested only now. The popup count stays at 1, so the recovery opens no second one.
    EXPECT_TRUE(manager().rearm());
    percentsOver(2000);
    EXPECT_EQ(manager().getPercentAssetsDownloaded(), 80);
    EXPECT_EQ(requested["common0.xml"], 1);
    EXPECT_EQ(popups->refreshes.size(), 1u);
    EXPECT_EQ(tracker->count("start CRITICAL_ASSETS"), 1u) << "the running timing is not started twice";
    EXPECT_EQ(tracker->count("end CRITICAL_ASSETS"), 1u);
    EXPECT_FALSE(manager().rearm()) << "everything has arrived";
}

// A launch without tracking: every stage's failure and completion runs as before, with no line.
class UntrackedDownloadTest : public AssetDownloadFixture {
protected:
    // Passing false to the fixture leaves the tracker out, which the first assertion of the test
    // confirms before anything else runs.
    UntrackedDownloadTest() : AssetDownloadFixture(false) {}
};

TEST_F(UntrackedDownloadTest, FailuresAndTheRearmRunWithoutTracking) {
    ASSERT_FALSE(r51core::backend::managers::TrackerWrapper::isInitialized());
    sets->preloader = files("pre", 2);
    served["pre1.xml"].status = 404;
    sets->common = files("common", 1);
    served["common0.xml"].status = 404;
    manager().initialize();
    percentsOver(3000);
    ASSERT_EQ(popups->refreshes.size(), 1u) << "the code 1 popup still opens";

    served["pre1.xml"].status = 200;
    softRestart();
    EXPECT_TRUE(manager().rearm());
    percentsOver(3000);
    EXPECT_EQ(manager().getPercentAssetsDownloaded(), 80);
    EXPECT_GE(requested["common0.xml"], 1) << "the failed stage 2 was reached";
    for (const auto& r : http->requests()) {
        // rfind with position 0 tests for a prefix: a result of 0 would mean that the request went
        // to the tracking address.
        EXPECT_NE(r.url.rfind(AssetTrackingReader::ENDPOINT, 0), 0u) << r.url;
    }
}

TEST_F(VessAssetsDownloadManagerTest, AFailedWorldLayoutIsTheFirstStagesFailure) {
    sets->preloader = files("pre", 16);
    served[WORLD_LAYOUT].status = 404;
    sets->common = files("common", 1);
    manager().initialize();
    // All 16 descriptors arrive and the layout does not, so the share stops at 75. After the
    // re-arm it goes on from 75 to 80, because finished units are kept.
    EXPECT_EQ(percentsOver(5000), (std::vector<int>{0, 75}));
    ASSERT_EQ(popups->refreshes.size(), 1u);
    EXPECT_EQ(tracker->count(ASSET_POPUP_ACTION), 1u);
    EXPECT_EQ(requested["common0.xml"], 0);

    served[WORLD_LAYOUT].status = 200;
    softRestart();
    EXPECT_TRUE(manager().rearm());
    EXPECT_EQ(percentsOver(2000), (std::vector<int>{75, 80}));
    EXPECT_EQ(requested["common0.xml"], 1);
    EXPECT_EQ(requested["pre0.xml"], 1) << "completed descriptors are not asked for again";
}

TEST_F(VessAssetsDownloadManagerTest, FailuresOfStagesTwoToFourAreTrackedWithoutPopupAndTheChainGoesOn) {
    struct Case {
        const char* prefix;
        const char* context;
        // A pointer to member lets each row name the download set that it fills, so one loop can
        // prepare and check all three stages.
        TestDownloadSets::List TestDownloadSets::*set;
    } cases[] = {
        {"common", "loadResourcesForCommonFeature", &TestDownloadSets::common},
        {"after", "loadResourcesAfterPreloader", &TestDownloadSets::justAfter},
        {"noncrit", "backgroundSteamNonCriticalResources", &TestDownloadSets::nonCriticalSet},
    };
    sets->preloader = files("pre", 1);
    for (const auto& c : cases) {
        (*sets).*(c.set) = files(c.prefix, 2);
        // Only the second file of each set fails. The first can then show that its stage ran, even
        // though the stage before it had a failure.
        served[std::string(c.prefix) + "1.xml"].status = 404;
    }
    manager().initialize();
    percentsOver(10000);
    EXPECT_TRUE(popups->refreshes.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(tracker->count("error Failed to load resource: TODO: resource name unknown! @" +
                                 std::string(c.context)),
                  1u);
        EXPECT_GE(requested[std::string(c.prefix) + "0.xml"], 1) << "each stage still ran";
    }
    EXPECT_EQ(manager().getPercentAssetsDownloaded(), 80);
}

// This stage starts on the P1 data event and not by its place in the chain, so half a second
// passes without a request for it. Its failure opens a popup like the first stage's, with another
// text and no error line.
TEST_F(VessAssetsDownloadManagerTest, TheAfterP1StageRunsOnceAndItsFailureHasItsOwnText) {
    sets->preloader = files("pre", 1);
    sets->p1 = files("p1_", 2);
    served["p1_1.xml"].status = 404;
    manager().initialize();
    percentsOver(500);
    EXPECT_EQ(requested["p1_0.xml"], 0) << "waits for the P1 data";
    p1DataArrives();
    percentsOver(5000);
    p1DataArrives();
    percentsOver(1000);
    EXPECT_EQ(requested["p1_0.xml"], 1) << "a second event adds nothing";
    ASSERT_EQ(popups->refreshes.size(), 1u);
    EXPECT_EQ(popups->refreshes[0].body,
              "After P1 flash Assets Downloading failed. Reload the game to try again");
    EXPECT_EQ(tracker->count("error "), 0u) << "no trackError for stage 5";

    served["p1_1.xml"].status = 200;
    softRestart();
    EXPECT_TRUE(manager().rearm()) << "the failed after-P1 stage is asked for again";
    percentsOver(2000);
    // One request failed before the restart and at least one more must follow the re-arm, hence
    // two or more.
    EXPECT_GE(requested["p1_1.xml"], 2);
    EXPECT_EQ(popups->refreshes.size(), 1u);
}

// The after-P1 stage shares the "main" queue, so one that starts during the first stage completes
// with it.
TEST_F(VessAssetsDownloadManagerTest, AnAfterP1StageStartedDuringTheFirstCompletesWithIt) {
    // The descriptors take 300 ms and the P1 file only 10 ms, so the event sent early in the run
    // adds a quick file to a stage that is still loading.
    sets->preloader = files("pre", 4, 300);
    sets->p1 = files("p1_", 1, 10);
    manager().initialize();
    pump(50, 10);
    p1DataArrives();
    EXPECT_LT(manager().getPercentAssetsDownloaded(), 80) << "stage 1 is still loading";
    percentsOver(3000);
    EXPECT_EQ(requested["p1_0.xml"], 1);
    EXPECT_EQ(manager().getPercentAssetsDownloaded(), 80);
    softRestart();
    EXPECT_FALSE(manager().rearm()) << "both stages completed";
    EXPECT_TRUE(popups->refreshes.empty());
}

// A soft restart resets the loader manager, which drops the pending callbacks of the first stage
// and the world layout; the manager survives it, and the re-arm brings the share to 80.
struct RestartCase {
    // The restart comes this many milliseconds into the download. The layout needs 150 and the
    // descriptors 600, so 100 catches neither and 300 catches the layout alone.
    double stopAtMs;
    std::vector<int> before, after;
};
class RestartTest : public AssetDownloadFixture, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartTest, ARestartMidDownloadThenTheRearmReaches80WithoutGoingBack) {
    sets->preloader = files("pre", 16, 600);
    served[WORLD_LAYOUT].delayMs = 150;
    manager().initialize();
    EXPECT_EQ(percentsOver(GetParam().stopAtMs), GetParam().before);
    softRestart();
    // Two seconds are well beyond the 600 ms the descriptors need, so an unchanged share shows
    // that their callbacks are gone and not merely late.
    EXPECT_EQ(percentsOver(2000), std::vector<int>{GetParam().before.back()}) << "dropped: nothing arrives";
    EXPECT_TRUE(manager().rearm());
    // `after` begins with the last value of `before`, so a share that fell back at the re-arm
    // would fail here.
    EXPECT_EQ(percentsOver(8000), GetParam().after);
    EXPECT_TRUE(popups->refreshes.empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, RestartTest,
                         ::testing::Values(RestartCase{100, {0}, {0, 4, 80}},   // neither had arrived
                                           RestartCase{300, {0, 4}, {4, 80}})); // the layout's unit is kept

TEST_F(VessAssetsDownloadManagerTest, ARestartAfterTheFirstStageRunsNothingAgain) {
    sets->preloader = files("pre", 2);
    sets->common = files("common", 1);
    manager().initialize();
    percentsOver(1000);
    ASSERT_EQ(manager().getPercentAssetsDownloaded(), 80);
    softRestart();
    // Emptied after the restart, so whatever appears in it later was asked for by the re-arm.
    requested.clear();
    EXPECT_FALSE(manager().rearm());
    percentsOver(1000);
    EXPECT_TRUE(requested.empty());
    EXPECT_EQ(manager().getPercentAssetsDownloaded(), 80);
}

TEST_F(VessAssetsDownloadManagerTest, AFirstStageWithNoDescriptorsWaitsOnlyForTheWorldLayout) {
    // With no descriptors the layout is the only unit, so the share jumps from 0 straight to 80.
    // The delay keeps the 0 visible first.
    served[WORLD_LAYOUT].delayMs = 300;
    manager().initialize();
    EXPECT_EQ(percentsOver(1000), (std::vector<int>{0, 80}));
}

} // namespace
} // namespace vess::testing
