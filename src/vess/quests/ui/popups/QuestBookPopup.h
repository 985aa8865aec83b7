#pragma once

#include <memory>

#include "vess/ui/popups/FullScreenPopup.h"

namespace vess::quests::ui::popups {

class QuestBookView;

// The quest book: the player's open quests kingdom by kingdom. Each opening builds its view afresh
// when the queue renders it; the close button, the device back key and a quest's View close it.
class QuestBookPopup : public vess::ui::popups::FullScreenPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.quests.ui.popups::QuestBookPopup";

    explicit QuestBookPopup(ConstructionKey key);
    ~QuestBookPopup() override;

    [[nodiscard]] const std::shared_ptr<QuestBookView>& view() const { return view_; }

protected:
    void render() override;

private:
    std::shared_ptr<QuestBookView> view_;
};

} // namespace vess::quests::ui::popups
