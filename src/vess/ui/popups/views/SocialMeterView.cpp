/*
 * Shows the player's social ink against the reward levels, with a bar, the rewards, a help button
 * and a tile for the social scene. When the assets arrive, the ink and the number of reached
 * levels are read once from the meter controller, and the build steps then work from that
 * snapshot. The parts are looked up by name in the loaded clip, and a part the art lacks is
 * skipped rather than treated as an error. Layout only positions the four main sections and does
 * nothing until the clip exists.
 */
#include "vess/ui/popups/views/SocialMeterView.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "backend/VO/SceneVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MessageCenterStatus.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/components/ProgressBarFrameComponent.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/tiles/PlaySocialSceneTile.h"

namespace vess::ui::popups {

namespace {
// Evaluated for its side effect at static initialization: it registers the view under its
// qualified name.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<SocialMeterView>(SocialMeterView::QUALIFIED_NAME, {});
    return true;
}();

std::string social(const char* key, const platform::amf::Value& variables = {}) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "social", variables);
}

platform::amf::Value withX(std::int32_t x) {
    auto variables = platform::amf::Value::object();
    variables.set("X", std::to_string(x));
    return variables;
}

// Null for a null parent, a missing child or a child of another type, so callers can chain lookups
// and test only the result.
std::shared_ptr<platform::MovieClip> clipIn(const platform::DisplayObjectContainer* parent,
                                            const std::string& name) {
    return parent ? std::dynamic_pointer_cast<platform::MovieClip>(parent->getChildByName(name)) : nullptr;
}

std::shared_ptr<platform::TextField> fieldIn(const platform::DisplayObjectContainer* parent,
                                             const std::string& name) {
    return parent ? std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(name)) : nullptr;
}

// Accepts a null field, which lets callers pass a lookup straight in. Wrapping is switched on
// before the text is set, so the text is already wrapped when it is shrunk to the field's own
// width.
void shrunk(const std::shared_ptr<platform::TextField>& field, const std::string& value, bool wrap = false) {
    if (!field) {
        return;
    }
    if (wrap) {
        field->setMultiline(true);
        field->setWordWrap(true);
    }
    field->setText(value);
    (void)GameText::shrinkTextSizeToWidth(*field, field->width());
}

} // namespace

SocialMeterView::SocialMeterView(ConstructionKey key) : PopupSubview(key) {
    hideUntilAssetsLoad = true;
}

// Scales ink to the bar's frames, rounds up and adds one, so that any ink above zero moves the
// bar. If BAR_FRAMES were 100, ink 60 of 120 would give ceil(50) + 1 = 51, and full ink 101, one
// past the end.
double SocialMeterView::barValue(std::int32_t ink, std::int32_t max) {
    // A meter without levels has a max of 0; it gets a full bar, and the division by zero is
    // avoided.
    if (max <= 0) {
        return BAR_FRAMES;
    }
    return std::ceil(static_cast<double>(BAR_FRAMES) * ink / max) + 1;
}

// Maps a bar value to a frame counted from 1. With 100 frames, value 51 gives round(50.49) + 1 =
// 51. The cap matters at the top: value 101 gives round(99.99) + 1 = 101, which is held at 100.
std::uint32_t SocialMeterView::barFrame(double value) {
    const double frame = std::round((BAR_FRAMES - 1.0) * value / BAR_FRAMES) + 1;
    return static_cast<std::uint32_t>(std::min(frame, static_cast<double>(BAR_FRAMES)));
}

// Counts the levels reached, so the result is also the index of the next one. The levels must
// ascend, because the loop stops at the first one not reached. With levels 50, 100 and 200, ink
// 120 gives 2 and ink 200 gives 3.
std::int32_t SocialMeterView::rewardIndexOf(std::int32_t ink, const std::vector<std::int32_t>& levels) {
    std::int32_t index = 0;
    for (const auto level : levels) {
        // Ink equal to a level counts as having reached it.
        if (ink < level) {
            break;
        }
        ++index;
    }
    return index;
}

std::string SocialMeterView::getTitle() const {
    return social("SOCIAL_METER_TITLE");
}

void SocialMeterView::addAssetsRequired() {
    PopupSubview::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::socialMeterAssets());
}

void SocialMeterView::onAssetsArrived() {
    PopupSubview::onAssetsArrived();
    // Must precede setupUI: the bar, the texts, the rewards and the scene tile all use the values
    // read here.
    readMeterStatus();
    setupUI();
}

void SocialMeterView::readMeterStatus() {
    const auto* meter = managers::DavaveIslandManager::instance().socialMeterController();
    // The fraction is cut off, not rounded: ink of 99.8 counts as 99 and does not reach a level of
    // 100. Without a controller both values are 0.
    inkValue_ = meter ? static_cast<std::int32_t>(std::trunc(meter->getSocialInk())) : 0;
    rewardIndex_ = meter ? rewardIndexOf(inkValue_, meter->rewardsLevel()) : 0;
}

