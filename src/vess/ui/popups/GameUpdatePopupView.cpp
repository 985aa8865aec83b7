/*
 * Fills the update popup's art with text, lays out its bullet points and buttons, and handles the
 * two button taps. The work happens when the assets arrive: title and message are split into
 * parts, the points are stacked by line count, the buttons move into a centred row, and the time
 * of showing is stored once all this is done. The update button opens an address taken from the
 * launch parameters after a check of its form; the refresh button goes through the game root and
 * closes the popup.
 */
#include "vess/ui/popups/GameUpdatePopupView.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "backend/seams/IGameRoot.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/MainLoop.h"
#include "platform/core/UrlOpener.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/device/UpdatePrompts.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/popups/VessPopup.h"
#include "vess/ui/popups/components/PopupCloseButton.h"

namespace vess::ui::popups {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<GameUpdatePopupView>(
        GameUpdatePopupView::QUALIFIED_NAME, {});
    return true;
}();

constexpr const char* REPORTER = "[object GameUpdatePopupView]";
// The art names its bullets from "point0", so this count covers "point0" to "point2".
constexpr std::size_t BULLETS = 3;

void log(int level, const std::string& line) {
    r51core::R51::logger().log(level, REPORTER, line, "GameUpdatePopupView");
}

// Returns an empty string when the launch parameters are not set up yet or the value is not a
// string, so callers need just one check.
std::string launchParameter(const std::string& name) {
    if (!r51core::Game::flashVarsInited()) {
        return {};
    }
    const auto v = r51core::Game::getFlashVars().get(name);
    return v.isString() ? v.asString() : std::string();
}

// The text goes into the field, which is then shrunk to its width; its bottom edge stays put.
void fill(platform::DisplayObjectContainer* parent, const char* name, const std::string& text) {
    // A null parent, a missing child and a child that is not a text field all end in the same
    // warning, and the layout carries on without that text.
    auto tf = std::dynamic_pointer_cast<platform::TextField>(parent ? parent->getChildByName(name) : nullptr);
    if (!tf) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING, std::string("GameUpdatePopup has no \"") + name + "\"");
        return;
    }
    tf->setText(text);
    (void)GameText::shrinkTextSizeToWidth(*tf, tf->width(), 2, 8, true);
}
} // namespace

GameUpdatePopupView::GameUpdatePopupView(ConstructionKey key, std::string title, std::string message,
                                         bool showTwoButtons, bool showXButton)
    : PopupViewBase(key, showXButton), title_(std::move(title)), message_(std::move(message)),
      showTwoButtons_(showTwoButtons) {}

// Cuts the text at each "###". "A###B" gives "A" and "B": the marker is found at 1, so the next
// part starts at 4. "A###" gives "A" and an empty part, and an empty text gives one empty part.
// The result therefore has at least one element, which onAssetsArrived() relies on when it reads
// titleParts[0].
std::vector<std::string> GameUpdatePopupView::splitParts(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find("###", start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            return parts;
        }
        start = at + 3;
    }
}

// Accepts an http or https address with a host that is not empty and holds no whitespace or
// control characters. The host is everything up to the first slash, question mark or hash, so a
// port counts as part of it, and a scheme followed directly by a slash is refused. What comes
// after the host is not checked.
bool GameUpdatePopupView::isOpenableAddress(const std::string& url) {
    // The lower-case copy serves only to match the scheme in any letter case. It is as long as the
    // original, so the scheme's length can be used to cut the original. The characters go through
    // unsigned char because std::tolower is undefined for negative values.
    std::string lower(url.size(), '\0');
    std::transform(url.begin(), url.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const std::string scheme : {"https://", "http://"}) {
        if (lower.rfind(scheme, 0) == 0) {
            const std::string rest = url.substr(scheme.size());
            const auto hostEnd = rest.find_first_of("/?#");
            const std::string host = rest.substr(0, hostEnd);
            return !host.empty() && std::none_of(host.begin(), host.end(), [](unsigned char c) {
                return std::isspace(c) != 0 || std::iscntrl(c) != 0;
            });
        }
    }
    return false;
}

