/*
 * Moves a quest icon into place and decides what a tap on it does. Reaching the stage hides the
 * icon, and it slides in only inside a T4QuestColumn and in certain HUD view modes. A tap reads
 * the quest's current record and then redeems the quest, queues its intro or opens its
 * description. Redeeming sets a flag that makes later taps return at once.
 */
#include "vess/t4/ui/icons/T4QuestIcon.h"

#include <vector>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/datatypes/UserMacroQuestStatusEnum.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/t4/ui/T4QuestColumn.h"
#include "vess/ui/base/ToolkitJuggler.h"

namespace vess::t4::ui::icons {

namespace {

double uiScale() {
    return r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
}

} // namespace

T4QuestIcon::T4QuestIcon(ConstructionKey key, MacroQuest macroQuest)
    : HUDQuestIcon(key, std::move(macroQuest)) {
    // The app size is read once, here, and both ends of the slide are measured from this width.
    visibleArea_ = platform::Rectangle{0, 0, r51core::Game::appWidth(), r51core::Game::appHeight()};
}

double T4QuestIcon::targetX() const {
    // With a width of 1000 and a UI scale of 2 the icon rests at 500 - 150 * 2 = 200, and its
    // slide starts at 500 + 300 * 2 = 1100, beyond the right edge.
    return visibleArea_.width / 2 + SLIDE_TO * uiScale();
}

void T4QuestIcon::tweenIn(std::function<void()> cbf) {
    if (isDisposed()) {
        return;
    }
    setVisible(true);
    setX(visibleArea_.width / 2 + SLIDE_FROM * uiScale());
    // A slide still running for this icon is dropped first, otherwise two tweens would write x in
    // turn. The pointer passed here must be the same one the new tween gets as its target.
    vess::ui::ToolkitJuggler::instance().removeTweens(static_cast<const void*>(this));
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(this), TWEEN_IN_TIME,
                                                        platform::gpu::Transitions::EASE_OUT);
    tween->setDelay(TWEEN_IN_DELAY);
    // The juggler holds the tween and may outlive the icon, so each callback locks the weak
    // pointer before it touches this.
    tween->animate(
        "x", [this, weak] { return weak.lock() ? x() : 0.0; },
        [this, weak](double v) {
            if (weak.lock()) {
                setX(v);
            }
        },
        targetX());
    tween->setOnComplete([this, weak, cbf = std::move(cbf)] {
        if (weak.lock() && !isDisposed()) {
            onAddTweenFinished(cbf);
        }
    });
    vess::ui::ToolkitJuggler::instance().add(tween);
}

void T4QuestIcon::onAddTweenFinished(const std::function<void()>& cbf) {
    // The target is worked out afresh, so the icon ends exactly on it even if the UI scale changed
    // during the slide.
    setX(targetX());
    if (cbf) {
        cbf();
    }
}

void T4QuestIcon::onStage() {
    // The icon stays hidden until tweenIn shows it, so with another parent or in another view mode
    // it is not seen.
    setVisible(false);
    if (dynamic_cast<T4QuestColumn*>(parent()) == nullptr) {
        return;
    }
    const auto* hud = quests::managers::QuestManager::instance().worldHud();
    const std::string mode = hud != nullptr ? hud->viewMode() : std::string();
    if (mode == vess::managers::islands::UserIslandManager::GAME_ISLAND_VIEW ||
        mode == vess::managers::islands::UserIslandManager::WORLD_VIEW || mode == "conversation_popup_view") {
        tweenIn();
    }
}

void T4QuestIcon::showPopUp(platform::Event& event) {
    if (isDisposed() || redeemed_) {
        return;
    }
    // The second pop runs as the first one's callback and brings the icon back to scale 1.
    pop(POP_SCALE, [this] { pop(1, nullptr); });
    auto& manager = quests::managers::QuestManager::instance();
    // The quest as it stands now decides, not the record the icon was made with.
    const auto current = manager.getUserMacroQuestVOByMacroQuestTypeKey(macroQuestKey());
    const auto quest = current ? current : macroQuestVO();
    if (!quest) {
        return;
    }
    stopGlow(event);
    if (quest->status == quests::datatypes::UserMacroQuestStatusEnum::COMPLETED) {
        // Set before the redeem call, so that a tap arriving while it runs is already turned away.
        redeemed_ = true;
        std::vector<std::string> keys{macroQuestKey()};
        manager.redeemMacroQuests(keys);
        return;
    }
    const auto record = quest->getStaticQuestData();
    // The description opens directly when there is no static record, when its intro is empty or
    // when the intro was already shown.
    if (!record || record->intro().empty() || quest->intro_shown()) {
        vess::managers::T4KingdomManager::instance().showQuestDescription(quest);
        return;
    }
    // The intro must be in the queue before the controller is asked for the next one. Without a
    // controller it is only queued.
    manager.queueQuestIntro(quest);
    if (auto* flow = manager.questFlowUIController()) {
        flow->showNextIntro();
    }
}

} // namespace vess::t4::ui::icons