void SocialMeterView::setupUI() {
    clip_ = getClipAsset(datatypes::VessAssetDescriptorEnum::socialMeterAssets(), nullptr, false);
    if (!clip_) {
        platform::trace("SocialMeterView: no meter art");
        return;
    }
    inkAsset_ = clipIn(clip_.get(), "inkAsset");
    textAsset_ = clipIn(clip_.get(), "textAsset");
    bottomAsset_ = clipIn(clip_.get(), "bottomAsset");
    _rewardAsset = clipIn(clip_.get(), "rewardAsset");
    const auto* meter = managers::DavaveIslandManager::instance().socialMeterController();
    socialScene_ = meter ? meter->getSocialSceneToPlay() : nullptr;
    // With no controller, or no scene chosen by it, the tile falls back to the default scene.
    if (!socialScene_) {
        socialScene_ = managers::hog::HogStaticDataManager::instance().getSceneVO(DEFAULT_SCENE);
    }
    addChild(clip_);
    buildInkBar();
    buildTexts();
    buildHelpButton();
    buildRewards();
    buildSceneTile();
    invalidate();
    // Sent last, so listeners find the page built. When the art is missing the early return above
    // skips it.
    platform::Event ready(SOCIAL_METER_READY);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(ready);
}

void SocialMeterView::buildInkBar() {
    const auto* meter = managers::DavaveIslandManager::instance().socialMeterController();
    if (!inkAsset_ || !meter) {
        return;
    }
    const auto& levels = meter->rewardsLevel();
    // The last level is taken as the full bar, which again relies on ascending levels.
    const std::int32_t max = levels.empty() ? 0 : levels.back();
    if (auto ink = clipIn(inkAsset_.get(), "ink")) {
        bar_ = r51core::assets::WaitingForAssetsSprite::create<ProgressBarFrameComponent>(ink, false);
        bar_->setTotalFrames(BAR_FRAMES);
        bar_->setProgress(barValue(inkValue_, max), BAR_FRAMES);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The art numbers its parts from 1, so levels[0] fills "threshold_1_text" and
        // "indicator_1".
        const std::string n = std::to_string(i + 1);
        shrunk(fieldIn(inkAsset_.get(), "threshold_" + n + "_text"), std::to_string(levels[i]));
        if (auto indicator = clipIn(inkAsset_.get(), "indicator_" + n)) {
            // The on and off states are set as opposites, and each is optional in the art.
            const bool reached = inkValue_ >= levels[i];
            if (auto on = indicator->getChildByName("on_state")) {
                on->setVisible(reached);
            }
            if (auto off = indicator->getChildByName("off_state")) {
                off->setVisible(!reached);
            }
        }
    }
}

void SocialMeterView::buildTexts() {
    shrunk(fieldIn(textAsset_.get(), "message_1"), social("SOCIAL_METER_MESSAGE_1"));
    shrunk(fieldIn(textAsset_.get(), "message_2"), social("SOCIAL_METER_MESSAGE_2", withX(inkValue_)));
    shrunk(fieldIn(bottomAsset_.get(), "message_3"), social("SOCIAL_METER_MESSAGE_3"));
}

void SocialMeterView::buildHelpButton() {
    _helpButton = clipIn(bottomAsset_.get(), "button");
    if (!_helpButton) {
        return;
    }
    _helpButton->setButtonMode(true);
    _helpButton->setUseHandCursor(true);
    // Clicks on the label or other children then count as clicks on the button clip itself.
    _helpButton->setMouseChildren(false);
    // The click handler can outlive the view, so it locks this pointer before touching any member.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto label = VessButton::convertToButton(_helpButton, "button_text", social("SOCIAL_METER_BUTTON_TEXT"),
                                             false, [this, weak](platform::Event&) {
                                                 if (auto self = weak.lock(); self && !isDisposed()) {
                                                     askForHelp();
                                                 }
                                             });
    static_cast<void>(label);
}

