#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace vess::ui::popups {

class VessPopup;

// An owner's callback that either takes the popup or takes nothing; the slot knows which, so the
// caller passes the popup only to a callback that asked for it and calls every callback once.
class PopupCallback {
public:
    using PopupPtr = std::shared_ptr<VessPopup>;

    PopupCallback() = default;
    PopupCallback(std::nullptr_t) {} // NOLINT: a slot is cleared by assigning null
    template <class F>
    requires std::invocable<F&, const PopupPtr&> PopupCallback(F f)
        : withPopup_(std::move(f)) {} // NOLINT: assigned from lambdas
    template <class F>
    requires(std::invocable<F&> && !std::invocable<F&, const PopupPtr&>) PopupCallback(F f)
        : plain_(std::move(f)) {} // NOLINT: assigned from lambdas

    [[nodiscard]] explicit operator bool() const { return withPopup_ || plain_; }
    [[nodiscard]] bool takesPopup() const { return static_cast<bool>(withPopup_); }

    void operator()(const PopupPtr& popup) const {
        if (withPopup_) {
            withPopup_(popup);
        } else if (plain_) {
            plain_();
        }
    }

private:
    std::function<void(const PopupPtr&)> withPopup_;
    std::function<void()> plain_;
};

} // namespace vess::ui::popups
