/*
 * Offers the Facebook login and follows it to its outcome. When the art arrives, the title and the
 * join clip are filled, centred on each other and shown or hidden by the current login state; only
 * then does the view start to listen for social events. A click hides the offer, puts up a loader
 * and starts the connection. Success and failure come back through the same handler, which removes
 * the loader and lets refresh() read the login state again.
 */
#include "vess/messagecenter/ui/views/friends/subviews/FacebookLoginView.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/SocialEvent.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/RestrictedAccessPopup.h"

namespace vess::messagecenter::friends::subviews {

namespace {
using vess::ui::GameText;
using vess::ui::VessButton;

std::string text(const std::string& key, const std::string& group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

// Null for a null parent, a missing child or a child that is not a container, so callers test one
// result only.
std::shared_ptr<platform::DisplayObjectContainer> containerChild(platform::DisplayObjectContainer* parent,
                                                                 const std::string& name) {
    return parent ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent->getChildByName(name))
                  : nullptr;
}

// An event of another class gives -1, which never equals FACEBOOK, so onLoginOutcome ignores it.
int networkOf(platform::Event& event) {
    const auto* social = dynamic_cast<r51core::social::SocialEvent*>(&event);
    return social ? social->sn : -1;
}
} // namespace

FacebookLoginView::FacebookLoginView(ConstructionKey key) : UIComponentSprite(key) {}

// The button keeps its authored padding: the background changes by as much as the label does, and
// the button moves by half of that. With an authored label of 60 and a new text 90 wide, the
// background grows by 30 and the button moves 15 to the left. A shorter text gives a negative
// difference and works the other way.
std::shared_ptr<platform::Sprite>
FacebookLoginView::createFacebookLoginButton(const std::string& labelText,
                                             platform::DisplayObjectContainer* joinClip,
                                             VessButton::ClickHandler onClick) {
    if (!joinClip) {
        return nullptr;
    }
    auto button = VessButton::createFromChild(joinClip, "login_btn", "label_tf", labelText, true,
                                              std::move(onClick), "", "", false);
    if (!button) {
        return nullptr;
    }
    auto label = std::dynamic_pointer_cast<platform::TextField>(button->getChildByName("label_tf"));
    auto background = button->getChildByName("btnBG");
    // Without a label there is nothing to restyle or measure, so the button goes back with its
    // authored size and place.
    if (!label) {
        return button;
    }
    // The authored label's width is the part of the background that stretches with the text.
    const double authoredWidth = label->width();
    // Only the size is taken over from the authored format; font, colour and alignment are
    // replaced.
    auto format = label->defaultTextFormat();
    platform::TextFormat white(std::string(LOGIN_FONT), format.size, 0xFFFFFF);
    white.align = "left";
    // Set before the text so that new text takes the format; setTextFormat below applies it to the
    // characters already there.
    label->setDefaultTextFormat(white);
    label->setText(labelText);
    label->setTextFormat(white);
    // The field now takes the width of its text. Without this, width() below would still give the
    // authored width and the growth would come out as 0.
    label->setAutoSize("left");
    if (background) {
        const double grown = label->width() - authoredWidth;
        background->setWidth(background->width() + grown);
        // It grows or shrinks about its authored centre, where the art placed it in the join clip.
        button->setX(button->x() - grown / 2);
    }
    return button;
}

void FacebookLoginView::addAssetsRequired() {
    UIComponentSprite::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::facebookLoginView());
}

