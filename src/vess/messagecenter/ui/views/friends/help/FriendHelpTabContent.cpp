/*
 * Builds the friends tab from a downloaded art clip: a scrolling column with one tile per friend,
 * plus two buttons that act on the whole list. Control starts in onAssetsArrived, which finds the
 * art and calls displayFriends; after that, events from the global bus drive it, with a status
 * event repainting the buttons and a details event rebuilding the rows. The status table belongs
 * to the shared helper and is read again on each update, so tab and tiles work from the same
 * records. Rows count themselves ready through readyCount_, and updateLayout turns a full count
 * into the ready event while the tutorial plays. Callbacks that use the tab hold a weak reference
 * to alive_ and do nothing after dispose.
 */
#include "vess/messagecenter/ui/views/friends/help/FriendHelpTabContent.h"

#include <algorithm>
#include <utility>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/FriendsEvent.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/ui/views/friends/help/FriendsHelpTile.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"
#include "vess/messagecenter/ui/views/friends/help/SocialDooberComponent.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/layout/ColumnScrollContainer.h"

namespace vess::messagecenter::friends::help {

namespace {

using datatypes::VessAssetDescriptorEnum;
// Compared as text with a friend's socialId; displayFriends uses it to put that row at the top.
constexpr const char* DEFAULT_FRIEND_ID = "2";

// Looks a key up in the "social" text group, which holds this tab's labels.
std::string social(const std::string& key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "social");
}

// Borrowed pointer: the manager keeps ownership, so fetch it anew for each use instead of storing
// it. It can be null, and callers test for that.
managers::FriendStatusHelper* statusHelper() {
    return managers::UserSocialNetworksManager::instance().friendStatusHelper().get();
}

} // namespace

// Asks for fresh help status before any art is there. The answer comes back as a bus event, or is
// picked up from the helper's table when the tab goes on stage or builds its rows.
FriendHelpTabContent::FriendHelpTabContent(ConstructionKey key) : MessageCenterBaseTabContent(key) {
    if (auto* helper = statusHelper()) {
        helper->refreshFrndHelpStatus();
    }
}

// The bus is the process's: the tab listens only while it is shown, so a page that outlives its
// start (or a tab kept off the page) hears nothing, and it catches up when shown again.
void FriendHelpTabContent::onStage() {
    MessageCenterBaseTabContent::onStage();
    auto& bus = r51core::managers::GlobalEventManager::instance();
    // The lambdas carry a raw this, so they need a separate sign of life: the lock fails once the
    // tab is destroyed, and the flag reads false once it is disposed.
    std::weak_ptr<bool> alive = alive_;
    // The active() test keeps a repeated call from registering a second listener, which would
    // handle each event twice.
    if (!statusListener_.active()) {
        statusListener_ = bus.addEventListener(events::FriendsEvent::FRIEND_STATUS_RECEIVED,
                                               [this, alive](platform::Event&) {
                                                   if (auto a = alive.lock(); a && *a) {
                                                       updateHelpStatus();
                                                   }
                                               });
        // Reads the table as it stands now, because a status event sent while nothing was
        // listening will not be sent again.
        updateHelpStatus();
    }
    if (!detailsListener_.active()) {
        detailsListener_ = bus.addEventListener(events::FriendsEvent::FRIEND_DETAILS_RECEIVED,
                                                [this, alive](platform::Event&) {
                                                    if (auto a = alive.lock(); a && *a) {
                                                        refreshFriendList();
                                                    }
                                                });
    }
}

// Assigning an empty ScopedListener ends the registration and makes active() false, which is what
// lets the next onStage register again.
void FriendHelpTabContent::onStageLost() {
    statusListener_ = platform::ScopedListener();
    detailsListener_ = platform::ScopedListener();
    MessageCenterBaseTabContent::onStageLost();
}

FriendHelpTabContent::~FriendHelpTabContent() = default;

void FriendHelpTabContent::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::messageCenterFriendsHelpContent());
    MessageCenterBaseTabContent::addAssetsRequired();
}

