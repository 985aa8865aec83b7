#pragma once

namespace r51core {

// How the start-up glue (Preloader) drives the application object through one start: it begins the
// start, reads the progress once a frame, and ends the start once the progress reads 100.
class IR51App {
public:
    virtual ~IR51App() = default;
    virtual void initializeApp() = 0;
    virtual void startup() = 0;
    // 0 to 100. Every read advances the smoothing, so the glue reads it exactly once a frame.
    [[nodiscard]] virtual int startupProgressPercentComplete() = 0;
};

} // namespace r51core
