#pragma once

namespace r51core::ui {

// Something that lets go of what it holds once, and says whether it has.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
    [[nodiscard]] virtual bool isDisposed() const = 0;
};

} // namespace r51core::ui
