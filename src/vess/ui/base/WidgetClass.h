#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/core/ClassRegistry.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"

namespace vess::ui {

// A widget class as a value: what the page holder is given to make a page "by class", what a page
// names as its header, what a history entry remembers. Null, or one class below `Base`; two
// handles are equal when they name the same exact class, so a subclass never passes for its
// parent.
//
// A handle made from a type (`of<T>()`) can make new widgets of it, through the widget factory so
// that the subclass's fields are set before its hooks run. A handle taken from an instance knows
// the instance's exact class, and can make one only once that class has been named by `of<T>()`
// somewhere in the process.
template <class Base> class WidgetClass {
public:
    WidgetClass() = default;
    WidgetClass(std::nullptr_t) {}

    template <class T> [[nodiscard]] static WidgetClass of() {
        static_assert(std::is_base_of_v<Base, T>, "a widget class below the base");
        auto& info = entry(std::type_index(typeid(T)));
        if (!info.make) {
            info.make = [] { return r51core::assets::WaitingForAssetsSprite::create<T>(); };
        }
        return WidgetClass(&info);
    }
    // The exact class of `object`; null for null.
    [[nodiscard]] static WidgetClass ofInstance(const Base* object) {
        if (object == nullptr) {
            return {};
        }
        return WidgetClass(&entry(std::type_index(typeid(*object))));
    }

    explicit operator bool() const { return info_ != nullptr; }
    bool operator==(const WidgetClass& other) const { return info_ == other.info_; }
    bool operator!=(const WidgetClass& other) const { return info_ != other.info_; }

    // True when `object` is exactly of this class.
    [[nodiscard]] bool isClassOf(const Base* object) const {
        return info_ != nullptr && object != nullptr && std::type_index(typeid(*object)) == info_->type;
    }
    [[nodiscard]] bool canMake() const { return info_ != nullptr && static_cast<bool>(info_->make); }
    // A new widget of the class; null for a null handle or a class that cannot be made.
    [[nodiscard]] std::shared_ptr<Base> make() const { return canMake() ? info_->make() : nullptr; }
    // The registered qualified name, else the C++ name; empty for null.
    [[nodiscard]] std::string name() const {
        return info_ ? platform::ClassRegistry::instance().qualifiedNameOf(info_->type) : std::string();
    }

private:
    struct Info {
        std::type_index type;
        std::function<std::shared_ptr<Base>()> make;
    };
    explicit WidgetClass(Info* info) : info_(info) {}
    // One record per class for the life of the process, so handles compare by address.
    static Info& entry(std::type_index type) {
        static std::map<std::type_index, std::unique_ptr<Info>> table;
        auto& slot = table[type];
        if (!slot) {
            slot = std::make_unique<Info>(Info{type, nullptr});
        }
        return *slot;
    }

    Info* info_ = nullptr;
};

} // namespace vess::ui
