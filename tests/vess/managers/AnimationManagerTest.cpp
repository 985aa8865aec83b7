// The structure animations through the real static-data registry, on the generator's rows.
#include "vess/managers/AnimationManager.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ContentGenerator.h"
#include "support/TempDir.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/util/FileStaticDataLoader.h"

namespace vess::testing {
namespace {

using managers::AnimationManager;
using managers::RuleManager;

// The generated world of seed 7 on disk, its data files read by the registry.
class AnimationManagerTest : public StaticDataFixture {
protected:
    // The files must be on disk under "catalog" before the loader is pointed at them. Nothing is
    // read yet: the registry starts in loadStaticData(), which each test calls itself.
    void SetUp() override {
        StaticDataFixture::SetUp();
        generator.write(dir.path());
        registry().setLoader(std::make_shared<managers::util::FileStaticDataLoader>(dir.path() / "catalog"));
        // The first building of the second kingdom in the generator's order. The at() calls throw
        // if the generated world is too small, so a change of seed or generator shows here rather
        // than as a missing label later.
        base = generator.buildings().at(generator.kingdoms().at(1)).front();
    }
    // Returns only after the registry reported ready exactly once. The ASSERT leaves just this
    // helper when it fails, not the calling test.
    void loadStaticData() {
        start();
        settle();
        ASSERT_EQ(readyCount, 1);
    }
    // Joins both texts of a row, as in "drift random_2|6", so one comparison checks the rows,
    // their order and any repeats.
    static std::vector<std::string> labels(const AnimationManager::AnimationList& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) {
            out.push_back(backend::VO::textOf(r->animation_type) + " " + backend::VO::textOf(r->action_type));
        }
        return out;
    }

    testsupport::TempDir dir;
    contentgen::ContentGenerator generator{7};
    std::string base;
    AnimationManager& animations = AnimationManager::instance();
};

TEST_F(AnimationManagerTest, RowsArriveOnceTheRulesAreInAndAnswerTheBuildingsQueries) {
    loadStaticData();
    // Initialised before the rules, the manager already holds a list, but an empty one. The rows
    // come only when the rules are announced.
    animations.initialize();
    ASSERT_TRUE(animations.animationsVO());
    EXPECT_TRUE(animations.animationsVO()->empty()) << "waiting for the rules";
    EXPECT_FALSE(animations.getFrameLabel("body", "click", base));

    RuleManager::instance().initialize(); // "rules_loaded_event"
    ASSERT_TRUE(RuleManager::instance().isReady());
    // Equal sizes show that the whole generated table arrived and that no row was added twice.
    ASSERT_EQ(animations.animationsVO()->size(), generator.tables().at("AnimationTypeVO").size());

    // Two queries read the same rows differently. For "body" and "click" the frame label is that
    // of the first matching row, "shake", while the map of click animations below is overwritten
    // by later rows and ends with "bounce".
    EXPECT_EQ(animations.getFrameLabel("body", "click", base), "shake") << "the first row of the part";
    EXPECT_EQ(animations.getFrameLabel("smoke", "click", base), "puff");
    EXPECT_FALSE(animations.getFrameLabel("body", "random_10|4", "davave_house"));
    EXPECT_FALSE(animations.getFrameLabel("roof", "click", base));
    EXPECT_EQ(animations.getClickAnimationsforStructure(base),
              (std::map<std::string, std::string>{{"body", "bounce"}, {"smoke", "puff"}}))
        << "the later row of a part wins";
    EXPECT_EQ(labels(animations.getRandomAnimationsforStructure(base)),
              (std::vector<std::string>{"drift random_2|6", "blink random_10|4"}))
        << "\"randing\" shares only four letters";
    const auto ranges = animations.getRandomAnimationsforStructure(base);
    // The range is ordered whatever the order in the text: "random_10|4" gives {4, 10}, the
    // smaller number first.
    EXPECT_EQ(ranges[1]->randomDelayRange(), (std::pair<double, double>{4, 10}));
    EXPECT_TRUE(animations.getRandomAnimationsforStructure("nobody").empty());
    EXPECT_TRUE(animations.getClickAnimationsforStructure("nobody").empty());
}

TEST_F(AnimationManagerTest, RowsDeliveredTwiceAreThereTwiceAndResetEmptiesEverything) {
    loadStaticData();
    RuleManager::instance().initialize();
    animations.initialize(); // the rules are in: asked for at once
    const std::size_t rows = animations.animationsVO()->size();
    ASSERT_GT(rows, 0U);
    // A second request appends to the list instead of replacing it, hence twice the rows. The
    // frame label stays the same because the first match is still the first row.
    animations.requestAnimationData(); // the registry answers again
    EXPECT_EQ(animations.animationsVO()->size(), 2 * rows);
    EXPECT_EQ(animations.getFrameLabel("body", "click", base), "shake");
    EXPECT_EQ(labels(animations.getRandomAnimationsforStructure(base)),
              (std::vector<std::string>{"drift random_2|6", "blink random_10|4", "drift random_2|6",
                                        "blink random_10|4"}));

    animations.reset();
    // After a reset there is no list at all, unlike the empty list of a manager that waits for the
    // rules. The queries must answer in both states.
    EXPECT_FALSE(animations.animationsVO());
    EXPECT_FALSE(animations.getFrameLabel("body", "click", base));
    EXPECT_TRUE(animations.getRandomAnimationsforStructure(base).empty());
    EXPECT_TRUE(animations.getClickAnimationsforStructure(base).empty());

    // Setting the list copies it.
    auto copy = AnimationManager::AnimationList{std::make_shared<backend::VO::AnimationTypeVO>()};
    copy[0]->object_name = "door";
    copy[0]->action_type = "click";
    copy[0]->animation_type = "open";
    copy[0]->parent_key = "hut";
    animations.setAnimationsVO(copy);
    // Emptying the test's own vector must not reach the manager, which would otherwise find no
    // "door" row below.
    copy.clear();
    EXPECT_EQ(animations.getFrameLabel("door", "click", "hut"), "open");
}

// A soft restart while the manager still waits: the rules of the next start do not fill a list
// that the reset dropped.
TEST_F(AnimationManagerTest, AResetStopsTheWaitForTheRules) {
    loadStaticData();
    animations.initialize();
    animations.reset();
    // The rules arrive after the reset. A wait left over from the first initialize() would ask for
    // the rows now and bring a list back.
    RuleManager::instance().initialize();
    EXPECT_FALSE(animations.animationsVO());
    animations.initialize();
    EXPECT_FALSE(animations.animationsVO()->empty()) << "the rules are in: the next start asks at once";
}

} // namespace
} // namespace vess::testing
