/*
 * Flies doobers from one point to another on a pumped clock and checks their phases, pauses and
 * landings. The fixture serves a generated picture for each known key. `fly` starts a doober whose
 * callback counts landings by key, `load` lets the pictures arrive, and `run` moves the clock on.
 * Pause and resume events go out through the tutorial manager, which also carries the started
 * events that `TutorialBus` records. Expectations about phases hold only after `load`, since the
 * flight begins once the picture is in.
 */
#include "vess/ui/stage3Doverlays/DooberComponent.h"

#include "PngWriter.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/gpu/FragmentFilter.h"
#include "platform/gpu/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/AssetDownloadFixture.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::testing {
namespace {

using ui::stage3Doverlays::DooberComponent;
using Phase = DooberComponent::Phase;

// The tutorial's bus (the tutorial manager), and what the doobers sent on it.
class TutorialBus {
public:
    std::vector<std::string> started;
    // The handler captures `this`, so the object must stay where it was built. The listener is
    // declared after `started` and is therefore destroyed before the vector it fills.
    platform::ScopedListener listener = vess::tutorial::TutorialManager::instance().addEventListener(
        DooberComponent::DOOBER_STARTED, [this](platform::Event& e) {
            started.push_back(static_cast<events::TutorialEvent&>(e).data.asString());
        });
    static void send(const char* type, const std::string& key) {
        events::TutorialEvent e(type, std::nullopt, key);
        vess::tutorial::TutorialManager::instance().dispatchEvent(e);
    }
};

class DooberComponentTest : public AssetDownloadFixture {
protected:
    std::shared_ptr<TutorialBus> tutorial = std::make_shared<TutorialBus>();
    std::map<std::string, int> landed;

    DooberComponentTest() {
        // The bytes are PNG although the names end in .jxr. A key outside this list finds no
        // picture, which the missing-picture test relies on.
        for (const char* key : {"xp", "energy", "silver"}) {
            const auto png = contentgen::encodePng(contentgen::drawPlaceholder(key, 48, 40));
            served[std::string(key) + ".jxr"] = {10, 200, std::string(png.begin(), png.end())};
        }
        ui::ToolkitJuggler::reset();
    }
    // The landing callbacks write to `landed` through `this`. Disposing in the destructor's body
    // drops the doobers while the members still exist.
    ~DooberComponentTest() override { DooberComponent::disposeAll(); }
    std::shared_ptr<DooberComponent> fly(const std::string& key, std::int32_t quantity = 1) {
        // `key` is captured by copy, because the callback runs long after the reference passed in
        // may have ended.
        return DooberComponent::fly(key, {10, 20}, {300, 5}, quantity, [this, key] { ++landed[key]; });
    }
    // Until the pictures are in (the first leg then runs 1.2 s).
    void load() { pump(100, 10); }
    void run(double ms) { pump(ms, 10); }
};

TEST_F(DooberComponentTest, TheNumberShowsOnlyAboveOneAndEachDooberLandsOnce) {
    const std::pair<std::int32_t, const char*> cases[] = {{1, ""}, {0, ""}, {-4, ""}, {7, "7"}};
    for (const auto& [quantity, text] : cases) {
        SCOPED_TRACE(quantity);
        // Every case flies the same key, so without this the second landing would count as 2.
        landed.clear();
        auto doober = fly("xp", quantity);
        load();
        ASSERT_TRUE(doober->quantityText());
        EXPECT_EQ(doober->quantityText()->text(), text);
        EXPECT_EQ(doober->phase(), Phase::FirstLeg);
        // Covers the whole flight: 1.2 s for the first leg, 0.8 s of waiting and a final leg of
        // under 0.9 s make less than 3 s.
        run(3000);
        EXPECT_EQ(doober->phase(), Phase::Ended);
        EXPECT_TRUE(doober->isDisposed());
        EXPECT_EQ(landed["xp"], 1);
        EXPECT_EQ(DooberComponent::inFlight(), 0U);
    }
}

TEST_F(DooberComponentTest, APauseByKeyHoldsEveryDooberOfThatKeyAtItsMidPointUntilAnyResume) {
    auto xp1 = fly("xp");
    auto xp2 = fly("xp");
    auto energy = fly("energy");
    load();
    tutorial->send(DooberComponent::PAUSE_DOOBER, "xp");
    tutorial->send(DooberComponent::PAUSE_DOOBER, "gold"); // another key: ignored
    EXPECT_TRUE(xp1->paused());
    EXPECT_TRUE(xp2->paused());
    EXPECT_FALSE(energy->paused());
    // Past the first leg's 1.2 s but well inside the 0.8 s wait, so even the unpaused doober has
    // not yet left its mid point.
    run(1300);
    EXPECT_EQ(tutorial->started, (std::vector<std::string>{"xp", "xp", "energy"}));
    EXPECT_EQ(xp1->phase(), Phase::AtMidPoint);
    EXPECT_TRUE(xp1->display()->filter()) << "a paused doober glows";
    EXPECT_DOUBLE_EQ(xp1->x(), xp1->midPoint().x);
    run(2000);
    EXPECT_EQ(landed["energy"], 1);
    EXPECT_EQ(xp1->phase(), Phase::AtMidPoint) << "held however long";
    // A resume does not compare its key: one event releases both held doobers, and they change
    // phase before the dispatch returns.
    tutorial->send(DooberComponent::RESUME_DOOBER, "anything");
    EXPECT_EQ(xp1->phase(), Phase::FinalLeg);
    EXPECT_EQ(xp2->phase(), Phase::FinalLeg);
    run(900);
    EXPECT_EQ(landed["xp"], 2);
}

TEST_F(DooberComponentTest, AnEarlyResumeClearsThePauseAndOneDuringTheFinalLegDoesNothing) {
    auto early = fly("xp");
    load();
    tutorial->send(DooberComponent::PAUSE_DOOBER, "xp");
    tutorial->send(DooberComponent::RESUME_DOOBER, "xp"); // before the mid point
    EXPECT_FALSE(early->paused());
    run(1300);
    EXPECT_EQ(early->phase(), Phase::AtMidPoint) << "it waits its 0.8 s";
    EXPECT_FALSE(early->display()->filter());
    // A matching pause during the wait: the final leg still starts on time, glowing.
    tutorial->send(DooberComponent::PAUSE_DOOBER, "xp");
    // 1.3 s + 0.8 s is just past the 2.0 s at which the final leg begins, so the doober is still
    // in the air for the resume that follows.
    run(800);
    EXPECT_EQ(early->phase(), Phase::FinalLeg);
    tutorial->send(DooberComponent::RESUME_DOOBER, "xp");
    run(1000);
    EXPECT_EQ(landed["xp"], 1) << "never arrives twice";
}

TEST_F(DooberComponentTest, AMissingPictureEndsTheDooberAtOnceWithNoFlight) {
    auto doober = fly("no_such_item");
    // Shorter than the first leg alone, so an ended doober can't have flown. The landing callback
    // still runs once, and whoever waits on it is not left hanging.
    run(500);
    EXPECT_EQ(doober->phase(), Phase::Ended);
    EXPECT_EQ(landed["no_such_item"], 1);
    EXPECT_TRUE(tutorial->started.empty());
    tutorial->send(DooberComponent::PAUSE_DOOBER, "no_such_item"); // it listens to nothing now
    EXPECT_FALSE(doober->paused());
}

} // namespace
} // namespace vess::testing
