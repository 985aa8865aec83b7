/*
 * Checks how layers share one gpu root as a flat list of children. The manager orders the layers
 * by z, each layer orders its components by z, and a display's place is the number of components
 * in the layers below plus its index in its own layer. The tests cover that arithmetic, the two
 * searches behind it, components that get their display late, and the cases where root and layer
 * lists no longer agree.
 */
#include "vess/stage3DUI/layering/Stage3DLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../Stage3DTestSupport.h"
#include "platform/core/Error.h"
#include "vess/stage3DUI/layering/Stage3DLayerManager.h"

namespace {

using vess::stage3DUI::Stage3DUIComponent;
using vess::stage3DUI::layering::Stage3DLayer;
using vess::stage3DUI::layering::Stage3DLayerManager;
using CompPtr = std::shared_ptr<Stage3DUIComponent>;
using stage3dtest::make;

// Starts each test with an empty root and a manager over it. Layers made here belong to no manager
// until the test adds them.
class Stage3DLayerTest : public ::testing::Test {
protected:
    // The root's children, as the components that show them (null for a stranger).
    std::vector<CompPtr> placed(const std::vector<CompPtr>& known) const {
        std::vector<CompPtr> out;
        for (const auto& child : root->children()) {
            // Matches by display identity, so components of equal z can be told apart and an
            // unexpected child shows up as null.
            auto it = std::find_if(known.begin(), known.end(),
                                   [&](const auto& c) { return c->display() == child; });
            out.push_back(it == known.end() ? nullptr : *it);
        }
        return out;
    }
    std::shared_ptr<Stage3DLayer> layer(int z, const char* name = "") {
        return std::make_shared<Stage3DLayer>(z, root.get(), name);
    }

    std::shared_ptr<platform::gpu::Sprite> root = std::make_shared<platform::gpu::Sprite>();
    // Built from root, which must therefore stay declared above it: members are initialised in
    // order of declaration.
    Stage3DLayerManager manager{root};
};

TEST_F(Stage3DLayerTest, InsertPositionGoesPastTheRunOfEqualZ) {
    // The expected position equals the number of entries whose z is not above the new one: for {1,
    // 3} and z 2 only the 1 counts, which gives 1.
    struct Case {
        std::vector<int> existing;
        int z;
        int expected;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{0, 0, 0}, 0, 3}, // a later add of equal z lies on top
        {{1, 3}, 2, 1},
        {{1, 3}, 0, 0},
        {{1, 3}, 5, 2},
        {{1, 2, 2, 2, 2, 4}, 2, 5}, // the hit lands inside the run, the walk leaves it
        {{2, 2, 2, 2, 2, 2, 3}, 2, 6},
        {{0, 1, 1, 1, 1, 1, 1}, 0, 1},
    };
    for (const auto& c : cases) {
        std::vector<CompPtr> list;
        for (int z : c.existing) {
            list.push_back(make(z));
        }
        EXPECT_EQ(Stage3DLayer::findPositionForInsert(list, c.z), c.expected)
            << "z " << c.z << " into " << c.existing.size();
    }
}

TEST_F(Stage3DLayerTest, ExactSearchFindsTheVeryObjectAmongEqualZInBothDirections) {
    std::vector<CompPtr> list;
    // Indices 1 to 5 share z 1, so z alone cannot name an entry; indices 0 and 6 are the ends of
    // the list.
    for (int z : {0, 1, 1, 1, 1, 1, 2}) {
        list.push_back(make(z));
    }
    // The binary search hits index 3 first: the run is scanned downwards, then upwards.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        EXPECT_EQ(Stage3DLayer::exactSearch(list, *list[static_cast<std::size_t>(i)]), i);
    }
    // Its z matches five entries, so the throw shows that the object itself is compared and not
    // just its z. An empty list throws as well.
    auto stranger = make(1);
    EXPECT_THROW((void)Stage3DLayer::exactSearch(list, *stranger), platform::Error);
    EXPECT_THROW((void)Stage3DLayer::exactSearch({}, *stranger), platform::Error);
}

