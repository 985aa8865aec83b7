#include "vess/worldengine/collision/rtree/CollisionRectTree.h"

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::Rectangle;
using Obj = std::shared_ptr<int>;
using Tree = vess::worldengine::collision::CollisionRectTree<Obj>;
using Node = Tree::Node;

Obj obj(int v) {
    return std::make_shared<int>(v);
}

std::vector<int> valuesAt(const Tree& tree, double x, double y) {
    std::vector<Obj> found;
    tree.searchPoint(x, y, found);
    std::vector<int> values;
    for (const auto& o : found) {
        values.push_back(*o);
    }
    return values;
}

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Every node keeps to 8 children, an inner node's rectangle covers its children's, and entries
// have no children. Answers the number of entries.
int checkStructure(const Node& node, bool isRoot, std::string& fault) {
    if (node.isEntry()) {
        if (!node.nodes.empty()) {
            fault = "an entry with children";
        }
        return 1;
    }
    if (node.nodes.size() > Tree::MAX_NODE_ENTRIES) {
        fault = "a node with " + std::to_string(node.nodes.size()) + " children";
    }
    if (!isRoot && node.nodes.empty()) {
        fault = "an empty inner node below the root";
    }
    int entries = 0;
    for (const auto& c : node.nodes) {
        const Rectangle& a = c->rect;
        const Rectangle& b = node.rect;
        if (!(a.x >= b.x && a.y >= b.y && a.right() <= b.right() + 1e-9 && a.bottom() <= b.bottom() + 1e-9)) {
            fault = "a child outside its parent's rectangle";
        }
        entries += checkStructure(*c, false, fault);
    }
    return entries;
}

TEST(CollisionRectTree, FirstInsertTakesTheEntrysRectangleAndTheNinthSplitsTheRoot) {
    Tree tree;
    EXPECT_EQ(tree.root().rect, Rectangle{});
    tree.insert({100, 50, 20, 10}, obj(0));
    EXPECT_EQ(tree.root().rect, (Rectangle{100, 50, 20, 10}));

    std::vector<Obj> objs{nullptr};
    for (int i = 1; i < 8; ++i) {
        tree.insert({100.0 + 30 * i, 50, 20, 10}, obj(i));
    }
    ASSERT_EQ(tree.root().nodes.size(), 8U);
    for (const auto& c : tree.root().nodes) {
        EXPECT_TRUE(c->isEntry());
    }
    EXPECT_EQ(tree.root().rect, (Rectangle{100, 50, 230, 10}));

    tree.insert({100.0 + 30 * 8, 50, 20, 10}, obj(8));
    const Node& root = tree.root();
    ASSERT_EQ(root.nodes.size(), 2U);
    std::vector<std::size_t> sizes{root.nodes[0]->nodes.size(), root.nodes[1]->nodes.size()};
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 5}));
    for (const auto& g : root.nodes) {
        EXPECT_FALSE(g->isEntry());
        for (const auto& e : g->nodes) {
            EXPECT_TRUE(e->isEntry());
        }
    }
    std::string fault;
    EXPECT_EQ(checkStructure(root, true, fault), 9);
    EXPECT_EQ(fault, "");
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(valuesAt(tree, 110.0 + 30 * i, 55), std::vector<int>{i});
    }
}

TEST(CollisionRectTree, PointsOnEdgesAreFoundButTouchingRectanglesDoNotOverlap) {
    Tree tree;
    Obj a = obj(1);
    tree.insert({10, 10, 20, 20}, a);
    EXPECT_EQ(valuesAt(tree, 30, 30), std::vector<int>{1}) << "the right and bottom edges";
    EXPECT_EQ(valuesAt(tree, 10, 10), std::vector<int>{1});
    EXPECT_TRUE(valuesAt(tree, 30.01, 20).empty());

    EXPECT_TRUE(tree.remove(Rectangle{30, 10, 5, 5}, a).empty()) << "only touches the right edge";
    EXPECT_TRUE(tree.remove(nullptr, a).empty()) << "no rectangle";
    EXPECT_TRUE(tree.remove(Rectangle{10, 10, 20, 20}, obj(1)).empty()) << "another object of equal value";
    EXPECT_EQ(valuesAt(tree, 20, 20), std::vector<int>{1});

    auto removed = tree.remove(Rectangle{29, 29, 5, 5}, a);
    ASSERT_EQ(removed.size(), 1U);
    EXPECT_EQ(removed[0], a);
    // The emptied root keeps its last rectangle: the point is inside it, and nothing is found.
    EXPECT_EQ(tree.root().rect, (Rectangle{10, 10, 20, 20}));
    EXPECT_TRUE(valuesAt(tree, 20, 20).empty());
    EXPECT_TRUE(tree.root().nodes.empty());
}

