// The idle hint's show test: offered only while the hub was never visited after the cart craft.
#include "vess/ui/popups/VovidavuPopup.h"

#include <string>

#include <gtest/gtest.h>

#include "backend/seams/SeamRegistry.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace {

using vess::ui::popups::VovidavuPopup;

TEST(VovidavuPopupShowTest, OfferedOnlyWhileTheHubWasNeverVisitedAfterTheCartCraft) {
    auto& hub = vess::managers::DavaveIslandManager::instance();
    struct Case {
        bool visited;
        bool cartCraftPlayed;
        bool offered;
    };
    // All four combinations are tried; the hint is expected for just one, not visited with the
    // cart craft played.
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false},
                         Case{true, false, false}}) {
        SCOPED_TRACE(std::string(c.visited ? "visited" : "never visited") +
                     (c.cartCraftPlayed ? ", cart craft played" : ", cart craft not played"));
        hub.setVisitedDavave(c.visited);
        if (c.cartCraftPlayed) {
            tutorialtest::setReturningPlayersTutorialProgress();
        } else {
            // Leaves out the cart craft tutorial alone, so the two branches differ in nothing but
            // the condition under test.
            tutorialtest::setReturningPlayerWithout({VovidavuPopup::CART_CRAFT_TUTORIAL});
        }
        EXPECT_EQ(VovidavuPopup::canShowPopup(), c.offered);
    }
    // The hub manager and the seam registry are singletons that outlive this test, so both are put
    // back for the tests that follow.
    hub.setVisitedDavave(false);
    backend::seams::SeamRegistry::instance().restoreDefaults();
}

} // namespace
