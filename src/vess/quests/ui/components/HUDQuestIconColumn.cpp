/*
 * Fills the HUD's column of quest icons and moves one shared reminder arrow among them. Once the
 * art has arrived, events on the global bus drive it: a quest refresh rebuilds the icons, and a
 * screen change switches between island mode, where an idle timer runs, and world mode, where it
 * is stopped. The timer, a return visit and an outside request all end in showQuestArrow(), which
 * decides whether the arrow may show and at which icon. Listener handles are grouped by how long
 * they must live, so a mode is left by clearing its group.
 */
#include "vess/quests/ui/components/HUDQuestIconColumn.h"

#include <algorithm>
#include <utility>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "r51core/ui/events/ScreenEvent.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/events/WorldEvents.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/components/QuestNoticeArrow.h"
#include "vess/quests/ui/icons/HUDQuestIcon.h"

namespace vess::quests::ui::components {

namespace {
using vess::managers::islands::UserIslandManager;

constexpr const char* CONVERSATION_SHOWN = "Event_Quest_Converstation_View_Shown";
constexpr const char* CONVERSATION_HIDDEN = "Event_Quest_Converstation_View_Hidden";
constexpr double SPACING = 120;

r51core::managers::GlobalEventManager& bus() {
    return r51core::managers::GlobalEventManager::instance();
}
bool tutorialPlaying() {
    return vess::managers::TutorialStatus::get().isTutorialPlaying();
}
} // namespace

HUDQuestIconColumn::HUDQuestIconColumn(ConstructionKey key)
    : QuestIconColumn(key), questArrow_(create<QuestNoticeArrow>()) {
    spacing = SPACING;
}

HUDQuestIconColumn::~HUDQuestIconColumn() = default;

void HUDQuestIconColumn::dispose() {
    QuestIconColumn::dispose();
    // The tick callback holds a bare this, so its handle is dropped before the timer goes. The bus
    // callbacks cleared below hold this in the same way and must not outlive the column.
    alertTick_ = {};
    if (alertTimer_) {
        alertTimer_->stop();
        alertTimer_.reset();
    }
    if (questArrow_) {
        questArrow_->dispose();
    }
    pointAtQuestIcon_.reset();
    columnListeners_.clear();
    islandListeners_.clear();
    arrowOnRefresh_ = {};
}

// Compares the key exactly and passes over holders that are not quest icons, so an empty column
// gives false.
bool HUDQuestIconColumn::isContainQuest(const std::string& key) const {
    return std::any_of(iconHolders_.begin(), iconHolders_.end(), [&](const auto& holder) {
        const auto* quest = dynamic_cast<const icons::QuestIcon*>(holder.get());
        return quest != nullptr && quest->macroQuestKey() == key;
    });
}

// A refresh sent before this point finds no listener here, so the column also fills itself once
// directly.
void HUDQuestIconColumn::onAssetsArrived() {
    columnListeners_.push_back(
        bus().addEventListener(events::QuestEvent::QUESTS_REFRESHED, [this](platform::Event&) {
            if (!isDisposed()) {
                populate();
            }
        }));
    addQuestArrowListeners();
    populate();
    QuestIconColumn::onAssetsArrived();
}

// These handles go into the column's own group, not the island's: the screen listener is what
// enters and leaves the modes, so it has to survive the clearing done by both.
void HUDQuestIconColumn::addQuestArrowListeners() {
    columnListeners_.push_back(
        bus().addEventListener(EVENT_SHOW_QUEST_ARROW, [this](platform::Event&) { showQuestArrow(); }));
    columnListeners_.push_back(bus().addEventListener(r51core::ui::ScreenEvent::SCREEN_CHANGED,
                                                      [this](platform::Event& e) { onScreenChanged(e); }));
}

void HUDQuestIconColumn::populate() {
    // A refill disposes every icon, the one holding the arrow too; a second refresh right after an
    // arrival (the redeem flow sends one at the outro's end and one of its own) would otherwise take
    // away the arrow of a return visit before it was ever seen.
    const bool arrowHeld = pointAtQuestIcon_ && pointAtQuestIcon_->questArrow() != nullptr;
    // The flag above must be read before this call. stopAlert() hides the arrow but leaves
    // pointAtQuestIcon_ set, so only the icon itself can tell whether the arrow is up.
    QuestIconColumn::populate();
    // The arrow went with the icon it stood beside.
    pointAtQuestIcon_.reset();
    const auto& active = UserIslandManager::instance().getActiveIsland();
    addIslandMacroQuests(active ? *active : std::string("world"));
    // The arrow is not simply put back: every check runs again, so it may land on another icon or
    // stay away if a popup has come up meanwhile.
    if (arrowHeld) {
        showQuestArrow();
    }
}

// One icon per macro quest type: a quest whose key already has an icon gets that icon back, not a
// second one. A null quest gives null.
std::shared_ptr<icons::QuestIcon> HUDQuestIconColumn::addMacroQuestIcon(const MacroQuest& quest) {
    if (!quest) {
        return nullptr;
    }
    if (auto known = getIcon(backend::VO::textOf(quest->macro_quest_type_key))) {
        return std::dynamic_pointer_cast<icons::QuestIcon>(known);
    }
    auto icon = create<icons::HUDQuestIcon>(quest);
    registerIcon(icon);
    addChild(icon);
    return icon;
}

std::shared_ptr<icons::HUDQuestIcon> HUDQuestIconColumn::createMacroQuestIcon(const MacroQuest& quest) const {
    return quest ? create<icons::HUDQuestIcon>(quest) : nullptr;
}

// Looks the key up without inserting it, so asking about an island never entered gives 0 and
// leaves the map unchanged. The hub stays at 0, since enterIslandMode() returns before counting
// it.
int HUDQuestIconColumn::visitCount(const std::string& islandKey) const {
    auto it = islandVisitCount_.find(islandKey);
    return it == islandVisitCount_.end() ? 0 : it->second;
}

void HUDQuestIconColumn::onScreenChanged(platform::Event& event) {
    const auto* change = dynamic_cast<const r51core::ui::ScreenEvent*>(&event);
    // A change that only takes screens away does not switch modes.
    if (change == nullptr || change->screensAdded.empty() || isDisposed()) {
        return;
    }
    // The screen a switch brings in belongs to the view switched to: the maps and the scene.
    const auto& view = r51core::ui::ViewManager::instance().currentViewType();
    if (!view) {
        return;
    }
    // Any view outside these two branches leaves the current mode, with its listeners and timer,
    // as it was.
    if (*view == UserIslandManager::GAME_ISLAND_VIEW || *view == UserIslandManager::FRIEND_ISLAND_VIEW) {
        enterIslandMode();
    } else if (*view == UserIslandManager::WORLD_VIEW || *view == "hog_view") {
        enterWorldMode();
    }
}

void HUDQuestIconColumn::enterIslandMode() {
    const auto& active = UserIslandManager::instance().getActiveIsland();
    // The hub gets no listeners, timer start or visit count from this call.
    if (active && *active == HUB) {
        return;
    }
    // Island mode can be entered again without passing through world mode. Without this clearing,
    // each event would then be handled twice.
    islandListeners_.clear();
    islandListeners_.push_back(bus().addEventListener(r51core::popups::PopupEvent::POPUP_SHOWN,
                                                      [this](platform::Event&) { stopAlert(); }));
    islandListeners_.push_back(bus().addEventListener(r51core::popups::PopupEvent::POPUP_REMOVED,
                                                      [this](platform::Event&) { startAlert(); }));
    islandListeners_.push_back(
        bus().addEventListener(CONVERSATION_SHOWN, [this](platform::Event&) { stopAlert(); }));
    islandListeners_.push_back(
        bus().addEventListener(CONVERSATION_HIDDEN, [this](platform::Event&) { startAlert(); }));
    islandListeners_.push_back(bus().addEventListener(vess::events::WorldEvents::INVOKED,
                                                      [this](platform::Event&) { showQuestArrow(); }));
    startAlert();
    const std::string island = active ? *active : std::string("world");
    int& visits = islandVisitCount_[island];
    ++visits;
    // The first entry raises the count from 0 to 1 and leaves the arrow to the timer; the second
    // makes it 2 and asks for the arrow at once.
    if (visits > 1) {
        // Must come before showQuestArrow(), which drops this listener when it succeeds. The other
        // way round, the listener would stay on after the arrow was already up.
        listenForArrowOnRefresh();
        showQuestArrow();
    }
}

void HUDQuestIconColumn::enterWorldMode() {
    // Cleared before the timer is stopped, so that a popup or conversation closing later cannot
    // start it again.
    islandListeners_.clear();
    stopAlert();
}

void HUDQuestIconColumn::listenForArrowOnRefresh() {
    // Added after the column's own refill listener, so it sees the new icons.
    arrowOnRefresh_ = bus().addEventListener(events::QuestEvent::QUESTS_REFRESHED,
                                             [this](platform::Event&) { showQuestArrow(); });
}

void HUDQuestIconColumn::startAlert() {
    if (isDisposed()) {
        return;
    }
    if (!alertTimer_) {
        // The rule as it stands now holds for the column's life.
        alertTimer_ = std::make_unique<platform::Timer>(
            static_cast<double>(vess::managers::RuleManager::instance().getAlertIdleTimer()), 1);
        alertTick_ = alertTimer_->addEventListener(platform::TimerEvent::TIMER,
                                                   [this](platform::Event&) { showQuestArrow(); });
    }
    // A countdown under way is left alone, so repeated starts do not push the arrow further off.
    if (alertTimer_->running()) {
        return;
    }
    alertTimer_->reset();
    alertTimer_->start();
}

// The icon stays remembered after its arrow is hidden, and the timer is kept for the next
// startAlert().
void HUDQuestIconColumn::stopAlert() {
    if (pointAtQuestIcon_) {
        pointAtQuestIcon_->hideQuestArrow();
    }
    if (alertTimer_) {
        alertTimer_->stop();
    }
}

void HUDQuestIconColumn::showQuestArrow() {
    // Checked at the moment of showing, because a popup or tutorial may have begun since the timer
    // was started. A refused call is not repeated from here; the next trigger has to ask again.
    if (isDisposed() || tutorialPlaying() || r51core::popups::PopupManager::instance().active()) {
        return;
    }
    if (managers::QuestManager::instance().questStaticData() == nullptr) {
        return;
    }
    const auto& active = UserIslandManager::instance().getActiveIsland();
    for (const auto& holder : iconHolders_) {
        auto icon = std::dynamic_pointer_cast<icons::HUDQuestIcon>(holder);
        // An icon waiting for its prerequisite is off display: an arrow beside it would point at
        // nothing.
        if (!icon || icon->parent() != this || !icon->macroQuestVO()) {
            continue;
        }
        const auto record = icon->macroQuestVO()->getStaticQuestData();
        // The first normal quest in column order whose kingdom equals the active island wins. With
        // no active island, no icon qualifies.
        if (!record || !record->isNormalQuest() || !active ||
            backend::VO::textOf(record->kingdom) != *active) {
            continue;
        }
        // There is a single arrow object, so the former icon gives it up before the new one takes
        // it.
        if (pointAtQuestIcon_ && pointAtQuestIcon_ != icon) {
            pointAtQuestIcon_->hideQuestArrow();
        }
        icon->showQuestArrow(questArrow_);
        pointAtQuestIcon_ = icon;
        // The wait for a refresh ends with the first arrow that really shows; the early returns
        // above leave the listener in place for the next refresh.
        arrowOnRefresh_ = {};
        return;
    }
}

} // namespace vess::quests::ui::components
