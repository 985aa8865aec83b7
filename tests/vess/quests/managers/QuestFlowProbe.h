#pragma once

#include <memory>

#include "vess/quests/managers/QuestManager.h"

namespace questtest {

// What an effect does to the quest flow: whether the flow is held, and how often it was released
// (a pending step that arms itself again counts each `callNextFunction`). Makes the quest manager's
// flow when there is none yet.
class QuestFlowProbe {
public:
    QuestFlowProbe() {
        auto& quests = vess::quests::managers::QuestManager::instance();
        if (quests.questFlowUIController() == nullptr) {
            quests.initialize();
        }
        arm(releases_);
    }
    ~QuestFlowProbe() {
        if (auto* flow = vess::quests::managers::QuestManager::instance().questFlowUIController()) {
            flow->setNextFunctioninFlow(nullptr);
        }
    }
    QuestFlowProbe(const QuestFlowProbe&) = delete;
    QuestFlowProbe& operator=(const QuestFlowProbe&) = delete;

    [[nodiscard]] int releases() const { return *releases_; }
    [[nodiscard]] bool held() const {
        const auto* flow = vess::quests::managers::QuestManager::instance().questFlowUIController();
        return flow != nullptr && flow->shouldHoldQuestDialogues();
    }

private:
    static void arm(const std::shared_ptr<int>& count) {
        if (auto* flow = vess::quests::managers::QuestManager::instance().questFlowUIController()) {
            flow->setNextFunctioninFlow([count] {
                ++*count;
                arm(count);
            });
        }
    }

    std::shared_ptr<int> releases_ = std::make_shared<int>(0);
};

} // namespace questtest
