/*
 * Checks how layers and their manager turn z values into child order inside one container sprite.
 * A layer keeps its components sorted by z, and the manager gives it a stretch of the container's
 * children, so a child index is the layer's base plus the place within the layer. A component is
 * placed once its layer is attached and it has a display. The tests compare the container's
 * children with the expected order, also after displays were moved or taken out directly, and
 * after random operations run against a model.
 */
#include "r51core/ui/layering/Layer.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../UITestSupport.h"
#include "platform/core/Error.h"
#include "r51core/ui/UIManager.h"
#include "r51core/ui/layering/LayerManager.h"

namespace {

using namespace r51core::ui;
using uitest::Probe;
using Log = std::vector<std::string>;
using CompPtr = std::shared_ptr<UIComponent>;

class LayerTest : public ::testing::Test {
protected:
    void SetUp() override { uitest::registerProbe(); }

    // The probes write their hook calls to the fixture's log, so a test that compares the log
    // clears it after making its components.
    CompPtr make(int z, bool withDisplay = true) { return UIComponent::create<Probe>(log, z, withDisplay); }
    // The container's children, as the components they show.
    std::vector<CompPtr> placed(const std::vector<CompPtr>& known) const {
        std::vector<CompPtr> out;
        for (const auto& child : container->children()) {
            auto it = std::find_if(known.begin(), known.end(),
                                   [&](const auto& c) { return c->display() == child; });
            // A child that belongs to no known component becomes a null entry instead of being
            // skipped, so a stray display makes the comparison fail.
            out.push_back(it == known.end() ? nullptr : *it);
        }
        return out;
    }