TEST_F(Stage3DLayerTest, LayersKeepTheirStretchesOfTheRoot) {
    auto low = layer(100), middle = layer(350), high = layer(400);
    // Added out of order on purpose: the stretches follow the layers' z, not the order of adding.
    manager.addLayers({high, low, middle});
    auto a = make(), b = make(), c = make(), d = make(), e = make();
    low->addComponent(a);
    low->addComponent(b);
    high->addComponent(c);
    high->addComponent(d);
    high->addComponent(e);
    // Two components lie below: two in the layer at 100 and none in the one at 350.
    EXPECT_EQ(manager.getMinIndexForLayer(*high), 2u);
    // Layers of 2, 0 and 3 components: the highest z of the third goes to 2 + 3.
    auto top = make(5);
    high->addComponent(top);
    EXPECT_EQ(root->getChildIndex(top->display().get()), 5);
    auto mid = make();
    // Lands at index 2, after a and b, and pushes the whole stretch of the high layer up by one.
    middle->addComponent(mid);
    std::vector<CompPtr> all{a, b, c, d, e, top, mid};
    EXPECT_EQ(placed(all), (std::vector<CompPtr>{a, b, mid, c, d, e, top}));

    // Removing the middle one of equal z takes the middle display off.
    high->removeComponent(*d);
    // c, d and e share z 0, so only a search by identity finds d, at index 1 of its layer and 2 +
    // 1 + 1 = 4 in the root.
    EXPECT_EQ(placed(all), (std::vector<CompPtr>{a, b, mid, c, e, top}));
    EXPECT_EQ(d->parent(), nullptr);
    EXPECT_EQ(high->numChildren(), 3u);

    // Empties the root and also breaks the links from components to layers and from layers to the
    // manager.
    manager.removeAllLayers();
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_TRUE(manager.layers().empty());
    for (const auto& comp : all) {
        EXPECT_EQ(comp->parent(), nullptr);
    }
    EXPECT_EQ(low->layerManager(), nullptr);
}

TEST_F(Stage3DLayerTest, ALayerFilledBeforeItJoinsPlacesItsComponentsInOrder) {
    auto lower = layer(0), upper = layer(10);
    auto x = make(0), y = make(1), z = make();
    // The layer sorts while it is still on its own: y with z 1 goes in first, and x with z 0 is
    // then put in front of it.
    upper->addComponent(y);
    upper->addComponent(x);
    manager.addLayer(upper);
    lower->addComponent(z);
    // Joins last but has the lower z, so its component takes index 0 and moves x and y to 1 and 2.
    manager.addLayer(lower);
    EXPECT_EQ(placed({x, y, z}), (std::vector<CompPtr>{z, x, y}));
    EXPECT_EQ(upper->numChildren(), 2u);
}

TEST_F(Stage3DLayerTest, AComponentWithoutDisplayJoinsItsScheduledLayerOnceItHasOne) {
    std::vector<std::string> log;
    auto l = layer(0);
    manager.addLayer(l);
    auto first = make(), late = make(0, false, &log);
    l->addComponent(first);
    l->addComponent(late);
    // The component without a display is not in the list; the layer is only remembered by the
    // component as its scheduled one.
    EXPECT_EQ(l->components().size(), 1u);
    EXPECT_EQ(late->scheduledLayer(), l.get());
    // setDisplay stores only; the display property performs the add.
    late->setDisplay(std::make_shared<platform::gpu::Sprite>());
    EXPECT_TRUE(log.empty());
    // Passing the display it already holds is enough: the property call performs the pending add
    // even though the value does not change.
    late->display(late->display());
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
    EXPECT_EQ(late->parent(), l.get());
    EXPECT_EQ(late->scheduledLayer(), nullptr);
    EXPECT_EQ(placed({first, late}), (std::vector<CompPtr>{first, late}));

    // Removed before its display came: the pending add is cancelled and it never shows.
    auto never = make(0, false, &log);
    l->addComponent(never);
    // Does not throw although the component was never listed, because it is still scheduled on
    // this layer. A component unknown to the layer does throw.
    l->removeComponent(*never);
    never->display(std::make_shared<platform::gpu::Sprite>());
    EXPECT_EQ(never->parent(), nullptr);
    // The two children are those of first and late.
    EXPECT_EQ(root->numChildren(), 2);
}

TEST_F(Stage3DLayerTest, ProgrammingErrorsOfReAddAndUnknownRemoval) {
    auto l = layer(0), other = layer(5);
    manager.addLayers({l, other});
    auto comp = make();
    l->addComponent(comp);
    try {
        // The check looks at the shared root and not at the layer's own list, so adding through a
        // different layer is refused too.
        other->addComponent(comp);
        // FAIL returns from the test and does not throw, so the handler below sees only the
        // layer's own error.
        FAIL() << "a display already in the root was added again";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Trying to re-add same component, please correct usage");
    }
    // Deeper inside the root counts too.
    auto nested = make();
    comp->display()->addChild(nested->display());
    // The nested display is a grandchild of the root, so the check has to search the whole tree
    // below it.
    EXPECT_THROW(other->addComponent(nested), platform::Error);

    auto stranger = make();
    try {
        // This component was neither listed nor scheduled, so the exact search runs and fails.
        l->removeComponent(*stranger);
        FAIL() << "a component that is not listed was removed";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Component not found in exact search");
    }
}