void SocialMeterView::buildRewards() {
    const auto* meter = managers::DavaveIslandManager::instance().socialMeterController();
    if (!_rewardAsset || !meter) {
        return;
    }
    const auto& levels = meter->rewardsLevel();
    const auto& rewards = meter->rewardsByLevel();
    auto& items = managers::ItemTransactionManager::instance();
    // Stops one short of the last level, whose reward is the social scene shown by buildSceneTile.
    // Three levels therefore fill items 1 and 2.
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const auto found = rewards.find(levels[i]);
        // Only the first reward of a level is shown; a level with none leaves its item as the art
        // drew it.
        if (found == rewards.end() || found->second.empty() || !found->second.front()) {
            continue;
        }
        const auto& reward = *found->second.front();
        if (auto holder = clipIn(_rewardAsset.get(), "item_" + n + "_holder")) {
            if (const auto url = items.getTransactionItemImageURL(reward.itemKey)) {
                std::weak_ptr<platform::DisplayObjectContainer> weakHolder = holder;
                // Measured before the load, because a picture added to the holder would change the
                // holder's size.
                const double w = holder->width();
                const double h = holder->height();
                // A failed picture leaves the holder empty.
                (void)managers::util::LoadImageUtil::loadImage(
                    *url, nullptr, holder, w / 2, h / 2,
                    [weakHolder, w, h](const std::shared_ptr<platform::Bitmap>& b) {
                        if (weakHolder.lock() && b) {
                            // Centres the picture by its loaded size: in a holder 80 wide, a
                            // picture 60 wide sits at x = 10.
                            b->setX((w - b->width()) / 2);
                            b->setY((h - b->height()) / 2);
                        }
                    },
                    nullptr, managers::util::LoadImageUtil::SHOW_ALL);
            }
        }
        if (auto complete = _rewardAsset->getChildByName("item_" + n + "_complete")) {
            // rewardIndex_ is a count and i starts at 0, so a count of 1 marks the first item
            // complete and leaves the second open.
            complete->setVisible(rewardIndex_ > static_cast<std::int32_t>(i));
        }
        std::string title;
        try {
            title = items.getTitleFromTransactionItemKey(reward.itemKey).value_or("");
        } catch (const std::exception& e) {
            // A reward static data names wrongly leaves its title empty; the page stays up.
            platform::trace(std::string("SocialMeterView: ") + e.what());
        }
        shrunk(fieldIn(_rewardAsset.get(), "item_" + n), title, true);
        shrunk(fieldIn(_rewardAsset.get(), "item_" + n + "_threshold"),
               social("SOCIAL_METER_INK_LEVEL_TEXT", withX(levels[i])), true);
    }
}

void SocialMeterView::buildSceneTile() {
    const auto* meter = managers::DavaveIslandManager::instance().socialMeterController();
    if (!_rewardAsset) {
        return;
    }
    const auto levels = meter ? static_cast<std::int32_t>(meter->rewardsLevel().size()) : 0;
    // The scene opens only when each level is reached, such as a count of 3 with three levels. The
    // levels > 0 test keeps an empty meter from passing as 0 >= 0.
    const bool canPlay = meter && levels > 0 && rewardIndex_ >= levels;
    if (auto holder = clipIn(_rewardAsset.get(), "tileHolder")) {
        tile_ = r51core::assets::WaitingForAssetsSprite::create<PlaySocialSceneTile>(
            socialScene_, canPlay, huds::WorldHUD::sceneFlow());
        tile_->setData(platform::amf::Value::object());
        holder->addChild(tile_);
    }
    // The third item's threshold line belongs to the scene: it invites to play once unlocked, and
    // until then names the ink needed, or 0 without a controller.
    shrunk(fieldIn(_rewardAsset.get(), "item_3_threshold"),
           canPlay ? social("SOCIAL_METER_PLAY_NOW_TEXT")
                   : social("SOCIAL_METER_INK_LEVEL_TEXT", withX(meter ? meter->rewardLevelMax() : 0)),
           true);
}

void SocialMeterView::askForHelp() {
    // Closing comes first, so that the request popup opened next is not closed with the others.
    r51core::popups::PopupManager::instance().killActivePopups();
    managers::MessageCenterStatus::get().showRequestFromFriendPopup(INK_MATERIAL, INKHELP);
}

void SocialMeterView::updateLayout() {
    PopupSubview::updateLayout();
    if (!clip_) {
        return;
    }
    const auto& bounds = viewBounds();
    const double s = scaleFactor;
    // Fixed offsets, scaled with the UI: the art is drawn for the page's 960 x 640 design.
    if (inkAsset_) {
        inkAsset_->setX(20 * s);
        inkAsset_->setY(20 * s);
    }
    if (textAsset_) {
        // Centred across the view, while the bottom section below is measured back from the right
        // and bottom edges by its own size.
        textAsset_->setX((bounds.width - textAsset_->width()) / 2);
        textAsset_->setY(20 * s);
    }
    if (bottomAsset_) {
        bottomAsset_->setX(bounds.width - bottomAsset_->width() - 20 * s);
        bottomAsset_->setY(bounds.height - bottomAsset_->height() - 10 * s);
    }
    if (_rewardAsset) {
        // Centred and then shifted: at scale 1, a view 960 wide and art 700 wide give 130 + 60 =
        // 190.
        _rewardAsset->setX((bounds.width - _rewardAsset->width()) / 2 + 60 * s);
        _rewardAsset->setY((bounds.height - _rewardAsset->height()) / 2 + 10 * s);
    }
}

void SocialMeterView::dispose() {
    // Makes a repeated dispose harmless, since the base teardown below then runs only once.
    if (isDisposed()) {
        return;
    }
    // The tile and the bar were created by this view, so it disposes them itself, before the base
    // teardown. The references to the art's parts are merely dropped afterwards.
    if (tile_) {
        tile_->dispose();
        tile_.reset();
    }
    if (bar_) {
        bar_->dispose();
        bar_.reset();
    }
    PopupSubview::dispose();
    clip_.reset();
    inkAsset_.reset();
    textAsset_.reset();
    bottomAsset_.reset();
    _rewardAsset.reset();
    _helpButton.reset();
}

} // namespace vess::ui::popups
