#pragma once

namespace backend::seams {

// The scene's hint controller, as the scene's popups reach it: the idle arrow's timer is locked
// while a popup covers the scene and released when the scene resumes.
class ISceneHints {
public:
    virtual ~ISceneHints() = default;
    virtual void lockIdleTimer() = 0;
    virtual void releaseIdleTimer() = 0;
};

} // namespace backend::seams
