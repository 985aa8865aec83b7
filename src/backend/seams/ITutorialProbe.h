#pragma once

namespace backend::seams {

// What the tutorial tells the rest of the game before it acts.
class ITutorialProbe {
public:
    virtual ~ITutorialProbe() = default;
    [[nodiscard]] virtual bool isFirstTutorialPlayed() const = 0;
};

} // namespace backend::seams
