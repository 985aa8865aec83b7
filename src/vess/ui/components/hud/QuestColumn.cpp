/*
 * Shows the quest icons and the quest book, and plays two flows in which copies of up to
 * MAX_FLYING icons fly out of the book or back into it. Each flow hides the real icons and book,
 * lays a movie clip over the book and lets frame scripts on that clip launch the copies and end
 * the flow. openingPlaying_ and closingPlaying_ guard those scripts, and both flows share
 * flyingHolder_, so clearFlyingCopies() runs before either starts. The closing flow also owes its
 * caller a callback, which is paid when it ends, is refused, is cut short or the column is
 * disposed.
 */
#include "vess/ui/components/hud/QuestColumn.h"

#include <cmath>

#include "platform/core/IntConversion.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Tween.h"
#include "r51core/Game.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/components/HUDQuestIconColumn.h"
#include "vess/quests/ui/icons/HUDQuestIcon.h"
#include "vess/quests/ui/icons/QuestBookHUDIcon.h"
#include "vess/ui/base/BaseIcon.h"
#include "vess/ui/base/BaseIconColumn.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace vess::ui::components::hud {

namespace {

using datatypes::VessAssetDescriptorEnum;

// Frame numbers here count from 1, while addFrameScript() takes an index from 0, hence the "- 1"
// at each use. The array index is the copy's position: position 0 starts at frame 26, position 2
// at frame 38.
constexpr int OPENING_FRAMES[] = {26, 32, 38};
constexpr int CLOSING_FRAMES[] = {10, 16, 22}; // positions 2, 1, 0
constexpr int LAST_FRAME = 64;
constexpr int OPENING_SPLAT_END = 20;
constexpr int CLOSING_SPLAT_END = 22;
constexpr double FLIGHT = 0.53;

// Back easings with an overshoot of 1 (the toolkit's named ones overshoot by 1.70158).
double backOut(double t) {
    // Reaches the target at t = 0.5, passes it by 1/27 of the distance (about 3.7%) at t = 2/3,
    // and settles back on it at t = 1.
    const double u = t - 1;
    return u * u * (2 * u + 1) + 1;
}
double backIn(double t) {
    // The mirror of backOut: it first pulls back by 1/27 of the distance at t = 1/3, is at the
    // start again at t = 0.5, then runs to the target.
    return t * t * (2 * t - 1);
}

// A flying copy of the quest's HUD icon; none for a quest the player does not hold.
std::shared_ptr<platform::DisplayObject> copyOf(const quests::ui::components::HUDQuestIconColumn& column,
                                                const std::string& key) {
    return column.createMacroQuestIcon(
        quests::managers::QuestManager::instance().getUserMacroQuestVOByMacroQuestTypeKey(key));
}

std::shared_ptr<platform::DisplayObject> questHolderOf(platform::DisplayObjectContainer& c) {
    return c.getChildByName("questHolder");
}

// Parks the clip on frame 1 and takes it off its parent, if it has one. Frame scripts stay
// attached, so a later gotoAndPlay(1) runs them again unless they are replaced or cleared.
void stopClip(platform::MovieClip& clip) {
    clip.stop();
    clip.gotoAndStop(1);
    if (auto* parent = clip.parent()) {
        parent->removeChild(&clip);
    }
}

// A quest copy's vertical flight to `target`; the tween holds the copy weakly, so a column torn
// down mid-flight leaves nothing for it to move.
std::shared_ptr<platform::gpu::Tween> flightTo(const std::shared_ptr<platform::DisplayObject>& copy,
                                               double target) {
    auto tween = std::make_shared<platform::gpu::Tween>(static_cast<const void*>(copy.get()), FLIGHT);
    std::weak_ptr<platform::DisplayObject> weak = copy;
    tween->animate(
        "y",
        [weak] {
            auto c = weak.lock();
            return c ? c->y() : 0.0;
        },
        [weak](double v) {
            if (auto c = weak.lock()) {
                c->setY(v);
            }
        },
        target);
    return tween;
}

} // namespace

QuestColumn::QuestColumn(ConstructionKey key) : UIComponentSprite(key) {}

QuestColumn::~QuestColumn() {
    // The frame scripts capture this, so they must not stay on a clip that something else still
    // holds. After dispose() the clip pointers are empty and this does nothing.
    clearFrameScripts();
}