TEST_F(Stage3DLayerTest, ADisplayThatLeftTheRootByItselfNeverCostsAnotherLayerItsChild) {
    // Installed before the removals, since both warnings are read back below.
    auto warnings = stage3dtest::WarnCapture::install();
    auto lower = layer(0, "lower"), upper = layer(10, "upper");
    manager.addLayers({lower, upper});
    auto a = make(), b = make(), c = make();
    lower->addComponent(a);
    lower->addComponent(b);
    upper->addComponent(c);
    // As an asset object's dispose does: it takes itself out of its parent.
    a->display()->removeFromParent();

    // b's computed index (0 + 1) now holds c's display: b is taken off by identity.
    lower->removeComponent(*b);
    // Before this removal the layer still listed a at 0 and b at 1, while the root held b at 0 and
    // c at 1. Removing by index alone would have taken c.
    EXPECT_EQ(placed({a, b, c}), (std::vector<CompPtr>{c}));
    // An assertion that stops the test, because the next line reads the first entry.
    ASSERT_EQ(warnings->lines.size(), 1u);
    EXPECT_NE(warnings->lines[0].find("removed by identity"), std::string::npos);

    // a's display is not in the root at all: nothing else goes, the layer's count still drops.
    lower->removeComponent(*a);
    EXPECT_EQ(placed({a, b, c}), (std::vector<CompPtr>{c}));
    // The count has to drop even when no display was taken off, since the stretches of higher
    // layers are computed from it.
    EXPECT_EQ(lower->numChildren(), 0u);
    ASSERT_EQ(warnings->lines.size(), 2u);
    EXPECT_NE(warnings->lines[1].find("already left the root"), std::string::npos);
    EXPECT_EQ(manager.getMinIndexForLayer(*upper), 0u);
}

TEST_F(Stage3DLayerTest, ANewDisplayOnALayerTakesEffectOnlyAfterARemoveAndAdd) {
    auto l = layer(0);
    manager.addLayer(l);
    auto a = make(), b = make();
    l->addComponent(a);
    l->addComponent(b);
    // Kept so the test can tell the placed display from the one that replaces it.
    auto earlier = a->display();
    a->display(std::make_shared<platform::gpu::Sprite>());
    // Setting a display on a component that already has a parent leaves the root as it was.
    EXPECT_EQ(root->getChildAt(0), earlier);
    // The removal takes off the display that was placed, not b's.
    l->removeComponent(*a);
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_EQ(root->getChildAt(0), b->display());
    l->addComponent(a);
    // b moved down to 0 after the removal, and a, with equal z, is added on top of it.
    EXPECT_EQ(root->getChildAt(1), a->display());
}

TEST_F(Stage3DLayerTest, DisposeLeavesTheLayerOnceAndRenderAfterItBuildsNothing) {
    std::vector<std::string> log;
    auto l = layer(0);
    manager.addLayer(l);
    auto comp = make(0, true, &log);
    l->addComponent(comp);
    comp->dispose();
    // The second call must change nothing: the log below holds a single "removed".
    comp->dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"added", "removed"}));
    EXPECT_TRUE(comp->isDisposed());
    EXPECT_EQ(comp->display(), nullptr);
    EXPECT_EQ(root->numChildren(), 0);
    // A bundle that arrives after dispose.
    comp->renderObject(nullptr);
    EXPECT_EQ(comp->rootObj(), nullptr);
    EXPECT_EQ(comp->display(), nullptr);
}

TEST_F(Stage3DLayerTest, PropertyProxiesThatNeedADisplayThrowWithoutOne) {
    auto comp = make(0, false);
    // Writes of the plain proxies are dropped.
    comp->setX(3);
    comp->setAlpha(0.5);
    comp->setVisible(false);
    // The getters have no value to return without a display, and these setters and calls need one
    // to work on, so they throw where the plain setters above are silent.
    const std::vector<std::pair<const char*, std::function<void()>>> needs = {
        {"x", [&] { (void)comp->x(); }},
        {"y", [&] { (void)comp->y(); }},
        {"alpha", [&] { (void)comp->alpha(); }},
        {"scaleX", [&] { (void)comp->scaleX(); }},
        {"scaleY", [&] { (void)comp->scaleY(); }},
        {"width", [&] { (void)comp->width(); }},
        {"height", [&] { (void)comp->height(); }},
        {"setWidth", [&] { comp->setWidth(4); }},
        {"setHeight", [&] { comp->setHeight(4); }},
        {"addChild", [&] { comp->addChild(std::make_shared<platform::gpu::Sprite>()); }},
        {"getSpriteByName", [&] { (void)comp->getSpriteByName("x"); }},
        {"centerDisplayOnStage", [&] { comp->centerDisplayOnStage(); }},
    };
    for (const auto& [what, call] : needs) {
        EXPECT_THROW(call(), platform::Error) << what;
    }
    // No layer is needed for the proxies; a stored display is enough.
    comp->setDisplay(std::make_shared<platform::gpu::Sprite>());
    comp->setX(3);
    comp->setUseHandCursor(false);
    EXPECT_EQ(comp->x(), 3);
    EXPECT_TRUE(comp->useHandCursor()); // any write turns it on
}

} // namespace
