/*
 * Covers scene records and the rows around them: reward texts, scene kinds, the theatre time
 * window, copying, location filters, thumbnail paths, object titles and animation delays. Most
 * tests run a table of cases, set a few fields on a fresh record and compare its derived answers.
 * Time comes from the fixture's serverTime, while the unlock answers come from SceneUnlockLookup,
 * which the fixture does not manage, so the test that changes it restores it itself.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RecordFixtures.h"
#include "backend/VO/AnimationTypeVO.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneUnlockLookup.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/T3SceneVO.h"

namespace backend::VO::testing {
namespace {

// Kind, location and unlock material are left unset for the caller to fill in as needed.
std::shared_ptr<SceneVO> sceneNamed(const char* name) {
    auto s = std::make_shared<SceneVO>();
    s->name = name;
    return s;
}

class SceneRecordsTest : public RecordTest {};

TEST_F(SceneRecordsTest, RewardAmountsFromTheRewardsText) {
    struct Case {
        std::optional<std::string> rewards;
        int xp;
        int silver;
    };
    // The text is a comma-separated list of key*amount. The first entry for a key wins, so
    // "gold*3,xp*7,xp*9" gives 7 xp, and fractions are cut, so 12.9 gives 12. A range such as
    // "5:10", a missing amount or a missing star counts as 0 without spoiling the other entries.
    // Keys must match in full: "xpx*5" adds no xp.
    const Case cases[] = {
        {"xp*50,silver*20", 50, 20}, {"silver*20", 0, 20}, {"xp*5:10", 0, 0},
        {std::nullopt, 0, 0},        {"", 0, 0},           {"xp", 0, 0},
        {"gold*3,xp*7,xp*9", 7, 0},  {"xp*12.9", 12, 0},   {"xp*,silver*4", 0, 4},
        {"xpx*5,silver*1", 0, 1},
    };
    for (const auto& c : cases) {
        SceneVO s;
        s.rewards = c.rewards;
        EXPECT_EQ(s.reward_xp(), c.xp) << s.rewards.value_or("null");
        EXPECT_EQ(s.reward_silver(), c.silver) << s.rewards.value_or("null");
    }
}

TEST_F(SceneRecordsTest, KindsThemesAndLocations) {
    struct Case {
        const char* kind;
        std::optional<std::string> theme;
        const char* location;
        std::optional<std::string> root;
        // These flags are filled by position in the table below, so a new one has to be added at
        // the same place in each row.
        bool lsd, revisit, t4, special, t3, social, socialRoot;
    };
    // A special quest scene is one with a theme: "revisit" makes it a revisit scene, while
    // "winter" makes it a T4 scene. An empty theme counts as none. The last two rows differ in
    // root_scene alone: an empty root marks the scene as the root itself, and "social_1" marks it
    // as a child of another.
    const Case cases[] = {
        {"lsd_timed", std::nullopt, "loc", std::nullopt, true, false, false, false, false, false, false},
        {"lsd_keyword", "", "loc", std::nullopt, true, false, false, false, false, false, false},
        {"std", "revisit", "loc", std::nullopt, false, true, false, true, false, false, false},
        {"regular", "winter", "loc", std::nullopt, false, false, true, true, false, false, false},
        {"regular", std::nullopt, "davave_theater", std::nullopt, false, false, false, false, true, false,
         false},
        {"regular", std::nullopt, "davave_social", "", false, false, false, false, false, true, true},
        {"regular", std::nullopt, "davave_social", "social_1", false, false, false, false, false, true,
         false},
    };
    for (const auto& c : cases) {
        SceneVO s;
        s.kind = c.kind;
        s.theme = c.theme;
        s.location = c.location;
        s.root_scene = c.root;
        const std::string label = std::string(c.kind) + "/" + c.theme.value_or("null") + "/" + c.location;
        EXPECT_EQ(s.isLsdScene(), c.lsd) << label;
        EXPECT_EQ(s.isRevisitScene(), c.revisit) << label;
        EXPECT_EQ(s.isT4Scene(), c.t4) << label;
        EXPECT_EQ(s.isSpecialQuestScene(), c.special) << label;
        EXPECT_EQ(s.isT3(), c.t3) << label;
        EXPECT_EQ(s.isSocialScene(), c.social) << label;
        EXPECT_EQ(s.isSocialSceneRoot(), c.socialRoot) << label;
    }
}

TEST_F(SceneRecordsTest, TheatreWindowByTheServerClock) {
    SceneVO theatre;
    theatre.location = "davave_theater";
    theatre.startTime = 1000;
    theatre.endTime = 2000;
    SceneVO plain;
    plain.location = "garden";

    // With no clock the theatre scene is closed, whereas a scene in an ordinary location does not
    // depend on the time at all.
    serverTime.reset(); // before any server time
    EXPECT_FALSE(theatre.isActive());
    EXPECT_TRUE(plain.isActive());

    // Both ends are exclusive: exactly 1000 and exactly 2000 are closed, while 1000.001 and
    // 1999.999 are open.
    const std::pair<double, bool> cases[] = {{1500, true},     {1000, false},    {2000, false},
                                             {1000.001, true}, {1999.999, true}, {999, false}};
    for (const auto& [now, active] : cases) {
        serverTime = now;
        EXPECT_EQ(theatre.isActive(), active) << now;
        EXPECT_TRUE(plain.isActive());
    }
    SceneVO unscheduled; // a theatre scene without a promotional schedule
    unscheduled.location = "davave_theater";
    // The time is set so that the missing schedule, not a missing clock, is what closes the scene.
    serverTime = 1500;
    EXPECT_FALSE(unscheduled.isActive());
}

TEST_F(SceneRecordsTest, RewardsCopiesAndFilters) {
    // This reward is given no key, so a plain comparison with an empty optional could match it;
    // hasReward must still say no.
    auto withNullKey = std::make_shared<SceneRewardVO>();
    auto leaf = std::make_shared<SceneRewardVO>();
    leaf->rewardTypeKey = "leaf";
    auto material = std::make_shared<MaterialTypeVO>();

    T3SceneVO source;
    source.name = "t3";
    source.key = "t3";
    source.highlightFlag = true;
    source.hidden_items_amount = "9.5";
    source.material_rewards = {withNullKey, leaf};
    source.crafting_material_requirement = material;

    EXPECT_FALSE(source.hasReward(std::nullopt));
    EXPECT_FALSE(source.hasReward(""));
    EXPECT_TRUE(source.hasReward("leaf"));
    EXPECT_FALSE(source.hasReward("stone"));

    // clone() on the derived record yields a base SceneVO, so T3 fields are lost in the copy. The
    // highlight is switched off in the copy while the source keeps its own.
    std::shared_ptr<SceneVO> copy = source.clone();
    EXPECT_EQ(dynamic_cast<T3SceneVO*>(copy.get()), nullptr); // a plain scene
    EXPECT_FALSE(copy->highlightFlag);
    EXPECT_TRUE(source.highlightFlag);
    // The text "9.5" was copied as it is and rounds up to 10 when read.
    EXPECT_EQ(copy->hidden_items_amount_int(), 10);
    EXPECT_EQ(copy->crafting_material_requirement, material);
    // The copy has its own list, so adding to it leaves the source at two entries, but the entries
    // themselves are shared pointers to the same records.
    copy->material_rewards.push_back(std::make_shared<SceneRewardVO>());
    EXPECT_EQ(source.material_rewards.size(), 2u);
    EXPECT_EQ(copy->material_rewards[1], leaf); // the same reward records
}

TEST_F(SceneRecordsTest, LocationScenesAndTheirUnlockMaterials) {
    auto m1 = std::make_shared<MaterialTypeVO>();
    m1->key = "m1";
    auto m3 = std::make_shared<MaterialTypeVO>();
    m3->key = "m3";
    auto s1 = sceneNamed("s1");
    s1->crafting_material_requirement = m1;
    s1->kind = "lsd_timed";
    auto s2 = sceneNamed("s2"); // no unlock material
    s2->kind = "lsd_keyword";
    auto s3 = sceneNamed("s3");
    s3->crafting_material_requirement = m3;
    s3->theme = "revisit";

    LocationVO location;
    location.scenes = {s1, s2, nullptr, s3};
    // A null filter means no filtering at all, so even the null entry is kept and the count is 4.
    EXPECT_EQ(location.getFilteredScenes(nullptr).size(), 4u);
    EXPECT_EQ(location.getFilteredScenes(SceneVO::filterLSDScenes), (SceneVO::SceneList{s1, s2}));
    // The filters in the list apply together with the first one: s3 is a revisit scene and the
    // null entry is no scene, which leaves s1 and s2.
    EXPECT_EQ(location.getFilteredScenes(SceneVO::filterNonRevisitScenes, {SceneVO::filterLSDScenes}),
              (SceneVO::SceneList{s1, s2}));
    // Materials come in scene order, and both s2, which has none, and the null entry are skipped
    // instead of adding nulls.
    EXPECT_EQ(location.getSceneMaterials(), (MaterialTypeVO::MaterialList{m1, m3}));
    EXPECT_EQ(location.getSceneMaterials(SceneVO::filterRevisitScenes), (MaterialTypeVO::MaterialList{m3}));
    EXPECT_TRUE(LocationVO().getSceneMaterials().empty());
}

// A scene is open only when the answer for its own name and location says so; the two filters are
// each other's complement except for a null record, which neither keeps.
TEST_F(SceneRecordsTest, LockedAndUnlockedScenesFollowTheUnlockAnswer) {
    auto m1 = std::make_shared<MaterialTypeVO>();
    auto m2 = std::make_shared<MaterialTypeVO>();
    auto open = sceneNamed("open");
    open->location = "attic";
    open->crafting_material_requirement = m1;
    auto shut = sceneNamed("shut");
    shut->location = "attic";
    shut->crafting_material_requirement = m2;
    auto elsewhere = sceneNamed("open"); // the same name in a location that is not open
    elsewhere->location = "cellar";
    LocationVO location;
    location.scenes = {open, nullptr, shut, elsewhere};

    // Before any answer is installed every scene reads locked.
    auto previous = SceneUnlockLookup::setProvider(nullptr);
    // The lookup treats a missing provider as a "no", so a scene cannot appear open before its
    // state is known.
    EXPECT_FALSE(open->isUnlocked());
    // All scenes are locked at this point, so both materials are listed; `elsewhere` and the null
    // entry contribute none.
    EXPECT_EQ(location.getLockedSceneMaterials(), (MaterialTypeVO::MaterialList{m1, m2}));

    // Records each question so that the argument order, scene name first and location second, can
    // be checked afterwards.
    std::vector<std::pair<std::string, std::string>> asked;
    SceneUnlockLookup::setProvider([&asked](const std::string& scene, const std::string& loc) {
        asked.emplace_back(scene, loc);
        return scene == "open" && loc == "attic";
    });
    struct Case {
        std::shared_ptr<SceneVO> scene;
        bool locked, unlocked;
    };
    for (const Case& c : {Case{open, false, true}, Case{shut, true, false}, Case{elsewhere, true, false},
                          Case{nullptr, false, false}}) {
        // The label reads name and location without a check, which is fine because all three
        // non-null scenes here have both set.
        SCOPED_TRACE(c.scene ? *c.scene->name + "@" + *c.scene->location : "null");
        // The filters take the item, its index and the whole list. The index is passed as 0
        // throughout, and the expected answer depends on the scene alone.
        EXPECT_EQ(SceneVO::filterLockedScenes(c.scene, 0, location.scenes), c.locked);
        EXPECT_EQ(SceneVO::filterUnlockedScenes(c.scene, 0, location.scenes), c.unlocked);
    }
    EXPECT_EQ(asked.front(), (std::pair<std::string, std::string>{"open", "attic"}));
    EXPECT_EQ(location.getFilteredScenes(SceneVO::filterLockedScenes), (SceneVO::SceneList{shut, elsewhere}));
    // `elsewhere` is locked but has no unlock material of its own.
    EXPECT_EQ(location.getLockedSceneMaterials(), (MaterialTypeVO::MaterialList{m2}));
    // The installed lambda refers to the local `asked`, so it must be replaced before this test
    // returns.
    SceneUnlockLookup::setProvider(previous);
}

TEST_F(SceneRecordsTest, ThumbnailsAndRefusedNames) {
    SceneVO s;
    s.name = "s_garden";
    // The $CATALOG$ and $UISCALE$ markers stay in the text unresolved. The newsfeed picture is the
    // one path here without a scale folder.
    EXPECT_EQ(s.thumb_url_info(), "$CATALOG$/img/scenes/info/$UISCALE$/s_garden.jxr");
    EXPECT_EQ(s.thumb_url_unlock(), "$CATALOG$/img/scenes/unlock/$UISCALE$/s_garden.jxr");
    EXPECT_EQ(s.small_thumb_url(), "$CATALOG$/img/scenes/context/$UISCALE$/s_garden.jxr");
    EXPECT_EQ(s.thumb_url_social(), "$CATALOG$/img/scenes/social/$UISCALE$/s_garden.jxr");
    EXPECT_EQ(s.newsfeed_thumb_url(), "$CATALOG$/img/newsfeed/s_garden.jxr");
    EXPECT_TRUE(log.empty());

    // Names with a slash, a backslash or a parent folder step must not reach a path. The result is
    // an empty string plus one log line that names the record and the getter.
    for (const char* bad : {"../../secrets", "a/b", "C:\\x", ".."}) {
        // Cleared for each name, so the count of one below belongs to this name alone.
        log.clear();
        s.name = bad;
        EXPECT_EQ(s.thumb_url_info(), "") << bad;
        ASSERT_EQ(log.size(), 1u) << bad;
        EXPECT_NE(log[0].find("SceneVO.thumb_url_info"), std::string::npos) << log[0];
    }
    s.asset_path = "garden_art";
    // The asset path is used even though the name still holds the refused ".." from the loop.
    EXPECT_EQ(s.assetFolderName(), "garden_art");
    s.asset_path = "/abs";
    EXPECT_EQ(s.assetFolderName(), "");

    // The overlay picture is found by key; this record has no name set.
    T3SceneVO t3;
    t3.key = "opera";
    EXPECT_EQ(t3.overlay_img_url(), "$CATALOG$/img/t3/thumb/$UISCALE$/opera.jxr");
}

TEST_F(SceneRecordsTest, SceneObjectSymbolAndTitles) {
    // Titles are looked up by the full name "lamp_2", whereas the symbol name drops the underscore
    // and what follows it, so numbered objects can share one symbol.
    texts["lamp_2_title|scene_objects"] = "Lamp";
    texts["lamp_2_hardtitle|scene_objects"] = "Something that glows";
    SceneObjectVO o;
    o.name = "lamp_2";
    EXPECT_EQ(o.symbolName(), "lamp");
    EXPECT_EQ(o.title(), "Lamp");
    EXPECT_EQ(o.hard_title(), "Something that glows");
    o.name = "lamp";
    EXPECT_EQ(o.symbolName(), "lamp");
    o.name = "_x";
    // With the underscore in first place nothing is left, and the result is empty rather than the
    // whole name.
    EXPECT_EQ(o.symbolName(), "");
}

TEST_F(SceneRecordsTest, RandomAnimationDelays) {
    struct Case {
        std::optional<std::string> action;
        bool random;
        double lo, hi;
    };
    // Two numbers are sorted, so "12|5" gives 5 to 12; a single number is the upper end, with 0
    // below it. Without readable numbers the range is 0 to 10, which other actions report too.
    // Text after the second number is ignored, and "randomly" shows that the start of the word
    // decides.
    const Case cases[] = {
        {"random_5|12", true, 5, 12}, {"random_12|5", true, 5, 12}, {"random_8", true, 0, 8},
        {"random", true, 0, 10},      {"random_x|y", true, 0, 10},  {"random_2|9_extra", true, 2, 9},
        {"randomly_3|4", true, 3, 4}, {"click", false, 0, 10},      {std::nullopt, false, 0, 10},
    };
    for (const auto& c : cases) {
        AnimationTypeVO a;
        a.action_type = c.action;
        EXPECT_EQ(a.isRandom(), c.random) << c.action.value_or("null");
        EXPECT_EQ(a.randomDelayRange(), std::make_pair(c.lo, c.hi)) << c.action.value_or("null");
    }
}

} // namespace
} // namespace backend::VO::testing
