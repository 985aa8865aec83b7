#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace vess::screens {

// One record of a world screen's callback list: the function and its priority. `answers` says
// whether the function gives an answer (a method of `bool` result, or a callable): one that
// answers nothing ends a run of shown callbacks, as false does.
struct CBF {
    platform::ListenerKey identity;
    std::function<bool()> cbf;
    unsigned priority = 0;
    bool answers = false;
    std::weak_ptr<const void> alive; // owners held by shared pointer: gone means skipped
    bool ownerTracked = false;
    bool removed = false;
};

// A list of callbacks sorted by ascending priority (a stable sort: equal priorities keep their
// order of registration). A function is in the list at most once, by identity: its owner and
// method, or the handle returned for a callable. A callback may remove itself, or any other,
// while the list runs; a removed one is not called again in that run.
//
// An owner that derives from enable_shared_from_this is held weakly and skipped once gone; any
// other owner must remove its callbacks before it goes.
class CBFList {
public:
    template <class T, class R>
    requires std::same_as<R, void> || std::same_as<R, bool>
    void append(T* owner, R (T::*method)(), unsigned priority = 0) {
        auto key = platform::ListenerKey::of(owner, method);
        if (find(key) != records_.end()) {
            return;
        }
        auto record = std::make_shared<CBF>();
        record->identity = key;
        record->priority = priority;
        if constexpr (std::same_as<R, bool>) {
            record->answers = true;
            record->cbf = [owner, method] { return (owner->*method)(); };
        } else {
            record->cbf = [owner, method] {
                (owner->*method)();
                return false;
            };
        }
        if constexpr (requires { owner->weak_from_this(); }) {
            record->alive = std::static_pointer_cast<const void>(owner->weak_from_this().lock());
            record->ownerTracked = !record->alive.expired();
        }
        insert(std::move(record));
    }

    // A callable answering true to let lower shown callbacks run; its identity is the handle.
    [[nodiscard]] std::uint64_t append(std::function<bool()> fn, unsigned priority = 0) {
        auto record = std::make_shared<CBF>();
        record->identity.handleId = ++lastHandle_;
        record->cbf = std::move(fn);
        record->priority = priority;
        record->answers = true;
        insert(std::move(record));
        return lastHandle_;
    }

    template <class T, class R> void remove(const T* owner, R (T::*method)()) {
        erase(find(platform::ListenerKey::of(owner, method)));
    }
    void remove(std::uint64_t handle) {
        platform::ListenerKey key;
        key.handleId = handle;
        erase(find(key));
    }

    // From the lowest priority up; answers are ignored.
    void runAscending() {
        auto snapshot = records_;
        for (const auto& r : snapshot) {
            if (callable(*r)) {
                r->cbf();
            }
        }
    }
    // From the highest priority down, while each answers true.
    void runShown() {
        auto snapshot = records_;
        for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
            if (callable(**it) && !(*it)->cbf()) {
                return;
            }
        }
    }

    [[nodiscard]] std::size_t size() const { return records_.size(); }
    [[nodiscard]] const std::vector<std::shared_ptr<CBF>>& records() const { return records_; }

private:
    using Records = std::vector<std::shared_ptr<CBF>>;
    Records::iterator find(const platform::ListenerKey& key) {
        return std::find_if(records_.begin(), records_.end(),
                            [&](const auto& r) { return r->identity == key; });
    }
    void erase(Records::iterator it) {
        if (it != records_.end()) {
            (*it)->removed = true;
            records_.erase(it);
        }
    }
    void insert(std::shared_ptr<CBF> record) {
        records_.push_back(std::move(record));
        std::stable_sort(records_.begin(), records_.end(),
                         [](const auto& a, const auto& b) { return a->priority < b->priority; });
    }
    static bool callable(const CBF& r) { return !r.removed && (!r.ownerTracked || !r.alive.expired()); }

    Records records_;
    std::uint64_t lastHandle_ = 0;
};

} // namespace vess::screens
