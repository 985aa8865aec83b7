#pragma once

#include "vess/ui/base/UIComponentSprite.h"

namespace vess::quests::ui::components {

// The reminder arrow beside a HUD quest icon: drawn, so it needs no art and is ready at once. It
// points left, at the icon it stands to the right of. It stays still, so that a screenshot of the
// column is the same whenever it is taken.
class QuestNoticeArrow : public vess::ui::UIComponentSprite {
public:
    static constexpr double WIDTH = 44;
    static constexpr double HEIGHT = 36;

    explicit QuestNoticeArrow(ConstructionKey key);

protected:
    void addAssetsRequired() override;
};

} // namespace vess::quests::ui::components
