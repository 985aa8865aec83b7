/*
 * Builds a scene tile and drives it through its life: art, thumbnail, stars, lock and the tap that
 * opens the scene's intro. Once the assets are in, createUI lays out the parts and picks the lock
 * state, then markReady announces the tile once and loads the thumbnail if the tile is on stage.
 * Global unlock events move state_ on, and state_ decides both what is drawn and how a tap is
 * answered. A tap gathers the scenes to play and passes them to the subclass hook. Load and
 * animation callbacks may outlive the tile, so they test a weak reference before touching it.
 */
#include "vess/ui/tiles/PlaySceneTileShared.h"

#include <algorithm>
#include <cmath>

#include "backend/VO/LocationVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/hog/SceneClickableEvent.h"
#include "vess/events/hog/SceneUnlockEvent.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/hog/ISceneFlow.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/CompleteMoreQuestsToUnlockPopup.h"
#include "vess/ui/popups/VessPopup.h"

namespace vess::ui {

namespace {

// A revisit scene shows once its revisit reaches it, and takes no tap while it waits to be unlocked.
bool isRevisitSceneUnlockable(const backend::VO::SceneVO& scene) {
    return vess::kingdomrevisits::KingdomRevisitsManager::instance().getSceneStatus(scene) ==
           vess::kingdomrevisits::KingdomRevisitsManager::SCENE_UNLOCKABLE;
}

using backend::seams::SeamRegistry;
using datatypes::VessAssetDescriptorEnum;
using events::hog::SceneUnlockEvent;

// The unlock kind of a scene among the player's unlocks.
constexpr std::int32_t SCENE_UNLOCK_TYPE = 2;

// Quest categories that can make the tile glow; highlightScene passes them on together with the
// scene's name.
const std::vector<std::string>& sceneGlowCategories() {
    static const std::vector<std::string> categories = {"play_scene", "mastery_2",    "mastery_3",
                                                        "mastery_4",  "unlock_scene", "collect_item"};
    return categories;
}

std::shared_ptr<platform::DisplayObjectContainer> containerNamed(const platform::DisplayObjectContainer* in,
                                                                 const std::string& name) {
    // A null parent gives null, so lookups can be chained: without a front clip the thumbnail
    // holder simply becomes null. A child that is not a container gives null too.
    return in ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(in->getChildByName(name))
              : nullptr;
}

std::string text(const backend::VO::Text& t) {
    return backend::VO::textOf(t);
}

} // namespace

PlaySceneTileShared::PlaySceneTileShared(ConstructionKey key, PlaySceneTileData data)
    : UITile(key), tileData_(std::move(data)) {
    // Registered at construction because the tile may be put on stage before its art arrives;
    // onStage ignores the event until the tile is ready.
    stageListener_ =
        addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event& e) { onStage(e); });
}

PlaySceneTileShared::~PlaySceneTileShared() = default;

// --- assets

void PlaySceneTileShared::addAssetsRequired() {
    UITile::addAssetsRequired();
    addCurrentAssets();
    auto& audio = audio::AudioManager::instance();
    audio.CreateAudio(CLICK_SOUND);
    audio.CreateAudio(UNLOCK_SOUND);
}

void PlaySceneTileShared::addCurrentAssets() {
    const auto t4 = vess::managers::T4KingdomManager::instance().getT4Scenes();
    // The match is by record identity, not by name. The result is kept because createUI must ask
    // for the same clip that is requested here.
    t4Art_ = tileData_.sceneVO && std::find(t4.begin(), t4.end(), tileData_.sceneVO) != t4.end();
    addAssetToDownloadBatch(
        {t4Art_ ? VessAssetDescriptorEnum::t4PlaySceneTile() : VessAssetDescriptorEnum::playSceneTile(),
         VessAssetDescriptorEnum::lockIcon(), VessAssetDescriptorEnum::newSceneFlag(),
         VessAssetDescriptorEnum::alert()});
}

