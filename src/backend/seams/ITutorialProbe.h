#pragma once

namespace backend::seams {

// What the code below the game asks of the tutorial: the data manager marks every service critical
// until the new-user flow is played. The game answers it from its tutorial manager; the game's own
// code asks the manager directly.
class ITutorialProbe {
public:
    virtual ~ITutorialProbe() = default;
    [[nodiscard]] virtual bool isFirstTutorialPlayed() const = 0;
};

} // namespace backend::seams
