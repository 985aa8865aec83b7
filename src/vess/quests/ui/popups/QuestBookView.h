#pragma once

#include "vess/quests/ui/popups/QuestBookViewShared.h"

namespace vess::quests::ui::popups {

// The quest book's page on phones and tablets: the art stretched to the screen's height, its right
// side moved to the screen's right edge, the paper and list narrowed where the screen is narrower
// than the art.
class QuestBookView : public QuestBookViewShared {
public:
    // Screen height the art leaves free, and the gap kept at the right edge, in points.
    static constexpr double HEIGHT_MARGIN = 12;
    static constexpr double RIGHT_MARGIN = 10;

    explicit QuestBookView(ConstructionKey key);

protected:
    void scaleAssets() override;
};

} // namespace vess::quests::ui::popups
