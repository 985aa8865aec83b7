#pragma once

#include <memory>

namespace r51core::popups {

class Popup;

// Shows and hides popups. The base one does it at once and only announces the start and the end.
// A transition out must end, at once or later, with dispatchRemovalEvent: the queue takes the
// popup out of its layer only then.
class Transition {
public:
    virtual ~Transition() = default;
    virtual void transIn(const std::shared_ptr<Popup>& popup);
    virtual void transOut(const std::shared_ptr<Popup>& popup);
    // Brings a running transition of the popup to its end at once.
    virtual void killTransition(const std::shared_ptr<Popup>&) {}

protected:
    void dispatchAddedEvent(const std::shared_ptr<Popup>& popup);
    void dispatchRemovalEvent(const std::shared_ptr<Popup>& popup);
};

} // namespace r51core::popups