// Finds the named parts in the art, wires the buttons and fills the list. The column is created
// here and not earlier, so displayFriends and updateLayout return at once until this has run.
void FriendHelpTabContent::onAssetsArrived() {
    MessageCenterBaseTabContent::onAssetsArrived();
    holder_ = getClipAsset(VessAssetDescriptorEnum::messageCenterFriendsHelpContent(), nullptr, false);
    // Without the art the column stays null as well, and the later calls to displayFriends and
    // updateLayout then do nothing.
    if (!holder_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "FriendHelpTabContent",
                                   "no \"FriendHelpHolder\" in the social art");
        showAssetFailurePopup();
        return;
    }
    holder_->gotoAndStop(1);
    if (auto title = ui::GameText::createFromChild(holder_.get(), "title_tf", std::string())) {
        title->setText(social("your_friends"));
    }
    std::weak_ptr<bool> alive = alive_;
    // Wraps a member function as an event handler with the alive check in front, so both buttons
    // share one guard.
    const auto guarded = [this, alive](void (FriendHelpTabContent::*action)()) {
        return [this, alive, action](platform::Event&) {
            if (auto a = alive.lock(); a && *a) {
                (this->*action)();
            }
        };
    };
    fillAllButton_ =
        ui::VessButton::createFromChild(holder_.get(), FILL_ALL_BUTTON, "label_tf", social("fill_all"), true,
                                        guarded(&FriendHelpTabContent::onFillAll), "", "", true);
    speedAllButton_ =
        ui::VessButton::createFromChild(holder_.get(), SPEED_ALL_BUTTON, "label_tf", social("speed_all"),
                                        true, guarded(&FriendHelpTabContent::onSpeedAll), "", "", true);
    background_ = holder_->getChildByName("bg_mc");
    header_ = holder_->getChildByName("header");
    column_ = create<ui::ColumnScrollContainer>(ui::ScrollContainer::Y_AXIS);
    column_->enableSwipeAction(false);
    // The background's size in the art becomes the tab's own size. Art without a background is
    // allowed, and updateLayout then falls back to the holder's width.
    if (background_) {
        setSizeFrom(platform::Rectangle{0, 0, background_->width(), background_->height()});
    }
    // The order sets the depth: the column is added after the art, so the rows draw above the
    // background.
    addChild(holder_);
    addChild(column_);
    displayFriends();
}

// The flag is stored before the button test, so fillAllEnabled() reports the wanted state even
// while there is no button to change.
void FriendHelpTabContent::setFillAll(bool on) {
    fillAllEnabled_ = on;
    if (!fillAllButton_) {
        return;
    }
    if (on) {
        ui::VessButton::enableButton(fillAllButton_);
    } else {
        ui::VessButton::disableButton(fillAllButton_, ui::VessButtonState::DISABLE_DESATURATE);
    }
}

// Same rule as setFillAll: the flag follows the request, and the button follows only if it exists.
void FriendHelpTabContent::setSpeedAll(bool on) {
    speedAllEnabled_ = on;
    if (!speedAllButton_) {
        return;
    }
    if (on) {
        ui::VessButton::enableButton(speedAllButton_);
    } else {
        ui::VessButton::disableButton(speedAllButton_, ui::VessButtonState::DISABLE_DESATURATE);
    }
}

// Goes out on the process-wide bus, from an empty list, from checkForDefaultFriend and from the
// layout. A listener can therefore receive it more than once.
void FriendHelpTabContent::dispatchReady() {
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(FRIENDS_TAB_READY));
}

// Returns the tab to zero rows. Listeners go first so that an old tile can't add to the count of
// the next display, then the tiles leave the column before they are disposed. It is harmless on an
// empty list and without a column.
void FriendHelpTabContent::removeFriendTiles() {
    tileListeners_.clear();
    if (column_) {
        // Takes children from the end, so no remaining child has to shift its index.
        while (column_->numChildren() > 0) {
            (void)column_->removeChildAt(column_->numChildren() - 1);
        }
    }
    for (auto& tile : friendTiles_) {
        tile->dispose();
    }
    friendTiles_.clear();
    readyCount_ = 0;
}