void GameUpdatePopupView::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::gameUpdatePopupView());
    PopupViewBase::addAssetsRequired();
}

void GameUpdatePopupView::onAssetsArrived() {
    clip_ = getClipAsset(datatypes::VessAssetDescriptorEnum::gameUpdatePopupView(), nullptr, false);
    auto background = clip_ ? clip_->getChildByName("background_mc") : nullptr;
    // The background is required because the view's size and the centring of the button row are
    // taken from it. Without it the host popup is told, the base still gets its call, and the time
    // of showing is not stored.
    if (!clip_ || !background) {
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "GameUpdatePopup or its \"background_mc\" is missing");
        if (auto host = std::dynamic_pointer_cast<VessPopup>(hostPopup.lock())) {
            host->onArtIncomplete();
        }
        PopupViewBase::onAssetsArrived();
        return;
    }
    clip_->gotoAndStop(1);
    addChild(clip_);

    // The art contains the close button in either case. It is turned into a working button or
    // removed, so that no dead one stays on screen.
    if (auto art = std::dynamic_pointer_cast<platform::Sprite>(clip_->getChildByName("closeBtn"))) {
        if (showCloseButton_) {
            setCloseBtn(makeCloseButton(art));
        } else {
            clip_->removeChild(art.get());
        }
    }

    const auto titleParts = splitParts(title_);
    fill(clip_.get(), "title", titleParts[0]);
    // Without a second part the template's own second line stays.
    if (titleParts.size() > 1) {
        fill(clip_.get(), "titleDescription", titleParts[1]);
    }

    auto& device = r51core::managers::DeviceConfigManager::instance();
    const double factor = device.getUIScaleFactor();
    auto points = splitParts(message_);
    if (points.size() > BULLETS) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING,
            "the update text has " + std::to_string(points.size()) + " points; the first three are shown");
        points.resize(BULLETS);
    }
    // The last bullet shown and its line count, from which the next one's position follows. A
    // bullet missing from the art changes neither, so the one after it goes below the last bullet
    // shown.
    std::shared_ptr<platform::DisplayObject> previous;
    int previousLines = 1;
    for (std::size_t i = 0; i < BULLETS; ++i) {
        auto bullet = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            clip_->getChildByName("point" + std::to_string(i)));
        if (!bullet) {
            log(r51core::R51LogLevel::LOG_LEVEL_WARNING,
                "GameUpdatePopup has no \"point" + std::to_string(i) + "\"");
            continue;
        }
        // The art has more bullets than the message has points, so the spare ones are hidden.
        if (i >= points.size()) {
            bullet->setVisible(false);
            continue;
        }
        auto tf = std::dynamic_pointer_cast<platform::TextField>(bullet->getChildByName("bulletText"));
        if (tf) {
            // A point runs over as many lines as it needs within the field's width, and the field grows
            // with it: the next point goes below its last line.
            tf->setWordWrap(true);
            tf->setMultiline(true);
            tf->setText(points[i]);
            // The field can grow but not shrink: with an art height of 40, a text height of 60
            // gives 64, while a text height of 20 leaves 40.
            tf->setHeight(std::max(tf->height(), tf->textHeight() + 4));
        }
        // The first bullet keeps its place from the art. Each later one goes 50 units below the
        // previous one, plus 30 for each of that one's lines after the first, all scaled. With a
        // factor of 1 and a previous bullet at 100 with three lines, the result is 100 + 50 + 2 *
        // 30 = 210.
        if (previous) {
            bullet->setY(previous->y() + (50 + (previousLines - 1) * 30) * factor);
        }
        previous = bullet;
        // Read after the text and the wrapping are set, since both decide the count. It is at
        // least 1, so the gap does not fall below 50 units, and a bullet without a text field
        // counts as one line.
        previousLines = tf ? std::max(1, tf->numLines()) : 1;
    }

    // The handlers live in buttons inside this view, so a shared pointer captured there would keep
    // the view alive through its own children. The lock in each handler holds the view until the
    // handler ends, which matters for the refresh tap because it closes the popup.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto refresh = VessButton::createFromChild(clip_.get(), "refreshButton", "label_tf", REFRESH_LABEL, true,
                                               [this, weak](platform::Event& e) {
                                                   if (auto keep = weak.lock()) {
                                                       forceGameRefresh(&e);
                                                   }
                                               });
    auto update = VessButton::createFromChild(clip_.get(), "updateButton", "label_tf", UPDATE_LABEL, true,
                                              [this, weak](platform::Event& e) {
                                                  if (auto keep = weak.lock()) {
                                                      forceUpdateGame(&e);
                                                  }
                                              });
    if (update) {
        if (auto label = std::dynamic_pointer_cast<platform::TextField>(update->getChildByName("label_tf"))) {
            (void)GameText::shrinkTextSizeToWidth(*label, label->width(), 2, 8);
            label->setY(label->y() + 4 * device.getUIScaleRatio());
        }
    }

    // The row takes over the refresh button's height on the page, and the buttons inside it are
    // set to 0, since their positions now count from the row. That height is used even when only
    // the update button is shown.
    buttonRow_ = std::make_shared<platform::Sprite>();
    if (refresh) {
        buttonRow_->setY(refresh->y());
        refresh->setX(0);
        refresh->setY(0);
        refresh->setVisible(false);
        if (showTwoButtons_) {
            buttonRow_->addChild(refresh);
            refresh->setVisible(true);
        } else if (refresh->parent() != nullptr) {
            clip_->removeChild(refresh.get());
        }
    }
    if (update) {
        // With both buttons, a refresh button 200 wide and a factor of 1 put the update button at
        // 230. Alone, it starts at 0, so the row is no wider than the button itself.
        update->setX(showTwoButtons_ && refresh ? refresh->width() + 30 * factor : 0);
        update->setY(0);
        buttonRow_->addChild(update);
    }
    setSize(background->width(), background->height());
    // The row's width is known only after its buttons are in and placed, so centring comes last. A
    // background at 0 and 600 wide with a row of 430 gives 85.
    buttonRow_->setX(background->x() + (background->width() - buttonRow_->width()) / 2);
    clip_->addChild(buttonRow_);

    PopupViewBase::onAssetsArrived();

    // The store the opener reads: without the player's namespace.
    (void)r51core::utils::SharedObjectUtils::setSharedObject(
        device::UpdatePrompts::UPDATE_STORE, device::UpdatePrompts::LAST_TIME_SHOWN,
        platform::amf::Value(platform::MainLoop::instance().clock().wallMs()), false);
}

// The parameter's name is built from the platform's: an "appPlatform" of "ios" leads to
// "iosUpdateUrl". A missing parameter comes back empty and fails the address check, so the tap
// only logs a warning. The popup stays open in either case.
void GameUpdatePopupView::forceUpdateGame(platform::Event*) {
    const std::string platformName = launchParameter("appPlatform");
    const std::string url = launchParameter(platformName + "UpdateUrl");
    if (!isOpenableAddress(url)) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "no absolute http or https address in " + platformName +
                                                         "UpdateUrl (\"" + url + "\"); nothing opened");
        return;
    }
    (void)platform::UrlOpener::openURL(url);
}

// Asks the game root for the refresh first and then closes the popup, unlike the update tap, which
// leaves it open.
void GameUpdatePopupView::forceGameRefresh(platform::Event*) {
    backend::seams::SeamRegistry::instance().get<backend::seams::IGameRoot>().forceGameRefresh();
    closeParentPopup();
}

} // namespace vess::ui::popups
