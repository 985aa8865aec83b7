/*
 * Connects quest state to what the player sees: glow filters, scene tile themes, reward flights,
 * HUD icons and the description popup. It keeps no state of its own and asks QuestManager, the
 * static tables and the HUD on each call. On completion, showQuestRewardDoobers starts the banner
 * and sends the rewards flying through showDoobers; each flight ends in onDooberAnimComplete,
 * which releases the waiting quest flow and dispatches QUEST_DOOBER_FINISHED. The HUD may be
 * absent, so helpers that need it accept a null column or icon.
 */
#include "vess/quests/helpers/QuestUIHelper.h"

#include <algorithm>

#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/UserQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/IntConversion.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/events/QuestEvent.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/kingdomrevisits/popup/KingdomRevisitQuestDescriptionPopup.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/quests/datatypes/QuestCategoryTypeEnum.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/components/HUDQuestIconColumn.h"
#include "vess/quests/ui/icons/HUDQuestIcon.h"
#include "vess/quests/ui/popups/QuestDescriptionPopup.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/BaseIconColumn.h"
#include "vess/ui/components/hud/QuestColumn.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/stage3Doverlays/DooberComponent.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::quests::helpers {

namespace {

using backend::seams::SeamRegistry;
using backend::VO::textOf;
using datatypes::QuestCategoryTypeEnum;
using managers::QuestManager;

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The HUD's quest column while the HUD is up; asking for the HUD would make one.
std::shared_ptr<vess::ui::components::hud::QuestColumn> questColumn() {
    if (!vess::ui::huds::WorldHUD::isInstantiated()) {
        return nullptr;
    }
    const auto& sprite = vess::ui::huds::WorldHUD::instance()->worldHudSprite();
    return sprite ? sprite->questColumn() : nullptr;
}

// Null covers a missing HUD, a missing icon and an icon of another class alike, so callers treat
// them all as "no icon to animate".
std::shared_ptr<ui::icons::HUDQuestIcon> hudIconOf(const std::string& macroQuestKey) {
    const auto column = questColumn();
    const auto icons = column ? column->icons() : nullptr;
    return icons ? std::dynamic_pointer_cast<ui::icons::HUDQuestIcon>(icons->getIcon(macroQuestKey))
                 : nullptr;
}

// The scene a "collect_item" task is about: the first scene that drops the item, read as its root
// scene when it has one; "" when no scene drops it.
std::string sceneOfItem(const std::string& itemKey) {
    const auto& scenes = vess::managers::hog::HogStaticDataManager::instance();
    const auto* giving = scenes.getSceneFromRewardTypeKey(itemKey);
    if (giving == nullptr || giving->empty()) {
        return {};
    }
    std::string name = giving->front();
    // Only one step is taken towards the root: if the first scene is "b" and its root_scene is
    // "a", the result is "a", and the root_scene of "a" isn't looked at.
    if (const auto scene = scenes.getSceneVO(name); scene && !backend::VO::isNullOrEmpty(scene->root_scene)) {
        name = textOf(scene->root_scene);
    }
    return name;
}

} // namespace

