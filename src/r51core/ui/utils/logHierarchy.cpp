/*
 * Writes display objects as lines of text for two separate trees through one recursive template,
 * `dump`. The structs `Classic` and `Gpu` supply what differs: the object, container and stage
 * types, the indent mark and the property lookup. `dump` builds the line of one object, puts the
 * text of its ancestors before it and that of its children after it. Both public functions only
 * choose the tree.
 */
#include "r51core/ui/utils/logHierarchy.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <typeindex>

#include "platform/core/ClassRegistry.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Stage.h"

namespace r51core::ui {

std::string numberText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // The bound keeps the cast well inside the range of long long; 3.0 gives "3" and -0.0 gives
    // "0", while 1e15 and above go on to to_chars.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[64];
    // Without a precision to_chars writes the fewest digits that read back as the same double, so
    // 0.1 stays "0.1". It adds no terminating null, hence the string is built from the two
    // pointers.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

namespace {

// Keeps what follows the last "::", so "a::b::Sprite" gives "Sprite"; a name without a namespace
// is returned whole.
std::string bareClassName(std::type_index type) {
    std::string qualified = platform::ClassRegistry::instance().qualifiedNameOf(type);
    auto pos = qualified.rfind("::");
    return pos == std::string::npos ? qualified : qualified.substr(pos + 2);
}

std::string flag(bool v) {
    return v ? "true" : "false";
}

// The properties both trees' objects have, under the same names.
template <class O> std::optional<std::string> sharedProperty(const O& o, const std::string& name) {
    if (name == "x")
        return numberText(o.x());
    if (name == "y")
        return numberText(o.y());
    if (name == "width")
        return numberText(o.width());
    if (name == "height")
        return numberText(o.height());
    if (name == "scaleX")
        return numberText(o.scaleX());
    if (name == "scaleY")
        return numberText(o.scaleY());
    if (name == "rotation")
        return numberText(o.rotation());
    if (name == "alpha")
        return numberText(o.alpha());
    if (name == "visible")
        return flag(o.visible());
    if (name == "name")
        return o.name();
    // No value means the name is unknown here, and the caller goes on to its own names. An empty
    // object name is still a value, so asking for "name" then prints " | name:" with nothing after
    // it.
    return std::nullopt;
}

// What differs between the two trees.
struct Classic {
    using Object = platform::DisplayObject;
    using Container = platform::DisplayObjectContainer;
    using Stage = platform::Stage;
    static constexpr const char* ROOT_INDENT = "--";
    static std::optional<std::string> property(const Object& o, const std::string& name) {
        if (auto shared = sharedProperty(o, name))
            return shared;
        // A name that belongs to a more derived type counts only when the object is of that type:
        // "numChildren" on a leaf falls through to nullopt and is left off the line.
        if (const auto* c = dynamic_cast<const Container*>(&o)) {
            if (name == "numChildren")
                return std::to_string(c->numChildren());
            if (name == "mouseChildren")
                return flag(c->mouseChildren());
        }
        if (const auto* i = dynamic_cast<const platform::InteractiveObject*>(&o)) {
            if (name == "mouseEnabled")
                return flag(i->mouseEnabled());
        }
        return std::nullopt;
    }
};

struct Gpu {
    using Object = platform::gpu::DisplayObject;
    using Container = platform::gpu::DisplayObjectContainer;
    using Stage = platform::gpu::Stage;
    static constexpr const char* ROOT_INDENT = "> ";
    static std::optional<std::string> property(const Object& o, const std::string& name) {
        if (auto shared = sharedProperty(o, name))
            return shared;
        // Read from the base object, so it needs no cast, unlike the child count below.
        if (name == "touchable")
            return flag(o.touchable());
        if (const auto* c = dynamic_cast<const Container*>(&o)) {
            if (name == "numChildren")
                return std::to_string(c->numChildren());
        }
        return std::nullopt;
    }
};

// Level 0 marks the object the caller asked about, and its depth is then counted from the tree.
// Any other level is taken as the indent itself, and such an object lists its children only when
// `logChildrenRecursive` is set too.
template <class Tree>
std::string dump(const typename Tree::Object& obj, const std::vector<std::string>& props, int tabLevel,
                 bool logParents, bool logChildren, bool logChildrenRecursive, bool ignoreInvisible) {
    // Returning here also drops everything below a hidden object, since its children are never
    // visited.
    if (!obj.visible()) {
        return "";
    }
    const bool root = tabLevel == 0;
    int level = tabLevel;
    if (root) {
        level = 0;
        // Counting starts at the grandparent, so an object directly on the stage has level 0. For
        // stage > A > B > C, C counts A and the stage and gets level 2.
        for (auto* p = obj.parent() ? obj.parent()->parent() : nullptr; p != nullptr; p = p->parent()) {
            ++level;
        }
    }
    std::string line;
    for (int i = 0; i < level; ++i) {
        // The longer mark shows which line was asked for: in the example above C begins with
        // "----" in the classic tree, B with "- " and A with nothing.
        line += root ? Tree::ROOT_INDENT : "- ";
    }
    // typeid on a reference to a polymorphic object gives its actual class, not the base type of
    // the parameter.
    line += bareClassName(std::type_index(typeid(obj)));
    if (!obj.name().empty()) {
        line += " | " + obj.name();
    }
    for (const auto& prop : props) {
        if (prop == "absX" || prop == "absY") {
            const bool isX = prop == "absX";
            double value = isX ? obj.x() : obj.y();
            // Without a parent the local position is all there is.
            if (const auto* parent = obj.parent()) {
                // An object's x and y are in its parent's space, so the parent makes the
                // conversion, not the object.
                auto global =
                    parent->localToGlobal(isX ? platform::Point(obj.x(), 0) : platform::Point(0, obj.y()));
                value = isX ? global.x : global.y;
            }
            line += " | " + prop + ":" + numberText(value);
        } else if (!prop.empty()) {
            // A name the tree does not know yields no value and adds nothing, not even a
            // separator.
            if (auto text = Tree::property(obj, prop)) {
                line += " | " + prop + ":" + *text;
            }
        }
    }
    std::string out = line;
    const auto* parent = obj.parent();
    // The climb ends below the stage, or at the top of a tree that has none. The ancestors' calls
    // pass false for both child flags, so only the direct line upward is written and no siblings
    // appear.
    if (logParents && parent != nullptr && dynamic_cast<const typename Tree::Stage*>(parent) == nullptr) {
        out = dump<Tree>(*parent, props, level - 1, true, false, false, ignoreInvisible) + "\n" + line;
    }
    // With `logChildren` alone the root lists its direct children and passes them false, which
    // ends it there; with both flags set the whole subtree follows. The root's level is never
    // negative, so its children start at 1 or more and are not taken for a root again.
    if ((root && logChildren) || (logChildren && logChildrenRecursive)) {
        if (const auto* container = dynamic_cast<const typename Tree::Container*>(&obj)) {
            for (int i = 0; i < container->numChildren(); ++i) {
                auto text =
                    dump<Tree>(*container->getChildAt(i), props, level + 1, false,
                               logChildren && logChildrenRecursive, logChildrenRecursive, ignoreInvisible);
                // A hidden child returns an empty text; without this test it would leave a blank
                // line.
                if (!text.empty()) {
                    out += "\n" + text;
                }
            }
        }
    }
    return out;
}

} // namespace

std::string logHierarchy(const platform::DisplayObject& obj, const std::vector<std::string>& props,
                         int tabLevel, bool logParents, bool logChildren, bool logChildrenRecursive,
                         bool ignoreInvisible) {
    return dump<Classic>(obj, props, tabLevel, logParents, logChildren, logChildrenRecursive,
                         ignoreInvisible);
}

// "touchable" is known only in this tree, "mouseEnabled" and "mouseChildren" only in the other.
std::string logHierarchyGpu(const platform::gpu::DisplayObject& obj, const std::vector<std::string>& props,
                            int tabLevel, bool logParents, bool logChildren, bool logChildrenRecursive,
                            bool ignoreInvisible) {
    return dump<Gpu>(obj, props, tabLevel, logParents, logChildren, logChildrenRecursive, ignoreInvisible);
}

} // namespace r51core::ui