void QuestColumn::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    audio::AudioManager::instance().CreateAudio(SOUND, audio::AudioConstants::SOUND);
    // One object under two pointers: questIcons_ serves the quest calls, such as adding a
    // location's quests or copying an icon, and icons_ serves lookup, layout and visibility.
    questIcons_ = create<quests::ui::components::HUDQuestIconColumn>();
    icons_ = questIcons_;
    book_ = create<quests::ui::icons::QuestBookHUDIcon>();
    waitForChild(icons_);
    waitForChild(book_);
    for (const auto& ad :
         {VessAssetDescriptorEnum::questOpeningFlowAnimation(),
          VessAssetDescriptorEnum::questClosingFlowAnimation(), VessAssetDescriptorEnum::openingInkSplat(),
          VessAssetDescriptorEnum::closingInkSplat()}) {
        addAssetToDownload(ad);
    }
}

void QuestColumn::onAssetsArrived() {
    addChild(icons_);
    addChild(book_);
    // Any of the four clips may be null; each later use checks for it, and a flow without its main
    // clip is not played.
    openingClip_ = getClipAsset(VessAssetDescriptorEnum::questOpeningFlowAnimation(), nullptr, false);
    closingClip_ = getClipAsset(VessAssetDescriptorEnum::questClosingFlowAnimation(), nullptr, false);
    openingSplat_ = getClipAsset(VessAssetDescriptorEnum::openingInkSplat(), nullptr, false);
    closingSplat_ = getClipAsset(VessAssetDescriptorEnum::closingInkSplat(), nullptr, false);
    for (const auto& clip : {openingClip_, closingClip_, openingSplat_, closingSplat_}) {
        if (clip) {
            clip->stop();
        }
    }
    for (const auto& clip : {openingClip_, closingClip_}) {
        if (clip) {
            // The flow clips lie over the book while they play, so they must not catch taps.
            clip->setMouseEnabled(false);
            clip->setMouseChildren(false);
        }
    }
    // One holder serves both flows: each adds it to its own clip, on top of that clip's art.
    flyingHolder_ = std::make_shared<platform::Sprite>();
    flyingHolder_->setMouseEnabled(false);
    UIComponentSprite::onAssetsArrived();
}

void QuestColumn::updateLayout() {
    UIComponentSprite::updateLayout();
    if (icons_) {
        icons_->setX(0);
        icons_->setY(0);
    }
    if (book_ && book_->parent() == this) {
        // Its bottom on the bottom edge of the screen, in whole stage pixels.
        const double scaleY = r51core::device::StageReference::stageUIscaleY();
        // For example, with an app height of 640, a book 90.5 high and a scale of 1.5, (640 -
        // 90.5) * 1.5 = 824.25 becomes 824, which is then converted to this column's coordinates.
        const double top = std::floor((r51core::Game::appHeight() - book_->height()) * scaleY);
        book_->setY(globalToLocal(platform::Point{0, top}).y);
    }
}

platform::Point QuestColumn::getGlobalCoords() const {
    return localToGlobal(platform::Point{0, 0});
}

void QuestColumn::showQuestBookIcon() {
    if (book_) {
        book_->setVisible(true);
    }
}

void QuestColumn::hideQuestBookIcon() {
    if (book_) {
        book_->setVisible(false);
    }
    // With false, an opening in progress ends without showing the book again; left running, its
    // last frame would bring the book back.
    endOpening(false);
}

void QuestColumn::showQuestBookBannerAnimation(const std::string& questKey) {
    if (book_) {
        book_->showRewardAnimation(questKey);
    }
}

// Shifts the clip so that its own questHolder falls on that of the book's icon. If either is
// missing, the clip stays where it was.
void QuestColumn::placeOverBook(platform::MovieClip& clip) {
    // Added first, because the clip's global position can be measured only once it is on the
    // display list.
    addChild(std::static_pointer_cast<platform::DisplayObject>(clip.shared_from_this()));
    const auto& icon = book_->icon();
    auto target = icon ? questHolderOf(*icon) : nullptr;
    auto own = questHolderOf(clip);
    if (!target || !own) {
        return;
    }
    const auto want = target->localToGlobal(platform::Point{0, 0});
    const auto have = own->localToGlobal(platform::Point{0, 0});
    const double sx = r51core::device::StageReference::stageUIscaleX();
    const double sy = r51core::device::StageReference::stageUIscaleY();
    // The gap is in stage pixels and x is unscaled, so it is divided by the UI scale: 300 wanted,
    // 240 found and a scale of 1.5 move the clip by 40. A scale of 0 or less counts as 1.
    clip.setX(clip.x() + (want.x - have.x) / (sx > 0 ? sx : 1));
    clip.setY(clip.y() + (want.y - have.y) / (sy > 0 ? sy : 1));
}

