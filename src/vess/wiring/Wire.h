#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/seams/SeamRegistry.h"

namespace vess::wiring {

// One thing a row puts in and takes back. Either side may be empty.
struct Plug {
    std::function<void()> install;
    std::function<void()> uninstall;
};

// A row of the install table: one wire between the game and a collaborator it keeps for its whole
// life. Its plugs go in in their order and come out in the reverse one, so nothing a later plug
// leans on is gone before it.
struct Wire {
    std::string name;
    std::vector<Plug> plugs;

    void install() const {
        for (const auto& plug : plugs) {
            if (plug.install) {
                plug.install();
            }
        }
    }
    void uninstall() const {
        for (auto plug = plugs.rbegin(); plug != plugs.rend(); ++plug) {
            if (plug->uninstall) {
                plug->uninstall();
            }
        }
    }
};
using Wires = std::vector<Wire>;

// The tables of the root and of its subsystems' wirings, one after the other.
[[nodiscard]] inline Wires joined(std::initializer_list<Wires> tables) {
    Wires all;
    for (const auto& table : tables) {
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}

namespace detail {
template <class Make> decltype(auto) made(Make& make) {
    if constexpr (std::is_pointer_v<Make> && std::is_function_v<std::remove_pointer_t<Make>>) {
        return make;
    } else {
        return make();
    }
}

template <class> struct MemberSetter;
template <class C, class V> struct MemberSetter<void (C::*)(V)> {
    using Class = C;
    using Value = std::decay_t<V>;
};
} // namespace detail

// A value handed to a slot and taken back: `set` is given the value when the row goes in and the
// value's empty form (`{}`: null, no function, no parts) when it comes out, so each slot's undo is
// written here once. A function is handed in as itself; anything else is made by `make` when the
// row goes in, not when the table is built, so what it makes is made in the table's order. `set`
// must name its parameter's type: that type's `{}` is what the undo hands in.
template <class Set, class Make> [[nodiscard]] Plug handIn(Set set, Make make) {
    return {[set, make]() mutable { set(detail::made(make)); }, [set]() mutable { set({}); }};
}

// The setter `Setter` of its class's singleton, as a `set` for `handIn`.
template <auto Setter>
inline const auto onInstance = [](typename detail::MemberSetter<decltype(Setter)>::Value value) {
    using Class = typename detail::MemberSetter<decltype(Setter)>::Class;
    (Class::instance().*Setter)(std::move(value));
};

// A seam of the registry, filled with what `make` makes; taken back, it answers its default again.
template <class Seam, class Make> [[nodiscard]] Plug seam(Make make) {
    return handIn(
        [](std::shared_ptr<Seam> implementation) {
            (void)backend::seams::SeamRegistry::instance().set<Seam>(std::move(implementation));
        },
        std::move(make));
}

// An object that lives for the process, held by a pointer that does not own it.
template <class Seam> [[nodiscard]] std::shared_ptr<Seam> unowned(Seam& object) {
    return std::shared_ptr<Seam>(std::shared_ptr<void>(), &object);
}

} // namespace vess::wiring
