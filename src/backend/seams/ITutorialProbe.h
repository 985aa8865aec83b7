#pragma once

#include <string>

namespace backend::seams {

// What the tutorial tells the rest of the game before it acts.
class ITutorialProbe {
public:
    virtual ~ITutorialProbe() = default;
    [[nodiscard]] virtual bool isFirstTutorialPlayed() const = 0;
    // A tutorial is running now. Until the tutorial is built none ever runs, which is why this one
    // answer has its body here rather than in every probe.
    [[nodiscard]] virtual bool isTutorialPlaying() const { return false; }
    // A plain event of `type` on the tutorial's bus, where its steps wait for the game's moves.
    // Sent only while a tutorial plays, so until the tutorial is built nobody is there to hear it.
    virtual void dispatchTutorialEvent(const std::string& type) { static_cast<void>(type); }
};

} // namespace backend::seams