TEST(CollisionRectTree, AnObjectInsertedTwiceIsFoundTwiceAndRemovedOnce) {
    Tree tree;
    Obj a = obj(7);
    tree.insert({0, 0, 10, 10}, a);
    tree.insert({5, 5, 10, 10}, obj(8));
    tree.insert({0, 0, 10, 10}, a);
    EXPECT_EQ(sorted(valuesAt(tree, 6, 6)), (std::vector<int>{7, 7, 8}));
    EXPECT_EQ(tree.remove(Rectangle{0, 0, 10, 10}, a).size(), 1U);
    EXPECT_EQ(sorted(valuesAt(tree, 6, 6)), (std::vector<int>{7, 8}));
}

TEST(CollisionRectTree, SearchAnswersEntriesOfAListFromTheLastToTheFirst) {
    Tree tree;
    for (int i = 0; i < 5; ++i) {
        tree.insert({0, 0, 10, 10}, obj(i));
    }
    std::vector<Obj> out{obj(99)};
    EXPECT_EQ(&tree.searchPoint(5, 5, out), &out);
    std::vector<int> values;
    for (const auto& o : out) {
        values.push_back(*o);
    }
    EXPECT_EQ(values, (std::vector<int>{99, 4, 3, 2, 1, 0})) << "appended after what the list held";
}

// Entries 0.5 high cut to a zero area: every inner child's cost is NaN, so the last child of the
// root (the first looked at) receives every new entry, wherever it lies. With entries 10 high the
// costs are real numbers and an entry far left and one far right land in different groups.
TEST(CollisionRectTree, ANaNCostNeverDisplacesTheChoiceNorIsDisplaced) {
    for (double height : {0.5, 10.0}) {
        SCOPED_TRACE(height);
        Tree tree;
        for (int i = 0; i < 9; ++i) {
            tree.insert({100.0 * i, 0, 10, height}, obj(i));
        }
        ASSERT_EQ(tree.root().nodes.size(), 2U);
        auto childHolding = [&](int value) -> int {
            for (int c = 0; c < 2; ++c) {
                for (const auto& e : tree.root().nodes[c]->nodes) {
                    if (*e->leaf == value) {
                        return c;
                    }
                }
            }
            return -1;
        };
        tree.insert({-50, 0, 10, height}, obj(100));
        tree.insert({900, 0, 10, height}, obj(101));
        if (height < 1) {
            EXPECT_EQ(childHolding(100), 1);
            EXPECT_EQ(childHolding(101), 1);
        } else {
            EXPECT_NE(childHolding(100), childHolding(101));
            EXPECT_EQ(childHolding(100), childHolding(0));
            EXPECT_EQ(childHolding(101), childHolding(8));
        }
    }
}

// Taking one entry from the group of 4 dissolves it; its 3 entries go back below the root, whose
// only child is then the other group: the root is rebuilt as one node of all 8 entries.
TEST(CollisionRectTree, ARemovalCondensesAndReinsertsTheEntriesLeft) {
    Tree tree;
    std::vector<Obj> objs;
    std::vector<Rectangle> rects;
    for (int i = 0; i < 9; ++i) {
        objs.push_back(obj(i));
        rects.push_back({100.0 * i, 0, 10, 10});
        tree.insert(rects.back(), objs.back());
    }
    const Node& root = tree.root();
    ASSERT_EQ(root.nodes.size(), 2U);
    const int small = root.nodes[0]->nodes.size() == 4 ? 0 : 1;
    const int victim = *root.nodes[small]->nodes[0]->leaf;

    ASSERT_EQ(tree.remove(rects[victim], objs[victim]).size(), 1U);
    ASSERT_EQ(root.nodes.size(), 8U);
    for (const auto& c : root.nodes) {
        EXPECT_TRUE(c->isEntry());
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(valuesAt(tree, 100.0 * i + 5, 5), i == victim ? std::vector<int>{} : std::vector<int>{i});
    }
    std::string fault;
    EXPECT_EQ(checkStructure(root, true, fault), 8);
    EXPECT_EQ(fault, "");
}

