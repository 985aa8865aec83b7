#pragma once

namespace vess::ui {

// A tab of a tab container: at most one of a container's tabs is active.
class IUITab {
public:
    virtual ~IUITab() = default;
    [[nodiscard]] virtual bool active() const = 0;
    virtual void setActive(bool value) = 0;
};

} // namespace vess::ui
