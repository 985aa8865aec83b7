#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace platform {
class Event;
}

namespace vess::ui::popups {

class VessPopup;

// A callback that either takes its argument or takes nothing; the slot knows which, so the caller
// passes the argument only to a callback that asked for it, and calls every callback once.
template <class Arg> class OptionalArgCallback {
public:
    OptionalArgCallback() = default;
    OptionalArgCallback(std::nullptr_t) {} // NOLINT: a slot is cleared by assigning null
    template <class F>
    requires std::invocable<F&, Arg> OptionalArgCallback(F f)
        : withArg_(std::move(f)) {} // NOLINT: assigned from lambdas
    template <class F>
    requires(std::invocable<F&> && !std::invocable<F&, Arg>) OptionalArgCallback(F f)
        : plain_(std::move(f)) {} // NOLINT: assigned from lambdas

    [[nodiscard]] explicit operator bool() const { return withArg_ || plain_; }
    [[nodiscard]] bool takesArgument() const { return static_cast<bool>(withArg_); }

    void operator()(Arg arg) const {
        if (withArg_) {
            withArg_(std::forward<Arg>(arg));
        } else if (plain_) {
            plain_();
        }
    }

private:
    std::function<void(Arg)> withArg_;
    std::function<void()> plain_;
};

// An owner's callback about its popup.
using PopupCallback = OptionalArgCallback<const std::shared_ptr<VessPopup>&>;
// A click handler that may want the click event.
using ClickCallback = OptionalArgCallback<platform::Event&>;

} // namespace vess::ui::popups