void PlaySceneTileShared::assetDownloadingFailed(platform::Event& evt) {
    UITile::assetDownloadingFailed(evt);
    artFailed_ = true;
    // The failure is reported on the tile itself, unlike the ready event, which goes through the
    // global event manager.
    platform::Event failed(TILE_ART_FAILED);
    dispatchEvent(failed);
}

void PlaySceneTileShared::afterAssetsArrived() {
    UITile::afterAssetsArrived();
    if (uiCreated()) {
        markReady();
    }
}

void PlaySceneTileShared::markReady() {
    // The ready event goes out at most once per tile, and not after disposal.
    if (readySent_ || isDisposed()) {
        return;
    }
    readySent_ = true;
    // Off stage the picture waits: readySent_ is already set, so onStage loads it when the tile is
    // shown.
    if (stage() != nullptr) {
        loadImage();
    }
    refreshUI();
    // Sent after the refresh, so listeners find the tile with its faces already set.
    platform::Event ready(PLAY_SCENE_TILE_READY);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(ready);
}

// --- building

void PlaySceneTileShared::createUI() {
    UITile::createUI();
    const auto& scene = tileData_.sceneVO;
    art_ = getClipAsset(t4Art_ ? VessAssetDescriptorEnum::t4PlaySceneTile()
                               : VessAssetDescriptorEnum::playSceneTile(),
                        nullptr, false);
    // Without art or a scene the tile stays empty and its part pointers stay null, which is why
    // later methods test them.
    if (!art_ || !scene) {
        return;
    }
    addChild(art_);
    inkHolder_ = containerNamed(art_.get(), "inkHolder");
    if (inkHolder_) {
        inkHolder_->setVisible(false);
    }
    // A starting look only; highlightScene, called near the end, may replace these filters.
    applyFilters(dropShadow());
    starsMc_ = containerNamed(art_.get(), "stars_mc");
    rewardsMc_ = containerNamed(art_.get(), "rewards_mc");
    front_ = containerNamed(art_.get(), "frontSprHolder");
    hiddenBg_ = art_->getChildByName("hidden_bg");
    thumbHolder_ = containerNamed(front_.get(), "thumbHolder");
    newMc_ = art_->getChildByName("newMC");

    // Title, shrunk in steps from the field's own size until it fits.
    titleTf_ = std::dynamic_pointer_cast<platform::TextField>(art_->getChildByName("sceneTitle"));
    if (titleTf_) {
        // The width is read before the text goes in, so the limit is the field's designed width.
        // Ten units are kept free as a margin.
        const double width = titleTf_->width();
        titleTf_->setText(scene->title());
        GameText::shrinkTextSizeToWidth(*titleTf_, width - 10);
    }
    auto& i18n = r51core::managers::I18nManager::instance();
    const std::string newText = i18n.getGenericText("NEW_TEXT");
    if (auto marker = containerNamed(art_.get(), "newMC")) {
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(marker->getChildByName("newText"))) {
            const double width = field->width();
            field->setText(newText);
            GameText::shrinkTextSizeToWidth(*field, width);
        }
    }
    flag_ = getClipAsset(VessAssetDescriptorEnum::newSceneFlag(), nullptr, false);
    if (flag_) {
        if (auto marker = containerNamed(flag_.get(), "newMC")) {
            if (auto field =
                    std::dynamic_pointer_cast<platform::TextField>(marker->getChildByName("newText"))) {
                // As with the title, the limit is measured before the text can affect the field.
                const double width = field->width();
                field->setText(newText);
                GameText::shrinkTextSizeToWidth(*field, width);
            }
        }
    }

    // The lock: centred in the art above a bottom margin of a tenth of its height, then under the
    // middle of the star row.
    lock_ = getClipAsset(VessAssetDescriptorEnum::lockIcon(), nullptr, false);
    if (lock_) {
        art_->addChild(lock_);
        lock_->gotoAndStop(1);
        lock_->setX((art_->width() - lock_->width()) / 2);
        // For art 200 high and a lock 40 high this gives (180 - 40) / 2 = 70. The alignment below
        // changes only the horizontal position.
        lock_->setY((art_->height() * 0.9 - lock_->height()) / 2);
        if (starsMc_) {
            r51core::ui::Align::alignToClip(lock_.get(), starsMc_.get(), r51core::ui::Align::CENTER_X);
        }
    }

    // Kind icon.
    const std::string kind = text(scene->kind);
    // The "std" kind wins over the LSD check, and whatever matches neither gets the normal icon.
    // The loop hides the other two icons and skips those the art lacks.
    const char* shown = kind == "std" ? "stdIcon" : (scene->isLsdScene() ? "lsdIcon" : "normalIcon");
    for (const char* icon : {"stdIcon", "lsdIcon", "normalIcon"}) {
        if (auto child = front_ ? front_->getChildByName(icon) : nullptr) {
            child->setVisible(std::string(icon) == shown);
        }
    }
    addStars();

    // Lock state, then the hiding rule for a Locked tile.
    const bool unlocked =
        scene->isT4Scene() ||
        (managers::UserUnlocksManager::instance().isUnlocked(SCENE_UNLOCK_TYPE, text(scene->name)) &&
         managers::hog::HogStaticDataManager::instance().isLocationUnlocked(text(scene->location)));
    // A T4 scene counts as unlocked without asking the managers; other scenes need both their own
    // unlock and their location's. locked_ follows the player's unlock while state_ follows the
    // look, so the two can differ after the lock animation.
    locked_ = !unlocked;
    // isHidden is asked only for a scene that is not unlocked; it chooses between showing the lock
    // and hiding the picture.
    state_ = unlocked ? State::Unlocked : (isHidden() ? State::Hidden : State::Locked);
    tooltip_ = state_ == State::Hidden ? i18n.getTextByKeyAndGroup(TOOLTIP_KEY, "tooltip") : std::string();
    initLock();

    loadInkItem();
    if (inkHolder_) {
        // Above the art, where the theme picture and the material show.
        addChild(inkHolder_);
        // The holder moves from the art to the tile, so the art's offset is added to keep it in
        // place: at x 10 inside art at x 5 it ends at 15.
        inkHolder_->setX(inkHolder_->x() + art_->x());
        inkHolder_->setY(inkHolder_->y() + art_->y());
    }
    // Runs after the holder has been moved and the material requested, since an override may make
    // the holder visible.
    highlightScene();

    // Listening starts only now because the handler changes the lock, the marker and the state set
    // up above.
    unlockedListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        SceneUnlockEvent::SCENE_UNLOCKED, [this](platform::Event& e) { onSceneUnlocked(e); });
    leftStageListener_ =
        addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event& e) { onLeftStage(e); });
    // Sizes are stored without the UI scale: art 300 wide at a scale of 2 gives 150. A scale of
    // zero or less counts as 1, which avoids dividing by zero.
    tileWidth_ = art_->width() / (scaleFactor > 0 ? scaleFactor : 1);
    tileHeight_ = art_->height() / (scaleFactor > 0 ? scaleFactor : 1);
}

