#include "platform/desktop/TapTargets.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Stage.h"

namespace platform::desktop {

namespace {

// What the search needs of either tree, so that both are searched by the same rules.
struct DisplayTree {
    using Object = DisplayObject;
    using Container = DisplayObjectContainer;
    static bool shown(const Object& o) { return o.visible() && o.alpha() > 0; }
    static Object* parent(const Object& o) { return o.parent(); }
};

struct GpuTree {
    using Object = gpu::DisplayObject;
    using Container = gpu::DisplayObjectContainer;
    static bool shown(const Object& o) { return o.hasVisibleArea(); }
    static Object* parent(const Object& o) { return o.parent(); }
};

template <class Tree> class Search {
public:
    using Object = typename Tree::Object;
    using KeysOf = std::function<std::vector<std::string>(const Object&)>;

    Search(const std::vector<std::string>& parts, const KeysOf& keys, const Object& root)
        : parts_(parts), keys_(keys), root_(root) {}

    // The top-most match in `o`'s shown subtree: the last child is drawn on top, and a child over
    // its parent, so children are tried from the last and before their parent.
    const Object* topMost(const Object& o) const {
        if (!Tree::shown(o)) {
            return nullptr;
        }
        if (const auto* c = dynamic_cast<const typename Tree::Container*>(&o)) {
            const auto& children = c->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                if (*it) {
                    if (const Object* hit = topMost(**it)) {
                        return hit;
                    }
                }
            }
        }
        return matches(o) && hasArea(o) ? &o : nullptr;
    }

private:
    bool named(const Object& o, const std::string& part) const {
        if (o.name() == part) {
            return true;
        }
        if (!keys_) {
            return false;
        }
        const auto keys = keys_(o);
        return std::find(keys.begin(), keys.end(), part) != keys.end();
    }
    // The last part names the object; each earlier part an ancestor above the one of the next part.
    bool matches(const Object& o) const {
        if (!named(o, parts_.back())) {
            return false;
        }
        const Object* at = &o;
        for (auto part = parts_.rbegin() + 1; part != parts_.rend(); ++part) {
            do {
                at = Tree::parent(*at);
            } while (at != nullptr && !named(*at, *part));
            if (at == nullptr) {
                return false;
            }
        }
        return true;
    }
    bool hasArea(const Object& o) const {
        const auto b = o.getBounds(&root_);
        return b.width > 0 && b.height > 0;
    }

    const std::vector<std::string>& parts_;
    const KeysOf& keys_;
    const Object& root_;
};

template <class Object> Point centreOf(const Object& o, const Object& root) {
    const auto b = o.getBounds(&root);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

} // namespace

TapTargets::TapTargets(Stage& stage, std::shared_ptr<gpu::Stage> gpuStage, Keys keys, GpuKeys gpuKeys)
    : stage_(stage), gpuStage_(std::move(gpuStage)), keys_(std::move(keys)), gpuKeys_(std::move(gpuKeys)) {}

std::optional<std::vector<std::string>> TapTargets::parts(const std::string& name) {
    if (name.empty() || name.find_first_of(" \t") != std::string::npos) {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    for (std::size_t begin = 0;;) {
        const auto slash = name.find('/', begin);
        parts.push_back(name.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin));
        if (parts.back().empty()) {
            return std::nullopt;
        }
        if (slash == std::string::npos) {
            return parts;
        }
        begin = slash + 1;
    }
}

std::optional<Point> TapTargets::find(const std::string& name) const {
    const auto wanted = parts(name);
    if (!wanted) {
        return std::nullopt;
    }
    // The display list is drawn over the GPU layer, so a match there is the top-most.
    if (const auto* hit = Search<DisplayTree>(*wanted, keys_, stage_).topMost(stage_)) {
        return centreOf<DisplayObject>(*hit, stage_);
    }
    if (gpuStage_) {
        if (const auto* hit = Search<GpuTree>(*wanted, gpuKeys_, *gpuStage_).topMost(*gpuStage_)) {
            return centreOf<gpu::DisplayObject>(*hit, *gpuStage_);
        }
    }
    return std::nullopt;
}

} // namespace platform::desktop