// Rebuilds the list from scratch: drops the old tiles, gathers the friends that have game details,
// sorts them, creates a tile for each and puts the known help status on them. It can run again at
// any time after the art has arrived.
void FriendHelpTabContent::displayFriends() {
    if (!column_) {
        return;
    }
    removeFriendTiles();
    const auto& data = managers::UserSocialNetworksManager::instance().friendsData();
    using Row = std::pair<r51core::social::SocialUserVOPtr, FriendsHelpTile::Details>;
    std::vector<Row> rows;
    for (const auto& person : r51core::social::SocialInterfacesManager::instance().getFriends(0)) {
        if (!person || !data) {
            continue;
        }
        // A friend without game details gets no row, so tiles made here have a user id to look up
        // in the status table.
        if (auto details = data->getFriendDetail(person->snType, person->socialId)) {
            rows.emplace_back(person, std::move(details));
        }
    }
    // With no rows there is no tile to report ready, so the event is sent at once. The rest of the
    // method then runs over an empty list.
    if (rows.empty()) {
        dispatchReady();
    }
    // The order is true only for the default friend against another one, and the stable sort
    // leaves everyone else in the order received: ids 7, 2, 5 become 2, 7, 5.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.first->socialId == DEFAULT_FRIEND_ID && b.first->socialId != DEFAULT_FRIEND_ID;
    });
    std::weak_ptr<bool> alive = alive_;
    for (auto& [person, details] : rows) {
        auto tile = r51core::assets::WaitingForAssetsSprite::create<FriendsHelpTile>();
        // Each row is counted once, however often it reports.
        auto once = std::make_shared<bool>(false);
        // The once flag is shared by the listener and the direct call below, so a tile that takes
        // both paths still adds one. The invalidate lets updateLayout look at the new count.
        const auto counted = [this, alive, once] {
            if (auto a = alive.lock(); a && *a && !*once) {
                *once = true;
                ++readyCount_;
                invalidate();
            }
        };
        tileListeners_.push_back(tile->addEventListener(ui::VessWaitingForAssetsSprite::ASSETS_READY_EVENT,
                                                        [counted](platform::Event&) { counted(); }));
        // A tile whose assets were already there may have no event left to send, so it is counted
        // by hand. Without this the count could stay below the number of tiles.
        if (tile->isAllReady()) {
            counted();
        }
        tile->render(person, details);
        column_->addChild(tile);
        friendTiles_.push_back(tile);
    }
    // The divider separates two rows, so the last one has none to show.
    if (!friendTiles_.empty()) {
        friendTiles_.back()->showDivider(false);
    }
    // New tiles know nothing of a status that arrived earlier, so it is applied again here.
    if (auto* helper = statusHelper(); helper && helper->friendHelpStatus()) {
        updateHelpStatus();
    }
    invalidate();
}

// Matches the tiles with the status table by user id, sets each row's buttons, then enables a
// button for the whole list if at least one row can use it. With two rows where only the first has
// canAssistMeter and neither has canAssistCraft, fill-all goes on and speed-all goes off. Without
// a table nothing changes.
void FriendHelpTabContent::updateHelpStatus() {
    auto* helper = statusHelper();
    if (!helper || !helper->friendHelpStatus()) {
        return;
    }
    const auto& table = *helper->friendHelpStatus();
    bool anyMeter = false;
    bool anyCraft = false;
    for (const auto& tile : friendTiles_) {
        const auto it = table.find(tile->userID());
        // A friend missing from the table keeps the buttons as they are and has no say in the two
        // list-wide ones.
        if (it == table.end() || !it->second) {
            continue;
        }
        // Craft comes first and meter second; both are bool, so swapped arguments would compile.
        tile->setButtonsActive(it->second->canAssistCraft, it->second->canAssistMeter);
        anyMeter = anyMeter || it->second->canAssistMeter;
        anyCraft = anyCraft || it->second->canAssistCraft;
    }
    setFillAll(anyMeter);
    setSpeedAll(anyCraft);
}

// Shows the new rows at once with the status already known, then asks for a newer one, which
// arrives through updateHelpStatus.
void FriendHelpTabContent::refreshFriendList() {
    displayFriends();
    if (auto* helper = statusHelper()) {
        helper->refreshFrndHelpStatus();
    }
}

bool FriendHelpTabContent::checkIfReady() const {
    return readyCount_ >= friendTiles_.size();
}

// Tests only whether there is a row, not which friend it belongs to.
bool FriendHelpTabContent::checkForDefaultFriend() {
    if (friendTiles_.empty()) {
        dispatchReady();
        return false;
    }
    return true;
}