std::vector<std::shared_ptr<platform::BitmapFilter>> PlaySceneTileShared::dropShadow() {
    // Distance 5 at 45 degrees, opaque grey, a blur of 5 both ways, strength 2 and quality 3.
    return {std::make_shared<platform::DropShadowFilter>(5, 45, 0x666666, 1, 5, 5, 2, 3)};
}

void PlaySceneTileShared::applyFilters(const std::vector<std::shared_ptr<platform::BitmapFilter>>& filters) {
    // The filters go on the art, not the tile, so the ink holder, which createUI moves out of the
    // art, is not covered by them.
    if (art_) {
        art_->setFilters(filters);
    }
}

void PlaySceneTileShared::highlightScene() {
    const auto& scene = tileData_.sceneVO;
    // Whatever the helper returns takes the place of the drop shadow set during building.
    applyFilters(
        vess::quests::helpers::QuestUIHelper::getGlowFilter(sceneGlowCategories(), text(scene->name)));
    showThemeIcon();
}

void PlaySceneTileShared::showThemeIcon() {
    if (t4Art_ && inkHolder_) {
        vess::quests::helpers::QuestUIHelper::showT4QuestThemeIcon(text(tileData_.sceneVO->name), *this);
    }
}

void PlaySceneTileShared::loadInkItem() {
    if (tileData_.itemKey.empty() || !inkHolder_) {
        return;
    }
    // The picture loads into a detached sprite that joins the ink holder only on success, so a
    // failed load leaves the holder as it was.
    inkItemHolder_ = std::make_shared<platform::Sprite>();
    const double w = inkHolder_->width();
    // Five scaled units are taken off the height: at a scale of 2, a holder 110 high leaves 100
    // for the picture.
    const double h = inkHolder_->height() - 5 * scaleFactor;
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    managers::util::LoadImageUtil::loadImage(
        "$CATALOG$/img/materials/$UISCALE$/" + tileData_.itemKey + ".jxr", nullptr, inkItemHolder_, w, h,
        [this, weak](const std::shared_ptr<platform::Bitmap>&) {
            // The weak reference must be tested first: once the tile is destroyed, isDisposed and
            // the members would be read through a dangling pointer.
            if (weak.expired() || isDisposed() || !inkHolder_ || !inkItemHolder_) {
                return;
            }
            inkHolder_->addChild(inkItemHolder_);
        },
        nullptr, managers::util::LoadImageUtil::SHOW_ALL);
}

