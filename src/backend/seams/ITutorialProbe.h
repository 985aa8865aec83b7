#pragma once

#include <functional>

namespace backend::seams {

// What the tutorial tells the rest of the game before it acts, and the first intro video it plays
// for a new player.
class ITutorialProbe {
public:
    virtual ~ITutorialProbe() = default;
    [[nodiscard]] virtual bool isFirstTutorialPlayed() const = 0;
    // A tutorial is running now. Until the tutorial is built none ever runs, which is why this one
    // answer has its body here rather than in every probe.
    [[nodiscard]] virtual bool isTutorialPlaying() const { return false; }
    // Plays the new player's first intro video and calls `onStarted` once it has started (also at
    // once when it cannot play or is skipped). Until the tutorial is built there is no video, so
    // the call comes at once, as for a skipped one.
    virtual void playFirstIntroVideo(std::function<void()> onStarted) {
        if (onStarted) {
            onStarted();
        }
    }
};

} // namespace backend::seams
