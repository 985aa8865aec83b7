#pragma once

#include "backend/seams/ITutorialProbe.h"

namespace vess::tutorial {

// The tutorial manager's answers for the code below the game, which cannot reach the manager
// itself. It keeps nothing: every answer is the manager's of the moment.
class TutorialManagerProbe final : public backend::seams::ITutorialProbe {
public:
    [[nodiscard]] bool isFirstTutorialPlayed() const override;
};

} // namespace vess::tutorial