// --- stars

std::shared_ptr<platform::MovieClip> PlaySceneTileShared::starClip(int star) const {
    return starsMc_ ? std::dynamic_pointer_cast<platform::MovieClip>(
                          starsMc_->getChildByName("star" + std::to_string(star)))
                    : nullptr;
}

void PlaySceneTileShared::addStars() {
    std::vector<std::shared_ptr<platform::MovieClip>> stars;
    // Clip names count from 1. A missing star is pushed as null, so star3 still sits at index 2
    // and the levels stay matched to their clips.
    for (int i = 1; i <= 5; ++i) {
        stars.push_back(starClip(i));
    }
    setStars(stars, managers::hog::HogMasteryManager::instance().getSceneMasteryLevel(
                        text(tileData_.sceneVO->name)));
}

void PlaySceneTileShared::setStars(const std::vector<std::shared_ptr<platform::MovieClip>>& stars,
                                   double level) {
    // Every star goes back to its empty first frame before filling, so nothing remains from an
    // earlier level.
    for (const auto& star : stars) {
        if (star) {
            star->gotoAndStop(1);
            star->setFilters({});
        }
    }
    // An undefined level leaves the whole row empty.
    if (std::isnan(level)) {
        return;
    }
    // Example with 11 frames per star and level 2.5: stars 1 and 2 stop on frame 11, star 3 on
    // floor(10 * 0.5 + 0.5) + 1 = 6, and stars 4 and 5 stay on frame 1. A level of 5 fills the row
    // with no partial star.
    const double whole = std::floor(level);
    const double fraction = level - whole;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const auto& star = stars[i];
        if (!star) {
            continue;
        }
        const double n = static_cast<double>(i + 1);
        const int frames = star->totalFrames();
        if (n <= whole) {
            star->gotoAndStop(frames);
        } else if (n == whole + 1) {
            // The runtime's rounding: halves go up.
            const int frame =
                std::min(frames, static_cast<int>(std::floor((frames - 1) * fraction + 0.5)) + 1);
            star->gotoAndStop(frame);
            // Only a star that looks partly filled is darkened. With 11 frames a fraction of 0.04
            // rounds to frame 1, so that star stays plain and empty.
            if (frame > 1 && frame < frames) {
                star->setFilters({UIFilters::darkenFilter()});
            }
        }
    }
}

// --- lock state

std::string PlaySceneTileShared::buildingBaseKey() const {
    // The location's record names its base structure. When there is no record or its key is empty,
    // the location key itself serves as the base key.
    const std::string location = text(tileData_.sceneVO->location);
    if (const auto record = managers::hog::HogStaticDataManager::instance().getLocationVO(location)) {
        if (!backend::VO::isNullOrEmpty(record->base_structure_key)) {
            return text(record->base_structure_key);
        }
    }
    return location;
}

