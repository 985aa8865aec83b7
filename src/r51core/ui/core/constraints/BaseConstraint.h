#pragma once

namespace r51core::ui {

class UIComponent;

// A rule bound to one component; a concrete constraint applies itself in forceUpdate. It refers to
// its component without owning it: the component owns its constraints and unbinds them when it goes.
class BaseConstraint {
public:
    virtual ~BaseConstraint() = default;

    virtual void activate(UIComponent* comp) {
        targetComp_ = comp;
        active_ = true;
    }
    virtual void deactivate() {
        targetComp_ = nullptr;
        active_ = false;
    }
    virtual void forceUpdate() {}
    virtual void dispose() { deactivate(); }

    [[nodiscard]] UIComponent* targetComp() const { return targetComp_; }
    [[nodiscard]] bool active() const { return active_; }

private:
    UIComponent* targetComp_ = nullptr;
    bool active_ = false;
};

} // namespace r51core::ui