// An entry of no width on its group's right edge: the strict overlap test with the group's
// rectangle would not collect it when the group dissolves, and it would leave the tree.
TEST(CollisionRectTree, ADissolvedNodeGivesBackEntriesOfNoWidthOnItsEdge) {
    Tree tree;
    std::vector<Obj> objs;
    std::vector<Rectangle> rects{{0, 0, 10, 10}, {0, 20, 10, 10}, {0, 40, 10, 10}, {10, 60, 0, 10}};
    for (int i = 0; i < 5; ++i) {
        rects.push_back({500, 20.0 * i, 10, 10});
    }
    for (int i = 0; i < 9; ++i) {
        objs.push_back(obj(i));
        tree.insert(rects[i], objs[i]);
    }
    ASSERT_EQ(tree.root().nodes.size(), 2U);
    ASSERT_EQ(valuesAt(tree, 10, 65), std::vector<int>{3});
    ASSERT_EQ(tree.remove(rects[0], objs[0]).size(), 1U);
    EXPECT_EQ(valuesAt(tree, 10, 65), std::vector<int>{3});
    std::string fault;
    EXPECT_EQ(checkStructure(tree.root(), true, fault), 8);
    EXPECT_EQ(fault, "");
}

// A model test: after any mix of inserts and removes, every point search answers the multiset a
// brute-force scan of the stored rectangles gives, and the structure keeps its rules. Sizes from
// below 1 (NaN costs) to wide; duplicates under the same rectangle.
TEST(CollisionRectTree, RandomInsertsAndRemovesMatchABruteForceModel) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
        auto whole = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        Tree tree;
        struct Stored {
            Rectangle rect;
            Obj object;
        };
        std::vector<Stored> model;
        int next = 0;
        const int steps = whole(50, 400);
        for (int step = 0; step < steps; ++step) {
            const int op = whole(0, 9);
            if (op < 6 || model.empty()) {
                Rectangle r{std::round(real(0, 1000)), std::round(real(0, 1000)),
                            whole(0, 4) == 0 ? real(0.2, 1) : std::round(real(1, 120)),
                            whole(0, 4) == 0 ? real(0.2, 1) : std::round(real(1, 120))};
                Stored s{r, obj(next++)};
                if (!model.empty() && whole(0, 9) == 0) {
                    s = model[whole(0, int(model.size()) - 1)];
                }
                tree.insert(s.rect, s.object);
                model.push_back(s);
            } else {
                const int i = whole(0, int(model.size()) - 1);
                auto removed = tree.remove(model[i].rect, model[i].object);
                ASSERT_EQ(removed.size(), 1U) << "step " << step;
                EXPECT_EQ(removed[0], model[i].object);
                model.erase(model.begin() + i);
            }
            std::string fault;
            ASSERT_EQ(checkStructure(tree.root(), true, fault), int(model.size())) << "step " << step;
            ASSERT_EQ(fault, "") << "step " << step;
            for (int probe = 0; probe < 6; ++probe) {
                double x, y;
                if (!model.empty() && probe % 2 == 0) {
                    // On a corner of a stored rectangle, where edges decide.
                    const Rectangle& r = model[whole(0, int(model.size()) - 1)].rect;
                    x = probe == 0 ? r.right() : r.x;
                    y = probe == 0 ? r.bottom() : r.y;
                } else {
                    x = std::round(real(0, 1100));
                    y = std::round(real(0, 1100));
                }
                std::vector<int> expected;
                for (const auto& s : model) {
                    if (x >= s.rect.x && x <= s.rect.right() && y >= s.rect.y && y <= s.rect.bottom()) {
                        expected.push_back(*s.object);
                    }
                }
                ASSERT_EQ(sorted(valuesAt(tree, x, y)), sorted(expected))
                    << "step " << step << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
