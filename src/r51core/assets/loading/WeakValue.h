#pragma once

#include <cstdint>
#include <memory>

#include "r51core/assets/loading/AssetContent.h"

namespace r51core::assets {

// Holds one content strongly, or only weakly once its strong period has run out. A weak hold does
// not keep the content alive: it stays reachable only while another owner holds it.
class WeakValue {
public:
    WeakValue() = default;
    ~WeakValue();
    WeakValue(const WeakValue&) = delete;
    WeakValue& operator=(const WeakValue&) = delete;

    void set(const AssetContent& value, bool useWeak, double delayMs);
    void makeStrongTemporarily(double seconds = 300);
    [[nodiscard]] AssetContent get() const;
    [[nodiscard]] bool isStrong() const { return static_cast<bool>(strong_.value); }

    bool useWeak = false;

private:
    void cancelTimer();
    AssetContent strong_;
    AssetContent::Kind kind_ = AssetContent::Kind::None;
    std::weak_ptr<void> weak_;
    std::uint64_t timer_ = 0;
};

} // namespace r51core::assets