std::string PlaySceneTileShared::islandOfLocation() const {
    const auto base =
        SeamRegistry::instance().get<backend::seams::IKingdomScenes>().getStructureBaseTypeByKey(
            buildingBaseKey());
    // An unknown structure type gives an empty island key, which callers pass on unchanged.
    return base ? text(base->island_key) : std::string();
}

bool PlaySceneTileShared::isHidden() const {
    const auto& scene = tileData_.sceneVO;
    // A revisit scene depends on its revisit status alone; neither its building nor a quest is
    // looked at.
    if (scene->isRevisitScene()) {
        return !isRevisitSceneUnlockable(*scene);
    }
    // Other scenes stay hidden until the building they belong to is unlocked.
    if (!SeamRegistry::instance().get<backend::seams::IKingdomScenes>().isUnlockedByStructureBaseKey(
            buildingBaseKey())) {
        return true;
    }
    const auto quest = quests::managers::QuestManager::instance().getNextSceneOrLocationUnlockQuestForKingdom(
        islandOfLocation());
    const auto task = quest ? quest->getQuestOfCategory("unlock_scene") : nullptr;
    // The lock is shown only on the scene that the next unlock quest names. If its task names
    // scene B, the tile of scene A is hidden, and with no such quest or task the tile is hidden
    // too.
    return !task || text(task->category_specific_data) != text(scene->name);
}

void PlaySceneTileShared::initLock() {
    if (lock_) {
        lock_->gotoAndStop(1);
        lock_->setVisible(state_ == State::Locked);
    }
    // Kept in a field because the thumbnail is often loaded later; loadImage applies it to each
    // new picture.
    imageVisible_ = state_ != State::Hidden;
    updateImageVisiblity();
    // The marker is for unlocked revisit scenes without a full star yet: a level of 0.9 floors to
    // 0 and shows it, a level of 1 does not.
    showNewMarker(state_ == State::Unlocked && tileData_.sceneVO->isRevisitScene() &&
                  std::floor(managers::hog::HogMasteryManager::instance().getSceneMasteryLevel(
                      text(tileData_.sceneVO->name))) < 1);
    // Dropped first because initLock runs again after an unlock, when the tile must no longer
    // react to the drop animation.
    dropListener_ = platform::ScopedListener();
    if (state_ == State::Locked) {
        dropListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            SceneUnlockEvent::SCENE_UNLOCKED_DROP_ANIMATION_COMPLETE,
            [this](platform::Event& e) { onDropAnimationComplete(e); });
    }
}

void PlaySceneTileShared::showNewMarker(bool shown) {
    if (newMc_) {
        newMc_->setVisible(shown);
    }
}

void PlaySceneTileShared::updateImageVisiblity() {
    if (thumb_) {
        thumb_->setVisible(imageVisible_);
    }
}

void PlaySceneTileShared::onSceneUnlocked(platform::Event& e) {
    auto* unlock = dynamic_cast<SceneUnlockEvent*>(&e);
    // The event is global, so each tile picks out its own scene by name. A repeated event finds
    // locked_ false and does nothing.
    if (!unlock || unlock->name != text(tileData_.sceneVO->name) || !locked_) {
        return;
    }
    locked_ = false;
    // Must be set before initLock, which derives the lock, the picture, the marker and the drop
    // listener from it.
    state_ = State::Unlocked;
    tooltip_.clear();
    initLock();
    // The flag has a parent only if the lock animation got as far as attaching it.
    if (flag_ && flag_->parent() != nullptr) {
        flag_->parent()->removeChild(flag_.get());
    }
    events::hog::SceneClickableEvent clickable(events::hog::SceneClickableEvent::MAKE_CLICKABLE,
                                               tileData_.sceneVO);
    // Sent last, so listeners find the tile already unlocked.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(clickable);
}