void FacebookLoginView::onAssetsArrived() {
    _facebookLoginView =
        getClipAsset(datatypes::VessAssetDescriptorEnum::facebookLoginView(), nullptr, false);
    if (_facebookLoginView) {
        _titleTf = GameText::createFromChild(_facebookLoginView.get(), "title_tf",
                                             text("facebook_login_title", "social"));
        if (_titleTf) {
            _titleTf->setAutoSize("left");
        }
        _joinMc = containerChild(_facebookLoginView.get(), "join_mc");
    }
    if (_joinMc) {
        _costTf = GameText::createFromChild(_joinMc.get(), "cost_tf",
                                            managers::RuleManager::instance().getFacebookConnectReward());
        _labelTf = GameText::createFromChild(_joinMc.get(), "label_tf");
        if (_labelTf) {
            // Read before the text is set: the authored width is the limit the translated text has
            // to shrink into.
            const double room = _labelTf->width();
            _labelTf->setText(text("MESSAGE_CENTER_JOINING", "social"));
            (void)GameText::shrinkTextSizeToWidth(*_labelTf, room, 2, 8, true);
        }
        // Before the tutorial counts as played the clip's own visibility stands.
        if (vess::managers::TutorialStatus::get().isTutorialPlayed(FB_CONNECT_TUTORIAL)) {
            // The two text fields and the gem art are handled as one group; a part the clip lacks
            // is null here and is skipped.
            for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(_costTf),
                                     std::static_pointer_cast<platform::DisplayObject>(_labelTf),
                                     _joinMc->getChildByName("gems")}) {
                if (part) {
                    part->setVisible(true);
                }
            }
        }
        // The handler can be called after the view is gone, so it must lock the weak pointer
        // before it touches this.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        _loginBtn = createFacebookLoginButton(text("LOGIN", "generic"), _joinMc.get(),
                                              [this, weak](platform::Event&) {
                                                  if (auto self = weak.lock(); self && !isDisposed()) {
                                                      onLoginClicked();
                                                  }
                                              });
    }
    // The view's width is its parts' bounds, by which its hosts centre it: both parts are centred
    // on the wider of them with the bounds starting at x = 0. The title kept the clip's left margin
    // otherwise, and a login button grown past the join clip's edge shifted the bounds, which put
    // the view off its host's centre.
    const double titleWidth = _titleTf ? _titleTf->width() : 0.0;
    // Measured in the join clip's own coordinates, where its content need not start at 0; the
    // offset is taken off again below.
    const auto joinRect = _joinMc ? _joinMc->getRect(_joinMc.get()) : platform::Rectangle();
    const double wide = std::max(titleWidth, joinRect.width);
    if (_titleTf) {
        addChild(_titleTf);
        _titleTf->setX((wide - titleWidth) / 2);
    }
    if (_joinMc) {
        addChild(_joinMc);
        // Subtracting joinRect.x puts the content's left edge, not the clip's origin, at the
        // centred place. With a title 200 wide and a join clip 300 wide whose content starts at
        // -10, the title goes to 50 and the clip to 10, so its content starts at 0.
        _joinMc->setX((wide - joinRect.width) / 2 - joinRect.x);
    }
    UIComponentSprite::onAssetsArrived();
    // Sets the visibility at once, since the player may be logged in before the view is built and
    // no event would then tell it so.
    refresh();
    r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::social::SocialEvent::IS_READY, this, &FacebookLoginView::onLoginOutcome, false, 0, true);
    managers::UserSocialNetworksManager::instance().interfaces().addEventListener(
        r51core::social::SocialEvent::SOCIAL_NETWORK_AUTHENTICATION_FAILED, this,
        &FacebookLoginView::onLoginOutcome, false, 0, true);
}

// Relies on the networks manager and not on what an event said. That is why it serves the first
// display, a success and a failure alike: after a failed login it brings back the parts that
// onLoginClicked hid.
void FacebookLoginView::refresh() {
    _loggedIn = managers::UserSocialNetworksManager::instance().isSocialInterfaceAuthenticated(FACEBOOK);
    if (_titleTf) {
        _titleTf->setVisible(!_loggedIn);
    }
    if (_joinMc) {
        _joinMc->setVisible(!_loggedIn);
    }
}

void FacebookLoginView::onLoginClicked() {
    // When the restricted-access popup takes the click, the method leaves before anything is
    // hidden, so the offer stays usable.
    if (vess::ui::popups::RestrictedAccessPopup::tryShowAndroidRestrictedAccessPopup()) {
        return;
    }
    if (_titleTf) {
        _titleTf->setVisible(false);
    }
    if (_joinMc) {
        _joinMc->setVisible(false);
    }
    // One loader at a time: a second click while one is up keeps it, so onLoginOutcome has just
    // one to remove.
    if (!_loader) {
        _loader = vess::ui::overlays::WorldLoadingScreen::showSimpleLoaderOn(*this);
    }
    // Last, so that an outcome arriving within this call already finds the loader in _loader and
    // the parts hidden, and can undo both.
    managers::UserSocialNetworksManager::instance().connectToSocialNetwork(FACEBOOK);
}

void FacebookLoginView::onLoginOutcome(platform::Event& event) {
    // The events are shared by the social networks, so another network's outcome must not end the
    // wait for Facebook.
    if (isDisposed() || networkOf(event) != static_cast<int>(FACEBOOK)) {
        return;
    }
    if (_loader) {
        vess::ui::overlays::WorldLoadingScreen::removeLoader(_loader);
        // Cleared as well as removed; otherwise the next click would take the old loader for one
        // still showing.
        _loader.reset();
    }
    refresh();
}

} // namespace vess::messagecenter::friends::subviews
