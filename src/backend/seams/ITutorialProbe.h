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
    // A plain event on the tutorial bus ("island_transition_complete"); sent only while a tutorial
    // plays, so with none ever playing there is nobody to hear it.
    virtual void dispatchTutorialEvent(const std::string&) {}
};

} // namespace backend::seams