    Log log;
    // Must stay declared above manager, which is built from it: members are initialised in
    // declaration order.
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    LayerManager manager{container};
};

TEST_F(LayerTest, InsertionGoesAfterEveryLowerOrEqualZ) {
    struct Case {
        std::vector<int> existing;
        int z;
        int expected;
    };
    // Each case gives the z values already in the list, in ascending order, then the new z and its
    // expected index. With {1, 2, 2, 4} and z 2 the new component goes behind both 2s and before
    // the 4, at index 3.
    const Case cases[] = {
        {{}, 5, 0}, {{1, 3}, 2, 1}, {{1, 3}, 3, 2}, {{1, 3}, 0, 0}, {{1, 1, 1}, 1, 3}, {{1, 2, 2, 4}, 2, 3},
    };
    for (const auto& c : cases) {
        std::vector<CompPtr> list;
        for (int z : c.existing) {
            list.push_back(make(z));
        }
        EXPECT_EQ(Layer::findPositionForInsert(list, *make(c.z)), c.expected) << "z " << c.z;
    }
}

TEST_F(LayerTest, ComponentsOfEqualZKeepInsertionOrderThroughSortsAndRemovals) {
    auto layer = std::make_shared<Layer>(0);
    manager.addLayer(layer);
    // By z this gives b (1), d (2), then a and c (both 3), with a first because it was added
    // first. Sorting again must not swap those two, so the sort has to be stable.
    auto a = make(3), b = make(1), c = make(3), d = make(2);
    layer->addComponents({a, b, c, d});
    EXPECT_EQ(placed({a, b, c, d}), (std::vector<CompPtr>{b, d, a, c}));
    layer->sortComponents();
    EXPECT_EQ(layer->components(), (std::vector<CompPtr>{b, d, a, c}));
    // Removal finds the component by identity among equal z.
    layer->removeComponent(*c);
    EXPECT_EQ(placed({a, b, c, d}), (std::vector<CompPtr>{b, d, a}));
    // The component is no longer in the layer, and removing one the layer does not know is an
    // error.
    EXPECT_THROW(layer->removeComponent(*c), platform::Error);
}

TEST_F(LayerTest, AComponentWithoutDisplayJoinsWhenItGetsOne) {
    auto layer = std::make_shared<Layer>(0);
    manager.addLayer(layer);
    auto low = make(1), high = make(3), late = make(2, false);
    layer->addComponents({low, high, late});
    // The layer lists just low and high; late is remembered as a pending add and has no parent
    // yet.
    EXPECT_EQ(layer->components().size(), 2u);
    EXPECT_EQ(late->parent(), nullptr);
    log.clear();
    // Setting the display completes the pending add. With z 2 it lands between low (1) and high
    // (3), not at the end, although its display came last.
    late->display(std::make_shared<platform::Sprite>());
    EXPECT_EQ(log, (Log{"onAddedToLayer"}));
    EXPECT_EQ(late->parent(), layer.get());
    EXPECT_EQ(placed({low, high, late}), (std::vector<CompPtr>{low, late, high}));

    // Removing one before it has a display cancels the pending add.
    auto never = make(0, false);
    layer->addComponent(never);
    // Does not throw although never is not in the list, because its add is still pending. The size
    // stays at 3: low, late and high.
    layer->removeComponent(*never);
    never->display(std::make_shared<platform::Sprite>());
    EXPECT_EQ(layer->components().size(), 3u);
    EXPECT_EQ(never->parent(), nullptr);
}

TEST_F(LayerTest, LayersStackInZOrderAndKeepTheirStretches) {
    auto top = std::make_shared<Layer>(10, nullptr, "top");
    auto middle = std::make_shared<Layer>(5, nullptr, "middle");
    auto bottom = std::make_shared<Layer>(0, nullptr, "bottom");
    auto t = make(0), m1 = make(0), m2 = make(1), b = make(0);
    // A layer filled before it is attached places its components, in list order, on attaching.
    middle->addComponents({m2, m1});
    manager.addLayers({top, bottom});
    top->addComponent(t);
    bottom->addComponent(b);
    // The middle layer is attached last but its z of 5 puts its stretch between the other two. m2
    // was added before m1, yet the layer's list is already sorted by z, so m1 comes first.
    manager.addLayer(middle);
    std::vector<CompPtr> all{t, m1, m2, b};
    EXPECT_EQ(placed(all), (std::vector<CompPtr>{b, m1, m2, t}));
    // The base of a layer is the number of children in the layers below it: one from bottom and
    // two from middle.
    EXPECT_EQ(manager.getMinIndexForLayer(*top), 3);

    // Taking out the middle leaves the others in place, and attaching it again restores it.
    manager.removeLayer(*middle);
    EXPECT_EQ(placed(all), (std::vector<CompPtr>{b, t}));
    // A detached layer has no children in the container but keeps its component list, which is
    // what lets the second addLayer restore the same order.
    EXPECT_EQ(middle->numChildren(), 0);
    EXPECT_EQ(middle->components().size(), 2u);
    manager.addLayer(middle);
    EXPECT_EQ(placed(all), (std::vector<CompPtr>{b, m1, m2, t}));

    manager.removeAllLayers();
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_TRUE(manager.layers().empty());
    EXPECT_EQ(t->parent(), nullptr);
}

TEST_F(LayerTest, LayersOfEqualZKeepTheOrderTheyWereAddedIn) {
    std::vector<std::shared_ptr<Layer>> layers;
    std::vector<CompPtr> comps;
    for (int i = 0; i < 6; ++i) {
        // Even indexes get z 0 and odd ones z 1, so the layers stack as 0, 2, 4 and then 1, 3, 5.
        layers.push_back(std::make_shared<Layer>(i % 2 == 0 ? 0 : 1));
        comps.push_back(make(0));
        layers.back()->addComponent(comps.back());
    }
    manager.addLayers(layers);
    EXPECT_EQ(placed(comps),
              (std::vector<CompPtr>{comps[0], comps[2], comps[4], comps[1], comps[3], comps[5]}));
}

TEST_F(LayerTest, PlacementErrorsAndOutOfRangeIndexes) {
    auto layer = std::make_shared<Layer>(0);
    manager.addLayer(layer);
    auto a = make(0);
    layer->addComponent(a);
    // The container already holds this display.
    EXPECT_THROW(manager.informComponentAddedToLayer(*layer, *a, 0), platform::Error);
    // A relative index beyond the end adds the display as the last child.
    auto b = make(0);
    manager.informComponentAddedToLayer(*layer, *b, 40);
    EXPECT_EQ(container->getChildAt(1), b->display());
}

// Removal checks the child it takes out: a display that moved or left by itself never costs another
// component its place, and the layer's count still drops so the next layer's base is right again.
TEST_F(LayerTest, RemovalChecksTheIdentityOfTheChild) {
    auto logger = uitest::captureLog();
    auto lower = std::make_shared<Layer>(0, nullptr, "lower");
    auto upper = std::make_shared<Layer>(1, nullptr, "upper");
    manager.addLayers({lower, upper});
    auto a = make(0), b = make(1), u = make(0);
    lower->addComponents({a, b});
    upper->addComponent(u);

    // The children are now b, u, while the lower layer still counts two. Index 0, where a used to
    // be, holds b, so removing a by index alone would take out the wrong display.
    container->removeChild(a->display().get()); // left by itself
    lower->removeComponent(*a);
    EXPECT_EQ(placed({a, b, u}), (std::vector<CompPtr>{b, u}));
    EXPECT_EQ(lower->numChildren(), 1);
    ASSERT_EQ(logger->lines.size(), 1u);
    EXPECT_NE(logger->lines[0].find("already left"), std::string::npos);

    // The children become u, b, so the lower layer's stretch of one child now covers u. The
    // removal must still find b, log the mismatch and leave u alone.
    container->setChildIndex(b->display().get(), 1); // moved above the upper layer by someone else
    lower->removeComponent(*b);
    EXPECT_EQ(placed({a, b, u}), (std::vector<CompPtr>{u}));
    EXPECT_EQ(logger->lines.size(), 2u);
    // The lower layer's count has dropped from 2 to 0, so the upper layer starts at 0 again.
    EXPECT_EQ(manager.getMinIndexForLayer(*upper), 0);
}

// Random adds, removals and equal z against a model of the child order; one display leaves the
// container by itself now and then.
TEST_F(LayerTest, RandomOperationsMatchAModelOfTheChildOrder) {
    auto logger = uitest::captureLog();
    // A fixed seed makes the sequence the same on each run, so the round and step in a failure
    // message can be reproduced.
    std::mt19937 rng(51);
    for (int round = 0; round < 30; ++round) {
        auto localContainer = std::make_shared<platform::Sprite>();
        LayerManager local(localContainer);
        std::vector<std::shared_ptr<Layer>> layers{std::make_shared<Layer>(1), std::make_shared<Layer>(0),
                                                   std::make_shared<Layer>(0)};
        local.addLayers(layers);
        // The model: every layer's list by (z, arrival), in the layers' z order (equal z by arrival).
        struct Entry {
            CompPtr comp;
            int arrival;
        };
        std::vector<std::vector<Entry>> model(3);
        std::vector<CompPtr> gone; // displays that left by themselves
        int arrival = 0;
        for (int step = 0; step < 60; ++step) {
            const int op = static_cast<int>(rng() % 10);
            const std::size_t li = rng() % 3;
            auto& entries = model[li];
            // Out of ten values, 0 to 5 add, 6 to 8 remove and 9 takes a display out of the
            // container directly. An empty layer gets an add whatever the value, which also keeps
            // the modulo by entries.size() below from dividing by zero.
            if (op < 6 || entries.empty()) {
                auto comp = make(static_cast<int>(rng() % 3));
                layers[li]->addComponent(comp);
                entries.push_back({comp, arrival++});
            } else if (op < 9) {
                // The pick may be a component whose display has already left, so this also covers
                // removal without a child to take out.
                const std::size_t k = rng() % entries.size();
                layers[li]->removeComponent(*entries[k].comp);
                entries.erase(entries.begin() + static_cast<long>(k));
            } else {
                const auto& victim = entries[rng() % entries.size()].comp;
                // The victim may have been taken out in an earlier step. It stays in the model,
                // because the layer still lists it, and is filtered out through gone.
                if (victim->display()->parent() == localContainer.get()) {
                    localContainer->removeChild(victim->display().get());
                    gone.push_back(victim);
                }
            }
            std::vector<std::shared_ptr<platform::DisplayObject>> expected;
            // The layers have z 1, 0 and 0, so from the back they come as index 1, 2 and then 0.
            for (std::size_t l : {std::size_t{1}, std::size_t{2}, std::size_t{0}}) {
                auto sorted = model[l];
                std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& x, const Entry& y) {
                    return x.comp->zindex() != y.comp->zindex() ? x.comp->zindex() < y.comp->zindex()
                                                                : x.arrival < y.arrival;
                });
                for (const auto& e : sorted) {
                    if (std::find(gone.begin(), gone.end(), e.comp) == gone.end()) {
                        expected.push_back(e.comp->display());
                    }
                }
            }
            ASSERT_EQ(localContainer->children(), expected) << "round " << round << " step " << step;
        }
    }
}

TEST_F(LayerTest, TheUIManagerBuildsANewLayerManagerOnItsRoot) {
    UIManager ui;
    auto root = std::make_shared<platform::Sprite>();
    // Gives the UIManager a layer manager that works on root, so layers added through it show up
    // as root's children.
    ui.initialize(root);
    auto layer = std::make_shared<Layer>(0);
    ui.layerManager->addLayer(layer);
    layer->addComponent(make(0));
    EXPECT_EQ(root->numChildren(), 1);
    ui.removeAllLayers();
    EXPECT_EQ(root->numChildren(), 0);
}

} // namespace
