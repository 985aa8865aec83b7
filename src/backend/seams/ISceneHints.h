#pragma once

namespace backend::seams {

// The scene's hint controller as the scene flow and the scene's popups reach it: the idle arrow's
// timer (locked while a popup covers the scene, released when the scene resumes) and the hints of
// a module.
class ISceneHints {
public:
    virtual ~ISceneHints() = default;
    virtual void lockIdleTimer() = 0;
    virtual void releaseIdleTimer() = 0;
    virtual void restartIdleTimer() = 0;
    virtual void initializeIdleTimer() = 0;
    virtual void resetIdleTimer() = 0;
    virtual void disposeIdleTimer() = 0;
    virtual void cleanAllHints() = 0;
};

} // namespace backend::seams
