/*
 * Keeps one island's state, overlays and tap reaction in step with the player's unlocks.
 * applyServerState picks "locked" or "idle_forever", and setCurrentState then puts up the lock or
 * the quest image. A tap runs from performActionOnClick to showClickUI, which reads the current
 * state to choose between entering the island and an unlock popup. The zeppelin is moved by
 * separate calls that follow the last island visited. Its hub button picture is guarded by a
 * static flag that the island controllers share.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/IslandGameplayController.h"

#include <algorithm>

#include "backend/VO/IslandTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/audio/AudioManager.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/IIslandControllerOwner.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/screens/WorldScreen.h"
#include "vess/ui/popups/T1UnlockPopup.h"
#include "vess/ui/popups/T2UnlockPopup.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;
using managers::islands::UserIslandManager;

namespace {

constexpr const char* WORLD_MAP_SCREEN = "world_map_screen";
constexpr std::int32_t ISLAND_UNLOCK = 1;
// Side of the square the hub button's picture has to fit in, before the stage's UI scales divide
// it: at a scale of 2 the box is 75.
constexpr double ZEPPELIN_BOX = 150;
// Space between the picture's right edge and the button's own origin.
constexpr double ZEPPELIN_GAP = 4;

} // namespace

const korvex::injection::TypeDescription& IslandGameplayController::describeStatic() {
    return korvex::injection::describe<IslandGameplayController>(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::IslandGameplayController", [](auto& d) {
            d.template extends<BaseGameplayController>();
            d.method("onExitLockState", &IslandGameplayController::onExitLockState);
        });
}

IslandGameplayController::IslandGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    // The flag names the hub button of this run: a soft restart makes a new button without it.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::fsm::gameplaycontrollers::IslandGameplayController", [] { zeppelinOnDavaveAdded_ = false; });
    description = StructuresFSMDescription::instance().islandFSMDescription();
    // Any of the three may be missing: the island then draws nothing there.
    _lockOverlay = GameplayOverlays::makeIsland(LOCK_OVERLAY, owner);
    if (_lockOverlay) {
        _lockOverlay->setPriority(0);
    }
    questOverlay_ = GameplayOverlays::makeIsland(QUEST_OVERLAY, owner);
    zeppelinOverlay_ = GameplayOverlays::makeIsland(ZEPPELIN_OVERLAY, owner);
    if (zeppelinOverlay_) {
        zeppelinOverlay_->setPriority(0);
    }
    // Quest data can arrive or change after the island is set up, so the quest image is worked out
    // again on each of these events. The handle is a member because dispose has to end the
    // listening before the overlays go.
    questsRefreshed_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        QUESTS_REFRESHED, guarded([this](platform::Event&) { refreshQuestOverlay(); }));
}

IslandGameplayController::~IslandGameplayController() = default;

// Null both for a missing owner and for an owner that is not an island, so callers test the result
// before reading from it.
IIslandControllerOwner* IslandGameplayController::ownerIsland() const {
    return dynamic_cast<IIslandControllerOwner*>(_owner);
}

// Empty when the owner is not an island. addZeppelinToWorldView rejects an empty last visit before
// it compares keys, so an empty key cannot match there.
std::string IslandGameplayController::islandKey() const {
    const auto* island = ownerIsland();
    return island ? island->islandKey() : std::string();
}

// Compares pointers, so it finds this very overlay object and not another of the same kind.
bool IslandGameplayController::isRegistered(const OverlayPtr& overlay) const {
    return std::find(_overlayArray.begin(), _overlayArray.end(), overlay) != _overlayArray.end();
}

// Reads the unlock afresh on each call and keeps no copy, so calling it again after an unlock
// moves the island on. Whether the state was accepted is not passed on to the caller.
bool IslandGameplayController::applyServerState() {
    const bool unlocked = managers::UserUnlocksManager::instance().isUnlocked(ISLAND_UNLOCK, islandKey());
    (void)setCurrentState(unlocked ? "idle_forever" : "locked");
    return false;
}

// The base class decides first. When it refuses the state, the overlays stay as they were.
bool IslandGameplayController::setCurrentState(const std::string& name) {
    if (!BaseGameplayController::setCurrentState(name)) {
        return false;
    }
    if (name == "locked") {
        registerOverlay(_lockOverlay);
    } else {
        // Has to follow the base call: refreshQuestOverlay gives up while the current state is
        // still "locked".
        refreshQuestOverlay();
    }
    return true;
}

// Two ways out of the lock: the active tier-4 island drops its lock at once with no animation or
// view switch, while another island plays the animation and switches view in its callback.
void IslandGameplayController::onExitLockState() {
    const std::string key = islandKey();
    if (key == vess::managers::T4KingdomManager::instance().activeT4IslandKey()) {
        // The tier-4 reveal leads on from here.
        removeLockOverlay();
        return;
    }
    // The lock is removed in the callback and not before, since the animation plays on that
    // overlay. The key is captured by value because the callback can outlive this call.
    auto opened = guarded([this, key] {
        removeLockOverlay();
        (void)UserIslandManager::instance().switchToIslandView(key);
    });
    if (_lockOverlay) {
        _lockOverlay->playUnlockAnimation(std::move(opened));
    } else {
        opened(); // no lock to open
    }
}

void IslandGameplayController::removeLockOverlay() {
    deregisterOverlay(_lockOverlay);
}

void IslandGameplayController::performActionOnClick() {
    BaseGameplayController::performActionOnClick();
    showClickUI();
}

void IslandGameplayController::showClickUI() {
    const auto* island = ownerIsland();
    if (island == nullptr) {
        return;
    }
    // The island's own sound belongs to the world view. A missing record or an empty address means
    // no sound, and the tap carries on.
    if (currentViewType() == UserIslandManager::WORLD_VIEW) {
        const auto record = island->islandTypeVO();
        const std::string sound = record ? record->clickAudioUrl() : std::string();
        if (!sound.empty()) {
            audio::AudioManager::instance().Play(sound);
        }
    }
    // Only this state enters the island. Another state name, not just "locked", ends in the unlock
    // popup.
    if (currentStateName() == "idle_forever") {
        (void)UserIslandManager::instance().switchToIslandView(island->islandKey());
    } else {
        showIslandUnlockPopup();
    }
}

void IslandGameplayController::showIslandUnlockPopup() {
    const auto* island = ownerIsland();
    if (island == nullptr) {
        return;
    }
    auto& queue = r51core::popups::PopupManager::instance();
    if (!queue.initialized()) {
        // Before the UI shell has put the queue on its layer there is nothing to show a popup on.
        platform::trace("IslandGameplayController: no popup queue yet; the unlock popup of " +
                        island->islandKey() + " is not shown");
        return;
    }
    const auto record = island->islandTypeVO();
    std::shared_ptr<r51core::popups::Popup> popup;
    // Tier 2 has its own popup. Other tiers, and an island without a record, get the T1 popup, so
    // a tier 3 record would show T1.
    if (record && record->tier == 2) {
        popup = r51core::ui::UIComponent::create<vess::ui::popups::T2UnlockPopup>(island->islandKey());
    } else {
        popup = r51core::ui::UIComponent::create<vess::ui::popups::T1UnlockPopup>(island->islandKey());
    }
    (void)queue.displayPopup(popup);
}

void IslandGameplayController::refreshActiveOverlay() {
    if (!_activeOverlay || _owner == nullptr) {
        return;
    }
    // The base runs first so that the visibility set below is the one that stays. An owner without
    // a screen hides the overlay.
    BaseGameplayController::refreshActiveOverlay();
    const screens::WorldScreen* screen = _owner->screen();
    _activeOverlay->setVisible(screen != nullptr && screen->type().type == WORLD_MAP_SCREEN);
}

// The last island visited decides. The hub puts the picture on the hub button, this island takes
// that picture off and shows its own overlay, and a different island only takes this overlay down.
// Without a last visit, nothing but the overlay's priority is touched.
void IslandGameplayController::addZeppelinToWorldView() {
    const auto& last = UserIslandManager::instance().getLastIslandVisited();
    const bool worldView = currentViewType() == UserIslandManager::WORLD_VIEW;
    if (zeppelinOverlay_) {
        zeppelinOverlay_->setPriority(0);
    }
    if (!last || last->empty()) {
        return;
    }
    if (*last == UserIslandManager::DAVAVE) {
        if (!zeppelinOnDavaveAdded_) {
            // Set before the load starts, not when it ends: other islands running this method
            // while the picture loads then see the flag and do not ask for a second one.
            zeppelinOnDavaveAdded_ = true;
            const double boxWidth = ZEPPELIN_BOX / r51core::device::StageReference::stageUIscaleX();
            const double boxHeight = ZEPPELIN_BOX / r51core::device::StageReference::stageUIscaleY();
            auto icon = std::make_shared<platform::Sprite>();
            icon->setName(ZEPPELIN_ICON);
            icon->setMouseEnabled(false);
            icon->setMouseChildren(false);
            // At most the box, never enlarged, and beside the button, level with it: a picture
            // scaled to cover the box hid the button's label.
            managers::util::LoadImageUtil::loadImage(
                ZEPPELIN_URL, nullptr, icon, 0, 0,
                [icon, boxWidth, boxHeight](const std::shared_ptr<platform::Bitmap>& picture) {
                    managers::util::LoadImageUtil::adjustImageSize(*picture, boxWidth, boxHeight);
                    // The HUD and its button are looked up when the picture arrives, since they
                    // may have changed or gone during the load. Without a button the icon is not
                    // attached.
                    auto* hud = worldHud();
                    if (auto button = hud != nullptr ? hud->davaveButton() : nullptr) {
                        // Places the picture left of the button and centres it vertically. A 60 by
                        // 40 picture beside a button 100 high lands at x = -64 and y = 30.
                        picture->setX(-picture->width() - ZEPPELIN_GAP);
                        picture->setY((button->height() - picture->height()) / 2);
                        button->addChild(icon);
                    }
                },
                nullptr, managers::util::LoadImageUtil::NO_SCALE);
        }
        if (worldView && isRegistered(zeppelinOverlay_)) {
            deregisterOverlay(zeppelinOverlay_, true);
        }
        return;
    }
    if (*last == islandKey()) {
        auto* hud = worldHud();
        if (auto button = hud != nullptr ? hud->davaveButton() : nullptr) {
            // The icon is found by the name given to it when it was made, so that name has to stay
            // the same in both places.
            if (auto icon = button->getChildByName(ZEPPELIN_ICON)) {
                button->removeChild(icon);
            }
        }
        // Lets the next visit to the hub load the picture again.
        zeppelinOnDavaveAdded_ = false;
        if (!zeppelinOverlay_) {
            return;
        }
        // Undoes the enlargement that addZeppelinToKingdomView leaves on the same overlay object.
        zeppelinOverlay_->setScale(1, 1);
        registerOverlay(zeppelinOverlay_, true);
        if (_owner != nullptr) {
            const platform::Rectangle bounds = _owner->getLocalBounds();
            // Right of the middle and low on the island, in the owner's local coordinates. Bounds
            // at 0, 0 measuring 200 by 120 give 140, 100.
            zeppelinOverlay_->setPosition(bounds.x + bounds.width * 7 / 10, bounds.y + bounds.height * 5 / 6);
        }
        return;
    }
    if (worldView && isRegistered(zeppelinOverlay_)) {
        deregisterOverlay(zeppelinOverlay_, true);
    }
}

// The hub has no zeppelin of this kind. The last island visited is not checked here, so the caller
// has to know that the zeppelin belongs on this island.
void IslandGameplayController::addZeppelinToKingdomView() {
    if (islandKey() == UserIslandManager::DAVAVE || !zeppelinOverlay_) {
        return;
    }
    zeppelinOverlay_->setPriority(0);
    zeppelinOverlay_->setScale(2.5, 2.5);
    zeppelinOverlay_->moveBy(0, 200 * r51core::device::StageReference::stageUIscaleY());
    registerOverlay(zeppelinOverlay_, true);
}

void IslandGameplayController::refreshQuestOverlay() {
    const auto& quests = quests::managers::QuestManager::instance();
    if (isDisposed() || currentStateName() == "locked" || !quests.isReady()) {
        return;
    }
    const auto active = quests.getActiveUserMacroQuestsForKingdom(islandKey());
    // Only the first active macro quest is shown. Having no active quest and having one without
    // static data both give null, and both take the overlay down.
    const auto first = active.empty() ? nullptr : quests.getStaticQuestData(*active.front());
    if (!first || !questOverlay_) {
        deregisterOverlay(questOverlay_);
        return;
    }
    questOverlay_->setMacroQuest(first);
    // An overlay already up just gets the new quest's data, so repeated refreshes do not register
    // it twice. Priority 1 sets it apart from the lock and the zeppelin at 0.
    if (!isRegistered(questOverlay_)) {
        questOverlay_->setPriority(1);
        registerOverlay(questOverlay_);
    }
}

void IslandGameplayController::dispose() {
    if (isDisposed()) {
        return;
    }
    // Listening ends first, so a quest refresh cannot reach overlays that are being disposed. The
    // base comes last, and the check at the top makes a second call do nothing.
    questsRefreshed_ = platform::ScopedListener();
    for (const auto& o : {_lockOverlay, questOverlay_, zeppelinOverlay_}) {
        if (o) {
            o->dispose();
        }
    }
    BaseGameplayController::dispose();
}

} // namespace vess::fsm::gameplaycontrollers
