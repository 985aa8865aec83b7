// Scene trees and their per-run cache on the generated scenes from the local game server's CDN.
#include "vess/HOG/helper/HogSceneCacher.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/GpuCdnFixture.h"
#include "assets/data/AssetObject.h"
#include "backend/VO/SceneVO.h"
#include "platform/core/Error.h"
#include "vess/HOG/helper/HogScene.h"

namespace {

using vess::HOG::helper::HogScene;
using vess::HOG::helper::HogSceneCacher;
using DisplayObjectPtr = std::shared_ptr<platform::gpu::DisplayObject>;

// A generated scene (tools/contentgen BundleWriter): "backdrop" at (0, 0), "decoration_rug" at
// (20, 70), "decoration_lamp" at (110, 8), then the objects apple0 ... hat7, four to a row 36 apart
// from (10, 10), rows 50 apart.
const std::string SCENE = "qel_cottage_location_silhouette";
// Child order in the tree, first to last. The digit in an object's name is its place in the grid:
// hat7 is column 3 of row 1, so x = 10 + 3 * 36 = 118 and y = 10 + 50 = 60.
const std::vector<std::string> LOADED_ORDER = {
    "backdrop", "decoration_rug", "decoration_lamp", "apple0", "bell1", "candle2", "dice3",
    "egg4",     "fan5",           "glove6",          "hat7"};

// Callers here give the same string as name and path, so that one string can then be passed to
// isCached, isLoading and getHogScene.
backend::VO::SceneVO sceneVO(const std::string& name, const std::string& assetPath) {
    backend::VO::SceneVO s;
    s.name = name;
    s.asset_path = assetPath;
    return s;
}

// Needs a loaded tree, since rootObj() is null before the load ends and after dispose(). Comparing
// the whole list shows a missing, extra or misplaced child at once.
std::vector<std::string> childNames(const HogScene& scene) {
    std::vector<std::string> names;
    for (int i = 0; i < scene.rootObj()->numChildren(); ++i) {
        names.push_back(scene.rootObj()->getChildAt(i)->name());
    }
    return names;
}

// Counts the callbacks of one caller.
struct Calls {
    int ready = 0;
    int failed = 0;
    // Each callback holds a bare pointer to this object, so a Calls must stay in place until the
    // cacher can no longer call it.
    HogSceneCacher::Callback onReady() {
        return [this] { ++ready; };
    }
    HogSceneCacher::Callback onFailed() {
        return [this] { ++failed; };
    }
};

class HogSceneCacherTest : public assettest::GpuCdnFixture {
protected:
    void TearDown() override {
        // The trees go first, while the GPU stage they were loaded on is still up.
        cacher_.dispose();
        GpuCdnFixture::TearDown();
    }
    // Loads the scene and waits for its tree.
    std::shared_ptr<HogScene> loaded(const std::string& name = SCENE) {
        Calls calls;
        cacher_.loadScene(sceneVO(name, name), calls.onReady(), calls.onFailed());
        // Waits for either outcome, so that a failed load ends the wait and shows as a failed
        // expectation on ready.
        EXPECT_TRUE(runUntil([&] { return calls.ready + calls.failed > 0; }));
        EXPECT_EQ(calls.ready, 1);
        // getHogScene throws for a scene that is not cached; null lets the caller's ASSERT_NE stop
        // the test instead.
        return cacher_.isCached(name) ? cacher_.getHogScene(name) : nullptr;
    }

    HogSceneCacher cacher_;
};

} // namespace

TEST_F(HogSceneCacherTest, LoadsTheSceneArtAndReportsCachedScenesWithinTheCall) {
    auto scene = loaded();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->rootObj(), nullptr);
    EXPECT_EQ(scene->numChildren(), 1);
    EXPECT_EQ(childNames(*scene), LOADED_ORDER);

    Calls again;
    cacher_.loadScene(sceneVO(SCENE, SCENE), again.onReady(), again.onFailed());
    EXPECT_EQ(again.ready, 1) << "a cached tree reports inside loadScene";
    EXPECT_EQ(cacher_.getHogScene(SCENE), scene);
}