// Tests run from broad to narrow: no active task gives no glow, a playing tutorial overrides the
// rest, and otherwise only the one task chosen to glow in the active kingdom counts. An empty list
// means no glow.
vess::ui::UIFilters::FilterList QuestUIHelper::getGlowFilter(const std::vector<std::string>& categories,
                                                             const std::string& categoryData,
                                                             FlagHolder* flag) {
    auto& quests = QuestManager::instance();
    const auto tasks = quests.listAllActiveQuestsOfTypeName(categories, categoryData);
    if (tasks.empty()) {
        return {};
    }
    const auto& tutorial = vess::managers::TutorialStatus::get();
    if (tutorial.isTutorialPlaying()) {
        const std::string tutorialKey = tutorial.getKey();
        // While a tutorial plays, only tasks of the macro quest with the tutorial's key are lit,
        // so nothing else draws the player away. The empty test keeps a tutorial without a key
        // from matching a task whose key is empty too.
        const bool own =
            !tutorialKey.empty() && std::any_of(tasks.begin(), tasks.end(), [&](const auto& task) {
                return task && textOf(task->macro_quest_type_key) == tutorialKey;
            });
        return own ? vess::ui::UIFilters::FilterList{vess::ui::UIFilters::TUTORIAL_FILTER()}
                   : vess::ui::UIFilters::FilterList{};
    }
    const auto& island = vess::managers::islands::UserIslandManager::instance().getActiveIsland();
    // With no active island, crafting and tap targets glow for any active matching task, without
    // asking which task was chosen to glow. Other categories go on with an empty kingdom key.
    if (!island && (contains(categories, QuestCategoryTypeEnum::CRAFT_ITEM) ||
                    contains(categories, QuestCategoryTypeEnum::TAPPED))) {
        return {vess::ui::UIFilters::GLOW_LIGHT_GOLD()};
    }
    const auto glowTask = quests.getQuestToGlowInKingdom(island.value_or(""));
    const auto* tables = quests.questStaticData();
    // The glow task is read back as its static record, because the category and data compared
    // below come from there.
    const auto record =
        glowTask && tables != nullptr ? tables->getQuestTypeVOByKey(textOf(glowTask->key)) : nullptr;
    if (!record) {
        return {};
    }
    const std::string category = textOf(record->quest_category);
    if (!contains(categories, category)) {
        return {};
    }
    // A collect_item record names an item while the caller passes a scene, so the item is first
    // turned into its scene. For the other categories an empty categoryData matches whatever the
    // record holds.
    const bool glows = category == QuestCategoryTypeEnum::COLLECT_ITEM
                           ? sceneOfItem(textOf(record->category_specific_data)) == categoryData
                           : categoryData.empty() || textOf(record->category_specific_data) == categoryData;
    if (!glows) {
        return {};
    }
    // The flag is raised only on this path, not for the tutorial or no-island glows, and it is
    // never lowered here; a caller that reuses a holder must reset it.
    if (flag != nullptr) {
        flag->value = true;
    }
    return {vess::ui::UIFilters::GLOW_LIGHT_GOLD()};
}

// Brings a tile into line with its scene: an old theme is taken off when the scene isn't a T4 one,
// and replaced when it is. Without an ink holder a T4 scene gets no picture.
void QuestUIHelper::showT4QuestThemeIcon(const std::string& sceneKey,
                                         platform::DisplayObjectContainer& holder) {
    const auto inkHolder =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder.getChildByName(INK_HOLDER));
    // The picture sits in the ink holder, so a tile shown again for another scene looks there too.
    auto removeTheme = [&] {
        if (auto old = holder.getChildByName(QUEST_THEME)) {
            holder.removeChild(old);
        }
        if (inkHolder) {
            if (auto old = inkHolder->getChildByName(QUEST_THEME)) {
                inkHolder->removeChild(old);
            }
        }
    };
    const auto t4Scenes = vess::managers::T4KingdomManager::instance().getT4Scenes();
    const bool t4Scene = std::any_of(t4Scenes.begin(), t4Scenes.end(), [&](const auto& scene) {
        return scene && textOf(scene->name) == sceneKey;
    });
    if (!t4Scene) {
        removeTheme();
        return;
    }
    if (!inkHolder) {
        return;
    }
    removeTheme();
    // The box is measured after removeTheme, so an old picture can't enlarge it, and is copied
    // into the callback, so the new picture is fitted to the size the holder has now.
    const double boxWidth = inkHolder->width();
    const double boxHeight = inkHolder->height() - THEME_HEIGHT_MARGIN;
    // The picture may arrive after the tile is gone. A weak pointer lets the tile die in the
    // meantime, and the callback then finds nothing to lock and stops.
    std::weak_ptr<platform::DisplayObjectContainer> weakHolder = inkHolder;
    const auto& t4 = vess::managers::T4KingdomManager::instance();
    const std::string url = t4.themeURL(t4.activeT4IslandKey());
    (void)vess::managers::util::LoadImageUtil::loadImage(
        url, nullptr, nullptr, 0, 0,
        [weakHolder, boxWidth, boxHeight](const std::shared_ptr<platform::Bitmap>& picture) {
            const auto target = weakHolder.lock();
            if (!target || !picture) {
                return;
            }
            // Width and height include the current scale, so dividing by it gives the picture's
            // own size. A scale of 0 is read as 1 to avoid dividing by zero.
            const double w = picture->width() / (picture->scaleX() != 0 ? picture->scaleX() : 1);
            const double h = picture->height() / (picture->scaleY() != 0 ? picture->scaleY() : 1);
            if (w > 0 && h > 0) {
                // The larger ratio makes the picture cover the box, spilling over on one side if
                // the shapes differ. A box of 100 by 80 and a picture of 50 by 20 give ratios 2
                // and 4; scale 4 makes it 200 by 80.
                const double scale = std::max(boxWidth / w, boxHeight / h);
                picture->setScaleX(scale);
                picture->setScaleY(scale);
            }
            // Two loads for the same holder can both finish after their removeTheme calls, so the
            // later arrival replaces the earlier one here and themes don't pile up.
            if (auto old = target->getChildByName(QUEST_THEME)) {
                target->removeChild(old);
            }
            auto theme = std::make_shared<platform::Sprite>();
            theme->setName(QUEST_THEME);
            theme->addChild(picture);
            target->addChild(theme);
            // Centring is relative to the parent, so it has to follow addChild.
            r51core::ui::Align::alignToParent(theme.get(), r51core::ui::Align::CENTER_ALL);
        });
}

