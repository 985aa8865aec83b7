#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "r51core/gameloop/ITickProvider.h"
#include "r51core/gameloop/ITickerManager.h"

namespace r51core::gameloop {

// What the update and render managers share: tickers of kind T in the order they were added, each
// at most once, held weakly (a ticker that is gone is skipped and dropped).
//
// A ticker added during a pass is called from the next pass on; one removed during a pass is not
// called again in it. Neither disturbs the other tickers of the pass.
template <class T> class TickerManagerBase : public ITickerManager {
public:
    TickerManagerBase(ITickProvider* owner, std::int32_t priority) : owner_(owner), priority_(priority) {}

    [[nodiscard]] bool canManage(const ITickedObject& object) const override {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
    void add(const std::shared_ptr<ITickedObject>& object) override {
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (!typed || indexOf(typed.get()) >= 0) {
            return;
        }
        tickers_.push_back({typed.get(), typed});
    }
    void remove(const std::shared_ptr<ITickedObject>& object) override {
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (!typed) {
            return;
        }
        auto i = indexOf(typed.get());
        if (i >= 0) {
            tickers_.erase(tickers_.begin() + i);
        }
    }
    void update(std::int32_t now, double dt) override {
        if (!enabled_) {
            return;
        }
        const auto pass = tickers_;
        for (const auto& entry : pass) {
            if (indexOf(entry.raw) < 0) {
                continue; // removed during this pass
            }
            auto ticker = entry.weak.lock();
            if (!ticker) {
                remove(entry.raw);
                continue;
            }
            tick(*ticker, now, dt);
        }
    }
    [[nodiscard]] bool enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    [[nodiscard]] std::int32_t priority() const override { return priority_; }
    [[nodiscard]] ITickProvider* owner() const { return owner_; }
    [[nodiscard]] std::size_t tickerCount() const { return tickers_.size(); }

protected:
    virtual void tick(T& ticker, std::int32_t now, double dt) = 0;

private:
    struct Entry {
        const T* raw; // identity only
        std::weak_ptr<T> weak;
    };
    [[nodiscard]] long indexOf(const T* raw) const {
        for (std::size_t i = 0; i < tickers_.size(); ++i) {
            if (tickers_[i].raw == raw) {
                return static_cast<long>(i);
            }
        }
        return -1;
    }
    void remove(const T* raw) {
        auto i = indexOf(raw);
        if (i >= 0) {
            tickers_.erase(tickers_.begin() + i);
        }
    }

    ITickProvider* owner_; // the provider that made this manager and owns it
    std::int32_t priority_;
    bool enabled_ = true;
    std::vector<Entry> tickers_;
};

} // namespace r51core::gameloop