// Besides listing the keys, this adds the location's quests to the icon column, so that getIcon()
// can find them afterwards. The order of the list decides the flying positions.
std::vector<std::string> QuestColumn::questsOf(const std::string& location) {
    if (questIcons_) {
        questIcons_->addIslandMacroQuests(location);
    }
    std::vector<std::string> keys;
    for (const auto& macro :
         quests::managers::QuestManager::instance().getActiveUserMacroQuestsForKingdom(location)) {
        keys.push_back(backend::VO::textOf(macro->macro_quest_type_key));
    }
    return keys;
}

// Where the quest's real icon stands, in the coordinates of `into`. The result depends on where
// `into` is now, so the flows call this after placeOverBook(). An icon that is missing or has no
// parent gives {0, 0}.
platform::Point QuestColumn::restingPlace(const std::string& questKey, platform::DisplayObject& into) const {
    auto icon = icons_ ? icons_->getIcon(questKey) : nullptr;
    if (!icon || !icon->parent()) {
        return {0, 0};
    }
    const auto global = icon->parent()->localToGlobal(platform::Point{icon->x(), icon->y()});
    return into.globalToLocal(global);
}

void QuestColumn::clearFlyingCopies() {
    if (flyingHolder_) {
        while (flyingHolder_->numChildren() > 0) {
            auto child = flyingHolder_->getChildAt(0);
            // Removing the tween also drops its completion handler, so a flight cut short cannot
            // start a splat in the next flow.
            ToolkitJuggler::instance().removeTweens(child.get());
            flyingHolder_->removeChild(child.get());
        }
    }
    if (openingClip_) {
        for (int i = 0; i < MAX_FLYING; ++i) {
            auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                openingClip_->getChildByName("icon" + std::to_string(i)));
            // Child 0 belongs to the clip's own art and stays; copies that have not yet taken off
            // sit from index 1 on.
            while (holder && holder->numChildren() > 1) {
                holder->removeChild(holder->getChildAt(1).get());
            }
        }
    }
}

void QuestColumn::clearFrameScripts() {
    for (const auto& clip : {openingClip_, closingClip_, openingSplat_, closingSplat_}) {
        if (!clip) {
            continue;
        }
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            // Every frame is cleared, so this needs no record of which frames were given a script.
            clip->addFrameScript(f - 1, nullptr);
        }
    }
}

// --- opening ---------------------------------------------------------------------------------

void QuestColumn::showQuestOpeningFlowAnimation() {
    if (isDisposed() || !isAllReady()) {
        return;
    }
    const auto& active = managers::islands::UserIslandManager::instance().getActiveIsland();
    // With no active island the quests of "world" are used.
    const auto list = questsOf(active ? *active : std::string("world"));
    if (list.empty() || closingPlaying_ || !book_->visible() || !openingClip_) {
        // An opening asked for during a closing stops it and plays nothing itself, but the
        // closing's callback still runs so that its caller can go on.
        if (closingPlaying_) {
            stopClosing();
            callClosingCallback();
        }
        icons_->setVisible(true);
        return;
    }
    openingPlaying_ = true;
    clearFlyingCopies();
    book_->setVisible(false);
    icons_->setVisible(false);
    placeOverBook(*openingClip_);
    for (int i = 0; i < MAX_FLYING && i < static_cast<int>(list.size()); ++i) {
        // A quest without an icon in the column has no place to fly to. Its position stays empty
        // and later quests do not move up.
        if (!icons_->getIcon(list[static_cast<std::size_t>(i)])) {
            continue;
        }
        auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            openingClip_->getChildByName("icon" + std::to_string(i)));
        auto copy = copyOf(*questIcons_, list[static_cast<std::size_t>(i)]);
        if (!holder || !copy) {
            continue;
        }
        // The copy waits unseen in its holder, already at its resting place; startOpeningCopy()
        // reads the flight's target from there.
        copy->setAlpha(0);
        const auto at = restingPlace(list[static_cast<std::size_t>(i)], *holder);
        copy->setX(at.x);
        copy->setY(at.y);
        holder->addChild(copy);
    }
    openingClip_->addChild(flyingHolder_);
    for (int i = 0; i < MAX_FLYING; ++i) {
        openingClip_->addFrameScript(OPENING_FRAMES[i] - 1, [this, i] { startOpeningCopy(i); });
    }
    openingClip_->addFrameScript(LAST_FRAME - 1, [this] { endOpening(true); });
    openingClip_->gotoAndPlay(1);
}