// Sends one request for all friends and disables the matching buttons without waiting for the
// reply. The success callback holds no reference to the tab, so the outcome is handled even if the
// tab has gone.
void FriendHelpTabContent::onFillAll() {
    auto* helper = statusHelper();
    if (!helper) {
        return;
    }
    SocialDooberComponent::play(SocialDooberComponent::INK_ANIMATION_ALL, fillAllButton_);
    std::weak_ptr<bool> alive = alive_;
    helper->onFillAll(
        [](const r51core::backend::VO::TransportVOPtr& reply) { HelpOutcome::onFillAllSuccess(reply); },
        [this, alive](const r51core::backend::VO::TransportVOPtr&) {
            // The error popup is shown whether or not the tab still lives; only the button needs
            // the alive check.
            HelpOutcome::showServerError();
            // The rows stay disabled until the next status update.
            if (auto a = alive.lock(); a && *a) {
                setFillAll(true);
            }
        });
    setFillAll(false);
    for (const auto& tile : friendTiles_) {
        // Passes the row's current speed state back in, so that only the fill button changes.
        tile->setButtonsActive(tile->isSpeedCraftActive(), false);
    }
}

// Mirror of onFillAll for crafts: here each row keeps its fill state and loses its speed button,
// and a failure brings back only the list-wide button.
void FriendHelpTabContent::onSpeedAll() {
    auto* helper = statusHelper();
    if (!helper) {
        return;
    }
    SocialDooberComponent::play(SocialDooberComponent::CRAFT_ANIMATION_ALL, speedAllButton_);
    for (const auto& tile : friendTiles_) {
        tile->setButtonsActive(false, tile->isFillMeterBtnActive());
    }
    std::weak_ptr<bool> alive = alive_;
    helper->onSpeedAll(
        [](const r51core::backend::VO::TransportVOPtr& reply) { HelpOutcome::onSpeedAllSuccess(reply); },
        [this, alive](const r51core::backend::VO::TransportVOPtr&) {
            HelpOutcome::showServerError();
            if (auto a = alive.lock(); a && *a) {
                setSpeedAll(true);
            }
        });
    setSpeedAll(false);
}

// Fits the background, the scroll area and the rows to the content bounds, then checks whether the
// ready event is due. It needs both the column and the art.
void FriendHelpTabContent::updateLayout() {
    MessageCenterBaseTabContent::updateLayout();
    if (!column_ || !holder_) {
        return;
    }
    if (background_) {
        // At least 1, so empty bounds don't squash the background to zero height. This must come
        // before the column's height below, which reads it.
        background_->setHeight(std::max(contentBounds_.height, 1.0));
    }
    // The column takes what the header leaves: a header at y 10 with height 50 gives top 60, and a
    // background 400 high leaves 340 for the rows.
    const double top = header_ ? header_->y() + header_->height() : 0;
    const double width = background_ ? background_->width() : holder_->width();
    column_->setX(0);
    column_->setY(top);
    column_->setExplicitWidth(width);
    column_->setExplicitHeight(
        std::max((background_ ? background_->height() : contentBounds_.height) - top, 1.0));
    for (const auto& tile : friendTiles_) {
        // Centres each row: a tile 500 wide in a width of 600 sits at x 50. A tile wider than the
        // column starts at 0 and not at a negative x.
        tile->setX(std::max((width - tile->tileWidth()) / 2, 0.0));
    }
    // Layout runs many times, so the flag limits this path to one event in the tab's life;
    // rebuilding the rows does not reset it.
    if (!readySentFromLayout_ && checkIfReady() &&
        vess::managers::TutorialStatus::get().isTutorialPlaying()) {
        readySentFromLayout_ = true;
        dispatchReady();
    }
}

// Clears the alive flag first, so replies still on their way find the tab closed. Then listeners,
// tiles and column go, before the base class is disposed; a second call returns at once.
void FriendHelpTabContent::dispose() {
    if (isDisposed()) {
        return;
    }
    *alive_ = false;
    statusListener_ = platform::ScopedListener();
    detailsListener_ = platform::ScopedListener();
    removeFriendTiles();
    if (column_) {
        column_->dispose();
        column_.reset();
    }
    holder_.reset();
    fillAllButton_.reset();
    speedAllButton_.reset();
    background_.reset();
    header_.reset();
    MessageCenterBaseTabContent::dispose();
}

} // namespace vess::messagecenter::friends::help