// Rewards start from the quest's HUD icon, or from the quest column if there is no icon, or from
// 0, 0 without either. The point is read before the banner animation starts to act on the icon.
void QuestUIHelper::showQuestRewardDoobers(const backend::VO::VessMacroQuestTypeVO& macroQuest) {
    platform::Point source{0, 0};
    if (const auto icon = hudIconOf(textOf(macroQuest.key))) {
        source = icon->localToGlobal(platform::Point{0, 0});
    } else if (const auto column = questColumn()) {
        source = column->getGlobalCoords();
    }
    showQuestCompleteBannerAnimation(macroQuest);
    bool sent = false;
    for (const auto& reward : vess::util::common::ItemNotationParser::parse(macroQuest.reward_key)) {
        // Unreadable entries, entries without a key and INK_BLACK don't fly, so a reward list can
        // be non-empty and still send nothing.
        if (!reward || reward->itemKey.empty() || reward->itemKey == INK_BLACK) {
            continue;
        }
        showDoobers(reward->itemKey, platform::toInt32(reward->amount), source);
        sent = true;
    }
    // With no doober in flight no callback will come, so completion is reported directly;
    // otherwise whoever waits for QUEST_DOOBER_FINISHED would not hear it. False says that no UI
    // blocker was raised.
    if (!sent) {
        onDooberAnimComplete(false);
    }
}

// An icon in the HUD takes the animation and ends the call. Without one, only world quests that
// aren't side quests go on: the quest book banner needs the column, but the quest refresh runs
// even when the column is missing.
void QuestUIHelper::showQuestCompleteBannerAnimation(const backend::VO::VessMacroQuestTypeVO& macroQuest) {
    const std::string key = textOf(macroQuest.key);
    if (const auto icon = hudIconOf(key)) {
        icon->showRewardAnimation(key);
        icon->hideQuestArrow();
        return;
    }
    if (macroQuest.isWorldQuest() && !macroQuest.isSideQuest()) {
        if (const auto column = questColumn()) {
            column->showQuestBookBannerAnimation(key);
        }
        QuestManager::instance().refreshQuestAfterFinishingOutros();
    }
}

void QuestUIHelper::showQuestProgressBannerAnimation(const std::string& macroQuestKey) {
    if (const auto icon = hudIconOf(macroQuestKey)) {
        icon->showProgressAnimation(macroQuestKey);
    }
}