void QuestColumn::startOpeningCopy(int position) {
    if (!openingPlaying_ || !openingClip_) {
        return;
    }
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        openingClip_->getChildByName("icon" + std::to_string(position)));
    // Fewer than two children means that no copy was prepared for this position.
    if (!holder || holder->numChildren() < 2) {
        return;
    }
    auto copy = holder->getChildAt(1);
    copy->setAlpha(1);
    // Read before the copy changes parent and its y is overwritten with the start of the flight.
    const double target = std::trunc(copy->y());
    const auto inHolder =
        flyingHolder_->globalToLocal(holder->localToGlobal(platform::Point{copy->x(), copy->y()}));
    holder->removeChild(copy.get());
    flyingHolder_->addChild(copy);
    copy->setX(inHolder.x);
    // The height is measured with this copy already in the holder.
    copy->setY(flyingHolder_->height());
    auto tween = flightTo(copy, target);
    tween->setTransitionFunc(backOut);
    ToolkitJuggler::instance().add(std::move(tween));
    // Position 0 is the first to take off, and the sound and the splat go with it alone.
    if (position == 0) {
        audio::AudioManager::instance().CreateAndPlay(SOUND, audio::AudioConstants::SOUND);
        if (openingSplat_) {
            openingClip_->addChild(openingSplat_);
            // Centred on the holder: with the holder at x 40 and 60 wide, a splat 100 wide goes to
            // 40 + (60 - 100) / 2 = 20.
            openingSplat_->setX(holder->x() + (holder->width() - openingSplat_->width()) / 2);
            openingSplat_->setY(holder->y() + holder->height());
            openingSplat_->addFrameScript(OPENING_SPLAT_END - 1, [this] {
                if (openingSplat_) {
                    stopClip(*openingSplat_);
                }
            });
            openingSplat_->gotoAndPlay(1);
        }
    }
}

// Does nothing unless an opening is playing, so callers need not check and QUEST_ICON_LOADED goes
// out once for each opening. The flown copies stay in flyingHolder_, off screen with the clip,
// until clearFlyingCopies() next runs.
void QuestColumn::endOpening(bool showBook) {
    if (!openingPlaying_) {
        return;
    }
    if (openingClip_) {
        stopClip(*openingClip_);
        ToolkitJuggler::instance().removeTweens(openingClip_.get());
    }
    if (showBook && book_) {
        book_->setVisible(true);
    }
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(QUEST_ICON_LOADED));
    if (icons_) {
        icons_->setVisible(true);
    }
    openingPlaying_ = false;
}

// --- closing ---------------------------------------------------------------------------------

void QuestColumn::callClosingCallback() {
    // Moved out and cleared before the call, so it runs at most once and the callback may itself
    // start another closing flow.
    auto callback = std::move(closingCallback_);
    closingCallback_ = nullptr;
    if (callback) {
        callback();
    }
}

void QuestColumn::showQuestClosingFlowAnimation(std::function<void()> callback) {
    closingCallback_ = std::move(callback);
    // Before the clips arrived or after disposal no frame 64 ever comes: the transition must not
    // wait for it.
    if (isDisposed() || !isAllReady() || !closingClip_) {
        callClosingCallback();
        return;
    }
    // The quests are those of the location being left, not of the active island that the opening
    // uses.
    const auto list = questsOf(transitions::TransitionManager::instance().getFromLocation());
    // With the book hidden and no opening running, there is nothing for the icons to fly into.
    if (!book_->visible() && !openingPlaying_) {
        callClosingCallback();
        return;
    }
    if (list.empty() || openingPlaying_) {
        // An opening in progress is ended at once, with book and icons shown, rather than played
        // backwards. With an empty list and no opening, this call has no effect.
        endOpening(true);
        callClosingCallback();
        return;
    }
    closingPlaying_ = true;
    clearFlyingCopies();
    book_->setVisible(false);
    icons_->setVisible(false);
    placeOverBook(*closingClip_);
    for (int i = 0; i < MAX_FLYING && i < static_cast<int>(list.size()); ++i) {
        const auto& key = list[static_cast<std::size_t>(i)];
        if (!icons_->getIcon(key)) {
            continue;
        }
        auto copy = copyOf(*questIcons_, key);
        if (!copy) {
            continue;
        }
        // startClosingCopy() finds the copy by this name when its frame comes; a skipped quest
        // leaves its number unused.
        copy->setName("icon" + std::to_string(i));
        const auto at = restingPlace(key, *closingClip_);
        copy->setX(at.x);
        copy->setY(at.y);
        flyingHolder_->addChild(copy);
    }
    closingClip_->addChild(flyingHolder_);
    for (int k = 0; k < MAX_FLYING; ++k) {
        // Runs the positions backwards to match CLOSING_FRAMES: with MAX_FLYING at 3, k = 0 gives
        // position 2 at frame 10 and k = 2 gives position 0 at frame 22.
        const int position = MAX_FLYING - 1 - k;
        closingClip_->addFrameScript(CLOSING_FRAMES[k] - 1, [this, position] { startClosingCopy(position); });
    }
    closingClip_->addFrameScript(LAST_FRAME - 1, [this] { finishClosing(); });
    closingClip_->gotoAndPlay(1);
}

