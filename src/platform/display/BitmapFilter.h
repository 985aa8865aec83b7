#pragma once

#include <memory>
#include <string>

namespace platform {

// A display filter as plain data. The display list only stores and hands them out (a change of an
// object's filter list counts as a change of its rendering); the renderer applies them.
class BitmapFilter {
public:
    virtual ~BitmapFilter() = default;
    // "glow", "blur", "dropShadow", "colorMatrix": what the renderer switches on.
    [[nodiscard]] virtual std::string kind() const = 0;
    [[nodiscard]] virtual std::shared_ptr<BitmapFilter> clone() const = 0;
};

template <class Derived> class BitmapFilterBase : public BitmapFilter {
public:
    [[nodiscard]] std::shared_ptr<BitmapFilter> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace platform