TEST_F(HogSceneCacherTest, ObjectsToFindAreTheNamedChildrenWithAValueInChildOrder) {
    auto scene = loaded();
    ASSERT_NE(scene, nullptr);
    // Map order differs from child order; a key without a value and a name that is no child count not.
    const std::map<std::string, std::shared_ptr<int>> toFind = {{"hat7", std::make_shared<int>(1)},
                                                                {"apple0", std::make_shared<int>(2)},
                                                                {"dice3", nullptr},
                                                                {"unicorn9", std::make_shared<int>(3)},
                                                                {"egg4", std::make_shared<int>(4)}};
    std::vector<DisplayObjectPtr> found = {nullptr}; // appended to, not replaced
    scene->addSceneObjectsFromSceneVOdict(toFind, found);
    // One entry was there already and three are added: dice3 drops out for its null value,
    // unicorn9 because no child has that name.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[1]->name(), "apple0");
    EXPECT_EQ(found[2]->name(), "egg4");
    EXPECT_EQ(found[3]->name(), "hat7");
}

TEST_F(HogSceneCacherTest, RestoreReturnsTakenAndMovedChildrenToTheirLoadedOrderAndPlace) {
    auto scene = loaded();
    ASSERT_NE(scene, nullptr);
    auto root = scene->rootObj();
    std::vector<DisplayObjectPtr> objects;
    // The type of the values does not matter to addSceneObjectsFromSceneVOdict: here plain bools,
    // in the test above shared pointers. The result follows child order, so objects[0] is apple0,
    // objects[1] candle2 and objects[2] hat7.
    const std::map<std::string, bool> all = {{"apple0", true}, {"candle2", true}, {"hat7", true}};
    scene->addSceneObjectsFromSceneVOdict(all, objects);
    ASSERT_EQ(objects.size(), 3u);
    const double appleX = objects[0]->x(), appleY = objects[0]->y();
    // The play: one found object flown to another parent, one taken off, one moved and put on top.
    auto elsewhere = std::make_shared<platform::gpu::Sprite>();
    stage_->addChild(elsewhere);
    elsewhere->addChild(objects[0]);
    objects[0]->setX(500);
    root->removeChild(objects[1]);
    objects[2]->setX(-40);
    objects[2]->setY(300);
    root->addChildAt(objects[2], 0);
    // Makes sure that the play has disturbed the order, since the check after restore() would
    // otherwise prove nothing.
    ASSERT_NE(childNames(*scene), LOADED_ORDER);

    scene->restore();
    EXPECT_EQ(childNames(*scene), LOADED_ORDER);
    EXPECT_EQ(objects[0]->parent(), root.get());
    EXPECT_EQ(elsewhere->numChildren(), 0);
    EXPECT_DOUBLE_EQ(objects[0]->x(), appleX);
    EXPECT_DOUBLE_EQ(objects[0]->y(), appleY);
    // hat7 goes back to its grid place, (118, 60), from the (-40, 300) it was given.
    EXPECT_DOUBLE_EQ(objects[2]->x(), 10 + 3 * 36);
    EXPECT_DOUBLE_EQ(objects[2]->y(), 10 + 50);
}

TEST_F(HogSceneCacherTest, RestoreBeforeTheLoadHasFinishedDoesNothing) {
    int ready = 0;
    // Created without the cacher, so the test has to dispose of the scene itself at the end.
    auto scene = HogScene::create(
        SCENE + "/", [&](const auto&) { ++ready; }, [] {});
    scene->restore();
    EXPECT_EQ(scene->rootObj(), nullptr);
    ASSERT_TRUE(runUntil([&] { return ready == 1; }));
    EXPECT_EQ(childNames(*scene), LOADED_ORDER);
    scene->dispose();
}