void QuestColumn::startClosingCopy(int position) {
    if (!closingPlaying_ || !flyingHolder_) {
        return;
    }
    auto copy = flyingHolder_->getChildByName("icon" + std::to_string(position));
    if (!copy) {
        return;
    }
    // Compared with the number of copies now in the holder: with three there, position 2 brings
    // the splat; with a single one, position 0 does.
    const bool carriesSplat = position == flyingHolder_->numChildren() - 1;
    // Brought to the front, so the copy in flight passes over those still waiting.
    flyingHolder_->setChildIndex(copy.get(), flyingHolder_->numChildren() - 1);
    copy->setVisible(true);
    auto spot = closingClip_->getChildByName("icon");
    // Without an "icon" child in the clip, the target is the copy's own y, so it stays where it is
    // until the tween completes and removes it.
    const double target = spot ? std::trunc(spot->y()) : copy->y();
    auto tween = flightTo(copy, target);
    std::weak_ptr<platform::DisplayObject> weak = copy;
    tween->setTransitionFunc(backIn);
    tween->setOnComplete([this, weak, carriesSplat] {
        auto c = weak.lock();
        if (c && c->parent()) {
            c->parent()->removeChild(c.get());
        }
        // A column disposed during the flight has no clips left: the splat is skipped.
        if (!carriesSplat || !closingSplat_ || !closingClip_) {
            return;
        }
        auto spotNow = closingClip_->getChildByName("icon");
        closingClip_->addChild(closingSplat_);
        // If the spot is gone by now, the splat plays at the position it last had.
        if (spotNow) {
            closingSplat_->setX(spotNow->x() + (spotNow->width() - closingSplat_->width()) / 2);
            closingSplat_->setY(spotNow->y() + spotNow->height());
        }
        closingSplat_->addFrameScript(CLOSING_SPLAT_END - 1, [this] {
            if (closingSplat_) {
                stopClip(*closingSplat_);
            }
        });
        closingSplat_->gotoAndPlay(1);
    });
    ToolkitJuggler::instance().add(std::move(tween));
}

// Leaves closingCallback_ alone: both callers call callClosingCallback() right after it.
void QuestColumn::stopClosing() {
    if (closingClip_) {
        stopClip(*closingClip_);
    }
    closingPlaying_ = false;
}

// Reached from the clip's last frame. The book and icons stay hidden; a later opening flow shows
// them both again when it ends.
void QuestColumn::finishClosing() {
    if (!closingPlaying_) {
        return;
    }
    stopClosing();
    callClosingCallback();
}

void QuestColumn::dispose() {
    // This and the script clearing need the clips, so they come before the pointers are reset.
    clearFlyingCopies();
    clearFrameScripts();
    // Remembered before the flag is cleared; the callback itself waits until everything is torn
    // down, so whatever it does meets a column already disposed.
    const bool waiting = closingPlaying_;
    closingPlaying_ = false;
    openingPlaying_ = false;
    for (const auto& clip : {openingClip_, closingClip_, openingSplat_, closingSplat_}) {
        if (clip) {
            stopClip(*clip);
        }
    }
    openingClip_.reset();
    closingClip_.reset();
    openingSplat_.reset();
    closingSplat_.reset();
    if (book_) {
        book_->dispose();
    }
    if (icons_) {
        icons_->dispose();
    }
    UIComponentSprite::dispose();
    // A transition still waiting for this flow goes on.
    if (waiting) {
        callClosingCallback();
    }
}

} // namespace vess::ui::components::hud
