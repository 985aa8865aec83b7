#pragma once

namespace backend::seams {

// The start-up splash, as the system popups reach it.
class ISplash {
public:
    virtual ~ISplash() = default;
    // Takes the splash down at once, on an error path: it arms none of the hooks of a normal hide.
    virtual void forceHide() = 0;
};

} // namespace backend::seams