TEST_F(HogSceneCacherTest, TheSameSceneAskedForWhileLoadingJoinsTheOneLoad) {
    Calls first, second;
    cacher_.loadScene(sceneVO(SCENE, SCENE), first.onReady(), first.onFailed());
    ASSERT_TRUE(cacher_.isLoading(SCENE));
    cacher_.loadScene(sceneVO(SCENE, SCENE), second.onReady(), second.onFailed());
    ASSERT_TRUE(runUntil([&] { return first.ready + second.ready == 2; }));
    // Extra time for a second load, had one been started, to end: it could then raise a count
    // above 1 or dispose the tree already handed out.
    settle();
    EXPECT_EQ(first.ready, 1);
    EXPECT_EQ(second.ready, 1);
    EXPECT_FALSE(cacher_.isLoading(SCENE));
    auto scene = cacher_.getHogScene(SCENE);
    EXPECT_FALSE(scene->rootObj()->isDisposed());
}

TEST_F(HogSceneCacherTest, AFailingLoadCallsEveryWaitingCallerOnceAndCachesNothing) {
    const std::string failing = "test_failing_scene";
    const std::vector<std::string> paths = {failing, "no_such_scene", "../escape"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        Calls a, b;
        cacher_.loadScene(sceneVO(path, path), a.onReady(), a.onFailed());
        cacher_.loadScene(sceneVO(path, path), b.onReady(), b.onFailed());
        // Both callers are counted together, so the wait ends only when two failures are in; the
        // settle() after it gives a doubled callback time to show.
        ASSERT_TRUE(runUntil([&] { return a.failed + b.failed == 2; }));
        settle();
        EXPECT_EQ(a.ready + b.ready, 0);
        EXPECT_EQ(a.failed, 1);
        EXPECT_EQ(b.failed, 1);
        EXPECT_FALSE(cacher_.isCached(path));
        // The name must not stay marked as loading, or a later request could join a load that has
        // already ended.
        EXPECT_FALSE(cacher_.isLoading(path));
    }
}

TEST_F(HogSceneCacherTest, DisposeEmptiesTheCacheAndAFreshLoadFollows) {
    auto first = loaded();
    ASSERT_NE(first, nullptr);
    // A load in flight when the cache is emptied never calls back.
    const std::string other = "qel_cottage_location_inkling";
    Calls inFlight;
    cacher_.loadScene(sceneVO(other, other), inFlight.onReady(), inFlight.onFailed());
    cacher_.dispose();
    // The test still holds the HogScene, but dispose() has taken its tree: whoever keeps a scene
    // must expect rootObj() to turn null.
    EXPECT_EQ(first->rootObj(), nullptr) << "the cached tree was disposed";
    EXPECT_FALSE(cacher_.isCached(SCENE));

    Calls again;
    cacher_.loadScene(sceneVO(SCENE, SCENE), again.onReady(), again.onFailed());
    EXPECT_EQ(again.ready, 0) << "loaded anew, not from the emptied cache";
    ASSERT_TRUE(runUntil([&] { return again.ready == 1; }));
    settle();
    // Checked only after a full load and settle(), by when the dropped load would have had time to
    // report.
    EXPECT_EQ(inFlight.ready + inFlight.failed, 0);
    auto second = cacher_.getHogScene(SCENE);
    // The old scene is still held through first, so a new one cannot come to lie at its address
    // and the comparison is reliable.
    EXPECT_NE(second, first);
    EXPECT_EQ(childNames(*second), LOADED_ORDER);
}

TEST_F(HogSceneCacherTest, AskingForASceneNotCachedIsAProgrammingError) {
    try {
        (void)cacher_.getHogScene("attic");
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(
            e.what(),
            "scene name atticis not yet rendered make sure this by calling loadScene function first");
    }
}
