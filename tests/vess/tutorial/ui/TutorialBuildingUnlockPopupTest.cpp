// The tutorial's building unlock popup on the queue: whichever way it is closed (its own close,
// killed alone, by class, with every popup on screen, or the whole queue emptied) its callback
// runs once, after the base's own close callback; later closes and a null callback change nothing.
#include "vess/tutorial/ui/TutorialBuildingUnlockPopup.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "vess/ui/popups/PopupArtFixture.h"

namespace {

using vess::tutorial::ui::TutorialBuildingUnlockPopup;
using vess::ui::popups::BuildingUnlockPopup;
using vess::ui::popups::BuildingUnlockView;

// The type's base_structure and the base's key hold the same string, so the popup gets a type and
// a base that belong together.
BuildingUnlockView::Building village() {
    BuildingUnlockView::Building b;
    b.id = 7;
    b.type = std::make_shared<backend::VO::StructureTypeVO>();
    b.type->key = "qel_village_0";
    b.type->base_structure = "qel_village";
    b.base = std::make_shared<backend::VO::StructureBaseTypeVO>();
    b.base->key = "qel_village";
    b.base->island_key = "qel";
    return b;
}

class TutorialBuildingUnlockPopupTest : public popuptest::PopupArtFixture {
protected:
    void SetUp() override {
        PopupArtFixture::SetUp();
        startQueue();
        serveArt();
    }
    // Popups still queued are killed while the fixture is whole, since their callbacks write to
    // calls.
    void TearDown() override {
        queue().killAll();
        PopupArtFixture::TearDown();
    }
    // Hands back a popup that is already on screen: displayed, pumped, validated and checked as
    // staged. The base's callback is set before display and records "base", so a test can see its
    // place relative to the tutorial callback.
    std::shared_ptr<TutorialBuildingUnlockPopup> show(std::function<void()> callback) {
        auto popup =
            r51core::ui::UIComponent::create<TutorialBuildingUnlockPopup>(village(), std::move(callback));
        popup->onCloseCallback = [this](const auto&) { calls.push_back("base"); };
        EXPECT_EQ(queue().displayPopup(popup), "display");
        pump(200, 10);
        validate();
        EXPECT_TRUE(queue().isStaged(popup));
        return popup;
    }

    // Close callbacks in the order they ran; that order is part of what the tests compare.
    std::vector<std::string> calls;
};

TEST_F(TutorialBuildingUnlockPopupTest, EveryWayOfClosingCallsBackOnceAfterTheBaseClose) {
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<TutorialBuildingUnlockPopup>&)> close;
    };
    // The class case names BuildingUnlockPopup, not the tutorial type, so it also shows that a
    // kill by the base class takes the derived popup.
    const Case cases[] = {
        {"its own close", [](const auto& p) { p->closeThisPopup(); }},
        {"killed alone", [](const auto& p) { (void)queue().killPopup(p); }},
        {"killed by class", [](const auto&) { (void)queue().killActiveOfType<BuildingUnlockPopup>(); }},
        {"every popup on screen", [](const auto&) { queue().killActivePopups(); }},
        {"the queue emptied", [](const auto&) { queue().killAll(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so entries left from the case before would break the exact
        // comparison below.
        calls.clear();
        auto popup = show([this] { calls.push_back("tutorial"); });
        c.close(popup);
        pump(1500, 10);
        EXPECT_FALSE(queue().isStaged(popup));
        EXPECT_EQ(calls, (std::vector<std::string>{"base", "tutorial"}));
        // Closing again, any way, calls nothing more.
        popup->closeThisPopup();
        (void)queue().killPopup(popup);
        queue().killAll();
        pump(500, 10);
        // Still 2 after three more attempts to close: one base entry and one tutorial entry.
        EXPECT_EQ(calls.size(), 2u);
    }
}

TEST_F(TutorialBuildingUnlockPopupTest, ANullCallbackClosesAsTheGamesPopup) {
    // Calling an empty std::function throws, so the close has to skip it, and the base's entry is
    // the one left.
    auto popup = show(nullptr);
    popup->closeThisPopup();
    pump(1500, 10);
    EXPECT_FALSE(queue().isStaged(popup));
    EXPECT_EQ(calls, (std::vector<std::string>{"base"}));
}

} // namespace
