#pragma once

#include <gtest/gtest.h>

#include "vess/HOG/managers/TutorialSceneParts.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/kingdomrevisits/KingdomRevisitsStatus.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/QuestStatus.h"
#include "vess/managers/RevisitStatus.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/quests/managers/QuestManagerStatus.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/misc/HardCodeNUFInkDrops.h"
#include "vess/tutorial/misc/TutorialHogManager.h"
#include "vess/tutorial/ui/DismissableArrow.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/ui/base/TutorialArrows.h"

namespace vess::testing {

// What the game root's table does first for the tutorial and the quests: the game below them asks
// the tutorial, the quests and the revisits through their statuses, places the tutorial's arrows
// and its scene parts, and settles the crafting slots, as the table hands them in. A test program whose
// cases drive that game together with the real manager includes this once; the manager lives for the process,
// so the status outlives every case.
class TutorialStatusWired : public ::testing::Environment {
public:
    void SetUp() override {
        managers::TutorialStatus::install(&tutorial::TutorialManager::instance());
        ui::TutorialArrows::install([] { return tutorial::ui::TutorialArrow::make(); },
                                    [] { return tutorial::ui::DismissableArrow::make(); });
        HOG::managers::TutorialSceneParts::install(
            {[]() -> HOG::managers::HogManager& { return tutorial::misc::TutorialHogManager::instance(); },
             [](const ::backend::VO::UserSceneVO& scene) {
                 return tutorial::misc::HardCodeNUFInkDrops(scene).rewardList();
             }});
        managers::QuestStatus::install(&quests_);
        managers::RevisitStatus::install(&revisits_);
        managers::DavaveInfoSyncManager::instance().setSlotSettler([](std::int32_t slotId) {
            auto& slots = crafts::managers::CraftSlotManager::instance();
            if (const auto held = slots.getSlotById(slotId)) {
                (void)slots.updateSlotStatus(held);
            }
        });
    }
    void TearDown() override {
        managers::DavaveInfoSyncManager::instance().setSlotSettler(nullptr);
        managers::RevisitStatus::install(nullptr);
        managers::QuestStatus::install(nullptr);
        HOG::managers::TutorialSceneParts::install({});
        ui::TutorialArrows::install(nullptr, nullptr);
        managers::TutorialStatus::install(nullptr);
    }

private:
    quests::managers::QuestManagerStatus quests_;
    kingdomrevisits::KingdomRevisitsStatus revisits_;
};

inline ::testing::Environment* const tutorialStatusWired =
    ::testing::AddGlobalTestEnvironment(new TutorialStatusWired);

} // namespace vess::testing
