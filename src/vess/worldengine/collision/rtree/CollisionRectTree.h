#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "platform/display/Rectangle.h"
#include "vess/worldengine/collision/rtree/CollisionRectUtils.h"
#include "vess/worldengine/collision/rtree/CollisionRectTreeNode.h"

namespace vess::worldengine::collision {

// An R-tree over axis-aligned rectangles: objects stored under rectangles, found by the point.
// A node holds at most 8 children and splits at the ninth (seeds along the axis of widest
// separation, the rest by a squarified-ratio cost with a forced fill of 4); a removal dissolves a
// node left with fewer than 4 children and puts its entries back. Every scan of a children list
// runs from the last child to the first, and ties go by that order: which node receives an entry,
// and the order in which a search answers, follow from it.
//
// `T` is what is stored: a pointer-like type (a shared_ptr holds its object for as long as it is in
// the tree), compared by `==` for a removal; a stored object is never null. The root is created
// with the tree and never replaced; the tree grows in height by giving it new children.
template <class T> class CollisionRectTree {
public:
    using Node = CollisionRectTreeNode<T>;
    using NodePtr = typename Node::Ptr;
    using NodeList = std::vector<NodePtr>;
    using Rect = platform::Rectangle;
    using Utils = CollisionRectUtils;

    static constexpr std::size_t MAX_NODE_ENTRIES = 8;
    static constexpr std::size_t MIN_NODE_ENTRIES = 4;

    CollisionRectTree() : root_(std::make_unique<Node>(Rect{})) {}
    CollisionRectTree(const CollisionRectTree&) = delete;
    CollisionRectTree& operator=(const CollisionRectTree&) = delete;

    // Stores `obj` (never null) under a copy of `rect`.
    void insert(const Rect& rect, T obj) {
        insertSubtree(std::make_unique<Node>(rect, std::move(obj)), *root_);
    }

    // Takes out the first entry of `obj` found through the nodes whose rectangles overlap `rect`
    // (strictly: a rectangle that only touches the entry's does not find it) and answers it; an
    // empty list when nothing was found or no rectangle was given.
    std::vector<T> remove(const Rect* rect, const T& obj) {
        if (rect == nullptr || !Utils::overlapRectangle(*rect, root_->rect)) {
            return {};
        }
        return removeSubtree(*rect, obj, *root_);
    }
    std::vector<T> remove(const Rect& rect, const T& obj) { return remove(&rect, obj); }

    // Appends the objects of every entry whose rectangle holds the point, edges included, and
    // answers the list. Depth first; within one list the entries from the last to the first.
    std::vector<T>& searchPoint(double x, double y, std::vector<T>& returnArray) const {
        if (!Utils::containsPoint(root_->rect, x, y)) {
            return returnArray;
        }
        stack_.clear();
        stack_.push_back(&root_->nodes);
        while (!stack_.empty()) {
            const NodeList* list = stack_.back();
            stack_.pop_back();
            for (std::size_t i = list->size(); i-- > 0;) {
                const Node& child = *(*list)[i];
                if (!Utils::containsPoint(child.rect, x, y)) {
                    continue;
                }
                if (child.isEntry()) {
                    returnArray.push_back(child.leaf);
                } else {
                    stack_.push_back(&child.nodes);
                }
            }
        }
        return returnArray;
    }

    // For checks of the structure: the root (an inner node with the empty rectangle at first).
    [[nodiscard]] const Node& root() const { return *root_; }

private:
    // What an insertion hands up the path: the item itself, an inner node, the two groups of a
    // split, or just the rectangle the parent must grow to cover.
    struct SplitPair {
        NodePtr first, second;
    };
    using Carry = std::variant<NodePtr, SplitPair, Rect>;

    static void appendGrowing(Node& node, NodePtr child) {
        Utils::expandRectangle(node.rect, child->rect);
        node.nodes.push_back(std::move(child));
    }

    static NodePtr takeAt(NodeList& list, std::size_t i) {
        NodePtr n = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return n;
    }

    static void eraseChild(Node& parent, const Node* child) {
        for (std::size_t i = parent.nodes.size(); i-- > 0;) {
            if (parent.nodes[i].get() == child) {
                parent.nodes.erase(parent.nodes.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void insertSubtree(NodePtr item, Node& top) {
        if (top.nodes.empty()) {
            top.rect = item->rect;
            top.nodes.push_back(std::move(item));
            return;
        }
        std::vector<Node*> path = chooseLeafSubtree(item->rect, top);
        Carry carry = std::move(item);
        const Node* splitBelow = nullptr;
        while (!path.empty()) {
            Node& node = *path.back();
            path.pop_back();
            if (splitBelow != nullptr) {
                // The emptied node gives way to its two groups.
                eraseChild(node, splitBelow);
                splitBelow = nullptr;
            }
            if (auto* rect = std::get_if<Rect>(&carry)) {
                Utils::expandRectangle(node.rect, *rect);
                carry = node.rect;
                continue;
            }
            if (auto* single = std::get_if<NodePtr>(&carry)) {
                appendGrowing(node, std::move(*single));
            } else {
                auto& pair = std::get<SplitPair>(carry);
                appendGrowing(node, std::move(pair.first));
                appendGrowing(node, std::move(pair.second));
            }
            if (node.nodes.size() <= MAX_NODE_ENTRIES) {
                carry = node.rect;
                continue;
            }
            SplitPair groups = linearSplit(node.nodes);
            if (path.empty()) {
                // The top keeps its identity: it ends with the two groups as its children.
                node.nodes.push_back(std::move(groups.first));
                path.push_back(&node);
                carry = std::move(groups.second);
            } else {
                splitBelow = &node;
                carry = std::move(groups);
            }
        }
    }

    std::vector<Node*> chooseLeafSubtree(const Rect& rect, Node& top) const {
        std::vector<Node*> path{&top};
        Node* current = &top;
        for (;;) {
            Node* choice = nullptr;
            double choiceCost = 0;
            bool entryMet = false;
            for (std::size_t i = current->nodes.size(); i-- > 0;) {
                Node& c = *current->nodes[i];
                if (c.isEntry()) {
                    entryMet = true;
                    break;
                }
                const double count = double(c.nodes.size());
                const double before = Utils::squarifiedRatio(c.rect.width, c.rect.height, count + 1);
                const double w = std::max(c.rect.right(), rect.right()) - std::min(c.rect.x, rect.x);
                const double h = std::max(c.rect.bottom(), rect.bottom()) - std::min(c.rect.y, rect.y);
                const double after = Utils::squarifiedRatio(w, h, count + 2);
                const double cost = std::fabs(after - before);
                // Strictly smaller only: a NaN cost never takes the choice, nor loses it.
                if (choice == nullptr || cost < choiceCost) {
                    choice = &c;
                    choiceCost = cost;
                }
            }
            if (entryMet || choice == nullptr) {
                return path;
            }
            path.push_back(choice);
            current = choice;
        }
    }

    // Empties `nodes` into two groups of at least 4 each (from 9: 4 and 5).
    SplitPair linearSplit(NodeList& nodes) const {
        SplitPair groups = pickLinear(nodes);
        while (!nodes.empty()) {
            pickNext(nodes, *groups.first, *groups.second);
        }
        return groups;
    }

    // Takes the two seeds out of the list; answers (the low seed's group, the high seed's group).
    static SplitPair pickLinear(NodeList& nodes) {
        const std::size_t n = nodes.size();
        std::size_t hx = 0, lx = n - 1, hy = 0, ly = n - 1;
        for (std::size_t i = n - 1; i-- > 0;) {
            const Rect& e = nodes[i]->rect;
            if (e.x > nodes[hx]->rect.x) {
                hx = i;
            } else if (e.right() < nodes[lx]->rect.right()) {
                lx = i;
            }
            if (e.y > nodes[hy]->rect.y) {
                hy = i;
            } else if (e.bottom() < nodes[ly]->rect.bottom()) {
                ly = i;
            }
        }
        const double dx = std::fabs(nodes[lx]->rect.right() - nodes[hx]->rect.x);
        const double dy = std::fabs(nodes[ly]->rect.bottom() - nodes[hy]->rect.y);
        const std::size_t low = dx > dy ? lx : ly;
        const std::size_t high = dx > dy ? hx : hy;
        NodePtr lowSeed, highSeed;
        if (low > high) {
            lowSeed = takeAt(nodes, low);
            highSeed = takeAt(nodes, high);
        } else {
            // With equal indices the low seed is the element that followed the high one.
            highSeed = takeAt(nodes, high);
            lowSeed = takeAt(nodes, low);
        }
        return {group(std::move(lowSeed)), group(std::move(highSeed))};
    }

    static NodePtr group(NodePtr seed) {
        auto g = std::make_unique<Node>(seed->rect);
        g->nodes.push_back(std::move(seed));
        return g;
    }

    // Moves one element of the list into a or b.
    static void pickNext(NodeList& nodes, Node& a, Node& b) {
        const double ra = Utils::squarifiedRatio(a.rect.width, a.rect.height, double(a.nodes.size()) + 1);
        const double rb = Utils::squarifiedRatio(b.rect.width, b.rect.height, double(b.nodes.size()) + 1);
        auto growth = [](const Node& g, const Rect& e, double ratio) {
            const double w = std::max(g.rect.right(), e.right()) - std::min(g.rect.x, e.x);
            const double h = std::max(g.rect.bottom(), e.bottom()) - std::min(g.rect.y, e.y);
            return std::fabs(Utils::squarifiedRatio(w, h, double(g.nodes.size()) + 2) - ratio);
        };
        std::size_t candidate = nodes.size();
        double candidateDiff = 0;
        Node* preferred = &a;
        for (std::size_t i = nodes.size(); i-- > 0;) {
            const Rect& e = nodes[i]->rect;
            const double ga = growth(a, e, ra);
            const double gb = growth(b, e, rb);
            const double diff = std::fabs(gb - ga);
            // A candidate whose difference is 0 or NaN gives way to the next element looked at.
            if (candidate == nodes.size() || candidateDiff == 0 || std::isnan(candidateDiff) ||
                diff < candidateDiff) {
                candidate = i;
                candidateDiff = diff;
                preferred = gb < ga ? &b : &a;
            }
        }
        NodePtr e = takeAt(nodes, candidate);
        const std::size_t left = nodes.size();
        Node* to = preferred;
        if (a.nodes.size() + left + 1 <= MIN_NODE_ENTRIES) {
            to = &a;
        } else if (b.nodes.size() + left + 1 <= MIN_NODE_ENTRIES) {
            to = &b;
        }
        appendGrowing(*to, std::move(e));
    }

    // Moves every entry below `node` into `out`, in the order of the search walk (the lists pushed
    // last first, each from its last element). Every entry is taken, also one of no width or
    // height on the node's edge that the strict overlap test would miss: those would otherwise
    // leave the tree with their dissolved node.
    void collectEntries(Node& node, std::vector<NodePtr>& out) const {
        std::vector<NodeList*> stack{&node.nodes};
        while (!stack.empty()) {
            NodeList* list = stack.back();
            stack.pop_back();
            for (std::size_t i = list->size(); i-- > 0;) {
                NodePtr& child = (*list)[i];
                if (!child) {
                    continue;
                }
                if (child->isEntry()) {
                    out.push_back(std::move(child));
                } else {
                    stack.push_back(&child->nodes);
                }
            }
        }
    }

    std::vector<T> removeSubtree(const Rect& rect, const T& obj, Node& top) {
        // The depth-first search keeps its way down as (node, next index to look at) frames.
        struct Frame {
            Node* node;
            std::size_t next;
        };
        std::vector<Frame> frames{{&top, top.nodes.size()}};
        std::size_t foundAt = 0;
        bool found = false;
        while (!frames.empty() && !found) {
            Frame& f = frames.back();
            if (f.next == 0) {
                frames.pop_back();
                continue;
            }
            const std::size_t i = --f.next;
            Node& child = *f.node->nodes[i];
            if (!Utils::overlapRectangle(rect, child.rect)) {
                continue;
            }
            if (child.isEntry()) {
                if (child.leaf == obj) {
                    found = true;
                    foundAt = i;
                }
            } else {
                frames.push_back({&child, child.nodes.size()});
            }
        }
        if (!found) {
            return {};
        }
        std::vector<Node*> path;
        path.reserve(frames.size());
        for (const Frame& f : frames) {
            path.push_back(f.node);
        }
        Node* p = path.back();
        std::vector<T> removed{std::move(takeAt(p->nodes, foundAt)->leaf)};
        Utils::makeMBR(p->nodes, p->rect);

        // `last` is the last node handled; its ancestors get their rectangles again at the end.
        std::size_t last = path.size() - 1;
        if (p != &top && p->nodes.size() < MIN_NODE_ENTRIES) {
            std::vector<NodePtr> collected;
            collectEntries(*p, collected);
            std::size_t u = path.size() - 1;
            for (;;) {
                Node& q = *path[u - 1];
                eraseChild(q, path[u]);
                Utils::makeMBR(q.nodes, q.rect);
                for (auto& entry : collected) {
                    insertSubtree(std::move(entry), q);
                }
                collected.clear();
                last = u - 1;
                if (&q == &top) {
                    if (q.nodes.size() == 1 && !q.nodes.front()->isEntry()) {
                        // A root over a single inner node becomes a node of entries again.
                        collectEntries(q, collected);
                        q.nodes.clear();
                        for (auto& entry : collected) {
                            insertSubtree(std::move(entry), q);
                        }
                    }
                    break;
                }
                if (q.nodes.size() >= MIN_NODE_ENTRIES) {
                    break;
                }
                collectEntries(q, collected);
                q.nodes.clear();
                u -= 1;
            }
        }
        for (std::size_t i = last; i-- > 0;) {
            Utils::makeMBR(path[i]->nodes, path[i]->rect);
        }
        return removed;
    }

    NodePtr root_;
    // The search's stack of children lists, kept so that a search allocates only when it grows.
    mutable std::vector<const NodeList*> stack_;
};

} // namespace vess::worldengine::collision
