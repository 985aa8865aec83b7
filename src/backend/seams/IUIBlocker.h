#pragma once

namespace backend::seams {

// The UI shell's counted full-screen input blocker: each true takes one count, each false gives one
// back, and input is blocked while the count is above 0.
class IUIBlocker {
public:
    virtual ~IUIBlocker() = default;
    virtual void enableUIBlocker(bool on) = 0;
};

} // namespace backend::seams