void QuestUIHelper::showDoobers(const std::string& itemKey, std::int32_t quantity, platform::Point source,
                                std::optional<platform::Point> destination) {
    // The blocker and the waiting flag are set before the flight starts, so the completion
    // callback clears them even if it comes at once. Set afterwards, they could stay on.
    vess::ui::VessUIManager::instance().enableUIBlocker(true);
    if (auto* flow = QuestManager::instance().questFlowUIController()) {
        flow->setWaitingAnimation(true);
    }
    if (!destination) {
        // If the caller gives no destination, the HUD component for the item's type is the goal;
        // without a HUD it is 0, 0.
        const auto to = vess::ui::huds::WorldHUD::isInstantiated()
                            ? vess::ui::huds::WorldHUD::instance()->getCoordsOfComponentByType(itemKey)
                            : std::pair<double, double>{0, 0};
        destination = platform::Point{to.first, to.second};
    }
    // The doober calls back exactly once, also when its picture fails, and never after a soft
    // restart disposed it; nothing here outlives it.
    (void)vess::ui::stage3Doverlays::DooberComponent::fly(itemKey, source, *destination, quantity,
                                                          [] { onDooberAnimComplete(true); });
    audio::AudioManager::instance().Play(DOOBER_SOUND);
}

// Runs once for each finished doober, so three flying rewards dispatch the event up to three times
// and listeners must cope with repeats. Only a real flight lifts the blocker, since the direct
// call from showQuestRewardDoobers never raised it.
void QuestUIHelper::onDooberAnimComplete(bool rewardDooperPlayed) {
    if (rewardDooperPlayed) {
        vess::ui::VessUIManager::instance().enableUIBlocker(false);
    }
    if (auto* flow = QuestManager::instance().questFlowUIController()) {
        flow->setWaitingAnimation(false);
    }
    r51core::managers::GlobalEventManager::instance().dispatchEvent(
        events::QuestEvent(events::QuestEvent::QUEST_DOOBER_FINISHED));
}

void QuestUIHelper::showQuestDescription(const std::shared_ptr<backend::VO::UserMacroQuestVO>& macroQuest) {
    if (!macroQuest) {
        return;
    }
    const auto* tables = QuestManager::instance().questStaticData();
    const auto record = tables != nullptr
                            ? tables->getMacroQuestTypeVOByKey(textOf(macroQuest->macro_quest_type_key))
                            : nullptr;
    // T4 quests are handed over whole to their own manager and return before the popup and sound
    // below. A quest without a static record falls through to the standard popup.
    if (record && record->isT4Quest()) {
        vess::managers::T4KingdomManager::instance().showQuestDescription(macroQuest);
        return;
    }
    std::shared_ptr<ui::popups::QuestDescriptionPopup> popup;
    // The revisit popup needs both a revisit quest and a character that can be unlocked; a revisit
    // quest without one gets the standard popup.
    if (record && record->isRevisitQuest() &&
        kingdomrevisits::KingdomRevisitsManager::instance().getUnlockableCharacter()) {
        popup = r51core::ui::UIComponent::create<kingdomrevisits::popup::KingdomRevisitQuestDescriptionPopup>(
            macroQuest);
    } else {
        popup = r51core::ui::UIComponent::create<ui::popups::QuestDescriptionPopup>(macroQuest);
    }
    audio::AudioManager::instance().CreateAndPlay(POPUP_SOUND, audio::AudioConstants::SOUND);
    (void)r51core::popups::PopupManager::instance().displayPopup(popup);
}

// False also means that the HUD or its column isn't there, so it doesn't prove that the quest is
// missing from the player's list.
bool QuestUIHelper::isQuestIconInHud(const std::string& macroQuestKey) {
    const auto column = questColumn();
    const auto icons =
        column ? std::dynamic_pointer_cast<ui::components::HUDQuestIconColumn>(column->icons()) : nullptr;
    return icons && icons->isContainQuest(macroQuestKey);
}

void QuestUIHelper::addQuestIconToHud(const std::shared_ptr<backend::VO::UserMacroQuestVO>& macroQuest) {
    const auto column = questColumn();
    const auto icons =
        column ? std::dynamic_pointer_cast<ui::components::HUDQuestIconColumn>(column->icons()) : nullptr;
    // With no HUD or a null quest the call is dropped without notice; nothing is kept to add the
    // icon later.
    if (icons && macroQuest) {
        (void)icons->addMacroQuestIcon(macroQuest);
    }
}

// QuestLinkHelper::onShowLink calls this before it tests its records. The result is dropped, so
// callers can't tell whether a popup was open.
void QuestUIHelper::hideQuestDescriptionPopup() {
    (void)r51core::popups::PopupManager::instance().killActiveOfType<ui::popups::QuestDescriptionPopup>();
}

} // namespace vess::quests::helpers
