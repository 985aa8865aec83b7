#pragma once

#include <string>
#include <utility>

namespace backend::seams {

// The reward flight and the quest flow controller's dialogues, as islands, buildings and scenes ask
// for them.
class IQuestProgress {
public:
    virtual ~IQuestProgress() = default;
    // Flies one reward doober; "QUEST_DOOBER_FINISHED" on the global bus when it lands.
    virtual void showDoobers(const std::string& itemKey, double quantity, std::pair<double, double> from,
                             std::pair<double, double> to) = 0;
    // The flow controller drops its pending quest dialogues.
    virtual void disposeDialogues() = 0;
};

} // namespace backend::seams