void PlaySceneTileShared::onDropAnimationComplete(platform::Event&) {
    // The listener serves once; a second drop event must not restart the lock animation.
    dropListener_ = platform::ScopedListener();
    if (state_ != State::Locked || !lock_) {
        return;
    }
    audio::AudioManager::instance().Play(UNLOCK_SOUND);
    const int last = lock_->totalFrames();
    // A lock with a single frame has nothing to play, so the end step follows at once.
    if (last <= 1) {
        onLockAnimationComplete();
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    // Frame scripts count from 0 while gotoAndPlay counts from 1, so last - 1 is the final frame:
    // 19 for a clip of 20 frames.
    lock_->addFrameScript(last - 1, [this, weak] {
        if (!weak.expired() && !isDisposed()) {
            onLockAnimationComplete();
        }
    });
    lock_->gotoAndPlay(1);
}

void PlaySceneTileShared::onLockAnimationComplete() {
    if (lock_) {
        // The script is removed so that it cannot run this step again if the clip is played later.
        lock_->addFrameScript(lock_->totalFrames() - 1, nullptr);
        lock_->gotoAndStop(1);
        lock_->setVisible(false);
    }
    // The lock is gone but locked_ is still true, so taps are treated like those on a hidden tile
    // until SCENE_UNLOCKED arrives. It is set before the return below so that a missing flag clip
    // does not hold it back.
    state_ = State::UnlockPlayed;
    if (!flag_ || !art_) {
        return;
    }
    // The flag takes the place of the art's own marker; without one it keeps its own position.
    if (newMc_) {
        flag_->setX(newMc_->x());
        flag_->setY(newMc_->y());
    }
    art_->addChild(flag_);
    const int last = flag_->totalFrames();
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    // A flag with one frame is simply left showing.
    if (last > 1) {
        flag_->addFrameScript(last - 1, [this, weak] {
            if (!weak.expired() && !isDisposed()) {
                onFlagAnimationComplete();
            }
        });
        flag_->gotoAndPlay(1);
    }
}

void PlaySceneTileShared::onFlagAnimationComplete() {
    if (flag_) {
        // Without the stop the clip would loop. It rests here until onSceneUnlocked takes it away.
        flag_->stop();
    }
}

// --- thumbnail

void PlaySceneTileShared::onStage(platform::Event&) {
    // Before the tile is ready this does nothing, since markReady loads the picture for a tile
    // already on stage.
    if (readySent_) {
        loadImage();
    }
}

void PlaySceneTileShared::onLeftStage(platform::Event&) {
    unlockedListener_ = platform::ScopedListener();
    // stageListener_ is kept, so coming back on stage loads the thumbnail again.
    leftStageListener_ = platform::ScopedListener();
}

void PlaySceneTileShared::loadImage() {
    if (!thumbHolder_ || isDisposed()) {
        return;
    }
    // A reload replaces the picture shown before, so only one texture stays per tile.
    if (thumb_) {
        if (thumb_->parent() != nullptr) {
            thumb_->parent()->removeChild(thumb_.get());
        }
        thumb_.reset();
    }
    // A loader still showing from an earlier request is reused, so loaders do not pile up on the
    // front.
    if (!loader_ && front_) {
        loader_ = overlays::WorldLoadingScreen::showSimpleLoaderOn(*front_);
    }
    setLockAlpha(LOCK_DIM_ALPHA);
    std::weak_ptr<platform::DisplayObject> weak = shared_from_this();
    auto bitmap = std::make_shared<platform::Bitmap>();
    // Stored before the request starts because both callbacks compare thumb_ with their own bitmap
    // to tell whether they are still current.
    thumb_ = bitmap;
    managers::util::LoadImageUtil::loadImage(
        tileData_.sceneVO->small_thumb_url(), bitmap, thumbHolder_, thumbHolder_->width(),
        thumbHolder_->height(),
        [this, weak, bitmap](const std::shared_ptr<platform::Bitmap>& loaded) {
            // If a newer load has replaced thumb_, this late result is ignored and the loader
            // stays for the newer one.
            if (!weak.expired() && !isDisposed() && thumb_ == bitmap) {
                onIconLoaded(loaded);
            }
        },
        [this, weak, bitmap] {
            if (!weak.expired() && !isDisposed() && thumb_ == bitmap) {
                onIconError();
            }
        },
        r51core::ui::Layout::NO_BORDER);
    // A hidden scene's picture is loaded as well but kept invisible, ready to be shown on unlock.
    updateImageVisiblity();
}

void PlaySceneTileShared::onIconLoaded(const std::shared_ptr<platform::Bitmap>&) {
    if (loader_) {
        overlays::WorldLoadingScreen::removeLoader(loader_);
        loader_.reset();
    }
    // Ends the dimming that loadImage put on the lock.
    setLockAlpha(1);
    updateImageVisiblity();
}

void PlaySceneTileShared::onIconError() {
    if (loader_) {
        overlays::WorldLoadingScreen::removeLoader(loader_);
        loader_.reset();
    }
    setLockAlpha(1);
    if (thumb_ && thumb_->parent() != nullptr) {
        thumb_->parent()->removeChild(thumb_.get());
    }
    // With no picture kept, the tile shows none until the next time on stage asks again.
    thumb_.reset();
}

void PlaySceneTileShared::setLockAlpha(double alpha) {
    if (lock_) {
        lock_->setAlpha(alpha);
    }
}

std::shared_ptr<platform::DisplayObject> PlaySceneTileShared::part(const std::string& name) const {
    if (!art_) {
        return nullptr;
    }
    if (auto found = art_->getChildByName(name)) {
        return found;
    }
    // The art is searched first, but createUI moves the ink holder to the tile itself, so it has
    // to be answered from the field. The front's own children come last.
    if (name == "inkHolder") {
        return inkHolder_;
    }
    return front_ ? front_->getChildByName(name) : nullptr;
}

// --- tap

void PlaySceneTileShared::onMouseClick(platform::Event&) {
    handleTap();
}

std::vector<std::shared_ptr<backend::VO::SceneVO>> PlaySceneTileShared::sceneList() const {
    const auto& scene = tileData_.sceneVO;
    if (!scene) {
        return {};
    }
    const std::string kind = text(scene->kind);
    // These kinds are played alone, and the test comes before the LSD check, so a "std" scene
    // never opens a chain.
    if (kind == "regular" || kind == "std") {
        return {scene};
    }
    if (scene->isLsdScene()) {
        auto chain = managers::hog::HogStaticDataManager::instance().getLSDSceneSequence(text(scene->name));
        // With no known sequence the scene stands alone, so the tap still opens an intro.
        if (chain.empty()) {
            chain.push_back(scene);
        }
        return chain;
    }
    // A kind that is not recognised gives an empty list, which handleTap takes as having no intro.
    return {};
}

void PlaySceneTileShared::handleTap() {
    // Reset first, so every early return below reports Nothing unless it opened a popup.
    lastTap_ = TapResult::Nothing;
    if (!uiCreated() || !tileData_.sceneVO || isDisposed()) {
        return;
    }
    // Played before the state checks, so a tap that opens nothing still clicks.
    audio::AudioManager::instance().Play(CLICK_SOUND);
    const auto& scene = tileData_.sceneVO;
    auto& seams = SeamRegistry::instance();
    // After the lock animation the scene still awaits its unlock event, so it is answered like a
    // hidden one.
    const bool hiddenLike = state_ == State::Hidden || state_ == State::UnlockPlayed;
    if (scene->isRevisitScene()) {
        if (hiddenLike) {
            return;
        }
        if (state_ == State::Locked && isRevisitSceneUnlockable(*scene)) {
            return;
        }
    } else if (hiddenLike) {
        const auto building =
            seams.get<backend::seams::IKingdomScenes>().getStructureEntityByBaseKey(buildingBaseKey());
        const auto base = building ? building->structureBaseTypeVO() : nullptr;
        // The hint appears only when the building exists. Its island comes from the building's own
        // type, or from the location if that type is missing.
        if (building) {
            lastTap_ = TapResult::CompleteMoreQuests;
            popups::CompleteMoreQuestsToUnlockPopup::show(base ? text(base->island_key) : islandOfLocation());
        }
        return;
    } else if (state_ == State::Locked) {
        const auto story = quests::managers::QuestManager::instance().getActiveStoryQuestForKingdom(
            islandOfLocation(), {"normal"});
        // For a locked scene the hint appears when the story quest is absent or has neither a
        // crafting nor a scene unlock task.
        if (!story ||
            (!story->getQuestOfCategory("craft_item") && !story->getQuestOfCategory("unlock_scene"))) {
            lastTap_ = TapResult::CompleteMoreQuests;
            popups::CompleteMoreQuestsToUnlockPopup::show(islandOfLocation());
            return;
        }
        // The scene is locked but its location is open: the tap ends with no popup, and lastTap_
        // stays Nothing.
        if (managers::hog::HogStaticDataManager::instance().isLocationUnlocked(text(scene->location))) {
            return;
        }
    }
    const auto scenes = sceneList();
    if (scenes.empty()) {
        platform::trace("PlaySceneTile: scene " + text(scene->name) + " of kind \"" + text(scene->kind) +
                        "\" has no intro; only the click plays");
        return;
    }
    // A chain that holds one scene counts as a plain intro, so the number of scenes decides and
    // not their kind.
    lastTap_ = scenes.size() > 1 ? TapResult::ChainIntro : TapResult::Intro;
    addPlatformSpecificClickAction(scenes);
    audio::AudioManager::instance().Play(INTRO_SOUND);
}

void PlaySceneTileShared::displayIndependantPopup(const std::shared_ptr<popups::VessPopup>& popup) {
    if (!popup) {
        return;
    }
    // Set only when there is one, so a popup otherwise keeps its own callback.
    if (tileData_.onSubPopCloseCallback) {
        popup->onCloseCallback = tileData_.onSubPopCloseCallback;
    }
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}

void PlaySceneTileShared::playScene(std::function<void()> setTileStatus) {
    startScenes(sceneFlow(), sceneList(), std::move(setTileStatus));
}

::vess::managers::hog::ISceneFlow* PlaySceneTileShared::sceneFlow() const {
    return tileData_.sceneFlow;
}

void PlaySceneTileShared::startScenes(::vess::managers::hog::ISceneFlow* flow,
                                      std::vector<std::shared_ptr<backend::VO::SceneVO>> scenes,
                                      std::function<void()> setTileStatus) {
    // Checked first because the trace below reads the front scene.
    if (scenes.empty()) {
        return;
    }
    if (!flow) {
        platform::trace("PlaySceneTile: no scene flow to start scene " + text(scenes.front()->name));
        return;
    }
    flow->startScene(std::move(scenes), true, true, std::nullopt, std::move(setTileStatus));
}

void PlaySceneTileShared::dispose() {
    // A second call does nothing.
    if (isDisposed()) {
        return;
    }
    // Listeners go first, so the removals below cannot call back into a tile that is half torn
    // down.
    stageListener_ = platform::ScopedListener();
    leftStageListener_ = platform::ScopedListener();
    unlockedListener_ = platform::ScopedListener();
    dropListener_ = platform::ScopedListener();
    if (lock_) {
        // The animation scripts capture this tile, so they are taken off before the clips are
        // stopped.
        lock_->addFrameScript(lock_->totalFrames() - 1, nullptr);
        lock_->stop();
    }
    if (flag_) {
        flag_->addFrameScript(flag_->totalFrames() - 1, nullptr);
        flag_->stop();
    }
    if (loader_) {
        overlays::WorldLoadingScreen::removeLoader(loader_);
        loader_.reset();
    }
    if (thumb_ && thumb_->parent() != nullptr) {
        thumb_->parent()->removeChild(thumb_.get());
    }
    thumb_.reset();
    UITile::dispose();
    // Released after the base has finished, because several methods read the scene without a null
    // test.
    tileData_.sceneVO.reset();
}

} // namespace vess::ui
