/*
 * Builds a friend picker and turns its selection into invitations. Once the art has arrived,
 * createUI wires the bottom bar, makes the limit fields and has initTileSheet filter people into
 * tiles. Tile taps and the select-all toggle both end in refreshUI, which works out the button
 * states from the tiles that exist at that moment. A send goes through scrubTilesAndRefreshContent
 * to countInvites, which trims the list to the allowance and passes it to the message centre's
 * sending side. The strangerInvitesSent map of SocialInterfacesManager is shared state: it is
 * written here as people are invited and read when the sheet is rebuilt.
 */
#include "vess/messagecenter/ui/views/friends/FriendsBaseTabContent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "backend/VessDataManager.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/Game.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterSending.h"
#include "vess/messagecenter/popups/InviteSentPopup.h"
#include "vess/messagecenter/ui/views/friends/FriendInviteAllowance.h"
#include "vess/messagecenter/ui/views/friends/FriendTile.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/components/TabComponent.h"

namespace vess::messagecenter::friends {

namespace {

using r51core::social::SocialUserVOPtr;
using vess::datatypes::VessAssetDescriptorEnum;

constexpr const char* LOG_TAG = "FriendsBaseTabContent";

std::string text(const std::string& key, const std::string& group) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
}

double uiScale() {
    return r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
}

bool retina() {
    return r51core::managers::DeviceConfigManager::instance().getIsRunningInRetina();
}

// Replaces the first occurrence only: the limit text names each figure once.
void replaceFirst(std::string& in, const std::string& what, const std::string& with) {
    // A text without the placeholder is left as it is; calling replace with npos would throw.
    if (const auto at = in.find(what); at != std::string::npos) {
        in.replace(at, what.size(), with);
    }
}

std::string lowered(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char holding a non-ASCII byte can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives an empty string when there is no user or the user has no play id, so a caller has to test
// for empty before comparing.
std::string ownPlayId() {
    const auto& user = UserState::instance().userVO();
    return user && user->playId ? *user->playId : std::string();
}

// The sheet of every picker: six columns and two rows a page, swiped without snapping to pages.
class FriendTileSheet final : public vess::ui::HTileSheet {
public:
    static constexpr int MAX_COLUMNS = 6;
    static constexpr int MAX_ROWS = 2;
    static constexpr double SPACING = 10;

    // Both gaps are cut to whole pixels: at a scale of 1.25 the spacing is 12.5 and becomes 12.
    // placeTileSheet repeats the same cast, and the two must stay equal or its column count no
    // longer matches the sheet.
    explicit FriendTileSheet(ConstructionKey key)
        : HTileSheet(key, MAX_COLUMNS, static_cast<int>(SPACING * uiScale()), MAX_ROWS,
                     static_cast<int>(SPACING * uiScale())) {
        autoAdjust = true;
        fillDirection = X_AXIS;
        heightAlgorithm = MEASURE_EXPLICIT;
    }
};

} // namespace

FriendsBaseTabContent::FriendsBaseTabContent(ConstructionKey key) : MessageCenterBaseTabContent(key) {}

void FriendsBaseTabContent::addAssetsRequired() {
    MessageCenterBaseTabContent::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::socialFriendsBottomBar());
}

void FriendsBaseTabContent::onAssetsArrived() {
    _bottomBar = getSpriteAsset(VessAssetDescriptorEnum::socialFriendsBottomBar(), nullptr, false);
    // Missing art is reported but does not stop the build. The picker then has no bar, send button
    // or toggle, which is why the other methods test these pointers before using them.
    if (!_bottomBar) {
        showAssetFailurePopup();
    }
    createUI();
    // Has to follow createUI, since refreshUI returns at once without a sheet. With nothing
    // selected yet, it leaves the send button disabled.
    refreshUI();
    // Subscribed after createUI so that a refresh finds _subcontentHolder in place. The callback
    // captures a bare this, and dispose replaces the listener with an empty one.
    friendsDetails_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        FRIENDS_DETAILS_RECEIVED, [this](platform::Event& e) { refreshFriendList(&e); });
    MessageCenterBaseTabContent::onAssetsArrived();
}

std::string FriendsBaseTabContent::getSendButtonText() const {
    return text("invite", "social");
}

void FriendsBaseTabContent::createUI() {
    _subcontentHolder = std::make_shared<platform::Sprite>();
    _subcontentHolder->setName("subcontentHolder");
    if (_bottomBar) {
        _sendMessageBtn = vess::ui::VessButton::createFromChild(
            _bottomBar.get(), SEND_BUTTON, LABEL, getSendButtonText(), true,
            [this](platform::Event& e) { onSendMessageClicked(&e); });
        // The cast gives null both for a missing child and for one that is not a Sprite;
        // _selectAllBtn then stays null and the picker works without the toggle.
        auto selectAll = std::dynamic_pointer_cast<platform::Sprite>(_bottomBar->getChildByName(SELECT_ALL));
        if (selectAll) {
            const std::string title = text("SELECT_ALL", "generic");
            // Art in the tab model carries the label in its "on_mc" and "off_mc" states, which the
            // toggle fills; only a label of the clip's own is the button's.
            const bool ownLabel = selectAll->getChildByName(LABEL) != nullptr;
            (void)vess::ui::VessButton::convertToButton(selectAll, ownLabel ? LABEL : "", title, false);
            _selectAllBtn = r51core::assets::WaitingForAssetsSprite::create<vess::ui::TabComponent>(
                title, [this](platform::Event* e) { onSelectAllClicked(e); }, nullptr, selectAll);
            // onSelectAllClicked reads active() as the state after the tap, so it depends on the
            // component flipping itself.
            _selectAllBtn->toggle = true;
        }
    }
    const double size = retina() ? 48 : 24;
    // Both fields start hidden and are made before initTileSheet, because populateLimitsTF does
    // nothing until both exist and initTileSheet calls the friendTilesUpdated hook.
    for (auto* field : {&_limitsHeaderTF, &_limitsBodyTF}) {
        *field = r51core::ui::CustomTextField::createTextField("", static_cast<int>(size), 0x4A2E10,
                                                               "regular", "center", false, 2, false, true, "",
                                                               true, "center");
        (*field)->setVisible(false);
        (*field)->setMouseEnabled(false);
    }
    initTileSheet();
    if (_bottomBar) {
        _subcontentHolder->addChild(_bottomBar);
    }
    // The title field stays off the display: only the body is ever seen.
    _subcontentHolder->addChild(_limitsBodyTF);
    addChild(_subcontentHolder);
    // Comes last because it may hide the bottom bar, whose visibility initTileSheet has just set
    // from hasFriends.
    checkInviteFriendTF();
}

std::vector<SocialUserVOPtr> FriendsBaseTabContent::getCurrentFriends() const {
    return r51core::social::SocialInterfacesManager::instance().getFriends(getSocialNetwork());
}

// Pairs each person with a callback into this picker and skips null entries. The callback captures
// this without keeping the picker alive, so the tiles must not report taps once it is gone.
std::vector<FriendTileData>
FriendsBaseTabContent::getTileCreationDataForFriends(const std::vector<SocialUserVOPtr>& friends) {
    std::vector<FriendTileData> out;
    for (const auto& person : friends) {
        if (!person) {
            continue;
        }
        out.push_back(
            {person, [this](const std::shared_ptr<FriendTile>& tile) { onFriendTileClicked(tile); }});
    }
    return out;
}

std::vector<FriendTileData> FriendsBaseTabContent::getInstalledFriendsData() {
    auto friends = getCurrentFriends();
    // Works on the vector returned by value, so the social manager's own list is untouched. Null
    // entries go first, as the installed flag is read through the pointer.
    std::erase_if(friends, [](const SocialUserVOPtr& p) { return !p || !p->installed; });
    return getTileCreationDataForFriends(friends);
}

std::vector<FriendTileData> FriendsBaseTabContent::getNotInstalledFriendsData() {
    auto friends = getCurrentFriends();
    std::erase_if(friends, [](const SocialUserVOPtr& p) { return !p || p->installed; });
    return getTileCreationDataForFriends(friends);
}

// The default choice of people. A picker overrides this to offer another set, and initTileSheet
// still applies its own filters to the result.
std::vector<FriendTileData> FriendsBaseTabContent::getFriendsTileData() {
    return getInstalledFriendsData();
}

// Filters the people, sets hasFriends and the bar from what is left, then builds and fills a new
// sheet. It does not remove an earlier sheet; refreshFriendList does that before calling it.
void FriendsBaseTabContent::initTileSheet() {
    auto data = getFriendsTileData();
    auto& invited = r51core::social::SocialInterfacesManager::instance().strangerInvitesSent;
    std::vector<vess::ui::TileCreationData> kept;
    for (auto& entry : data) {
        const auto& person = entry.person;
        // Fake entries pass only while _showDefaultFriend is set.
        if (!person || (!_showDefaultFriend && person->isFake)) {
            continue;
        }
        // People already invited are dropped from every kind of picker except TAB_ASK_FRIENDS,
        // where they can be picked again.
        if (_tabType != TAB_ASK_FRIENDS && invited.count(person->socialId) != 0) {
            continue;
        }
        // The reference person points into entry, so it must not be used after this move.
        kept.push_back(FriendTile::creationData(std::move(entry)));
    }
    hasFriends = !kept.empty();
    if (_bottomBar) {
        _bottomBar->setVisible(hasFriends);
    }
    // Called when hasFriends and the bar are up to date but before the new sheet exists, so an
    // override can rely on the flag but not on the tiles.
    friendTilesUpdated();
    createTileSheet();
    // createTileSheet is virtual and may leave no sheet, so the pointer is tested before use.
    if (_tileSheet) {
        _tileSheet->render(kept);
        // Index 0 keeps the sheet beneath the bar and the limit text, also when it is rebuilt
        // after they were added.
        _subcontentHolder->addChildAt(_tileSheet, 0);
    }
}

void FriendsBaseTabContent::createTileSheet() {
    _tileSheet = r51core::assets::WaitingForAssetsSprite::create<FriendTileSheet>();
    // Swiped freely: the later pages are reached without snapping to a page.
    _tileSheet->enableSwipeAction(false);
    // A first width, the whole view; placeTileSheet narrows it once a tile has its size.
    _tileSheet->setExplicitWidth(viewBounds().width);
    sheetReady_ = _tileSheet->addEventListener(vess::ui::VessWaitingForAssetsSprite::ASSETS_READY_EVENT,
                                               [this](platform::Event&) { invalidate(); });
}

// Fits whole columns into the span and centres them. With tiles 100 wide, a gap of 10 and a span
// of 500, the fit is floor(510 / 110) = 4 columns, the window is 4 * 100 + 3 * 10 = 430 wide and
// it starts 35 after left.
void FriendsBaseTabContent::placeTileSheet(double left, double width) {
    if (!_tileSheet) {
        return;
    }
    // The sheet's pages follow each other with no gap and it centres its columns by equal margins,
    // so a window wider than its columns shows the next page's first column cut in its margin: the
    // window is the columns' width.
    double wide = width;
    const auto& tiles = _tileSheet->renderedTiles();
    // Stays 0 while there is no tile or the first has no width yet; the sheet then takes the whole
    // span, and the division below is never reached with a zero width.
    const double t = !tiles.empty() && tiles.front() ? tiles.front()->tileWidth() : 0;
    if (t > 0) {
        const double s = static_cast<int>(FriendTileSheet::SPACING * uiScale());
        // Columns have one gap fewer than their number, so n * t + (n - 1) * s <= width turns into
        // n <= (width + s) / (t + s). That is why s is added to the width as well.
        const int fit = static_cast<int>(std::floor((width + s) / (t + s)));
        // A span of 1000 would fit 9 such columns but is held to 6. A span of 80 fits none and is
        // raised to 1, after which the min below keeps the window at 80.
        const int cols = std::clamp(fit, 1, FriendTileSheet::MAX_COLUMNS);
        wide = std::min(width, cols * t + (cols - 1) * s);
    }
    _tileSheet->setExplicitWidth(wide);
    _tileSheet->setX(left + (width - wide) / 2);
}

// Covers just the tiles the sheet has rendered; entries of another type are skipped. Selecting,
// deselecting and sending all go through this list, so people on pages not yet created take no
// part in them.
std::vector<std::shared_ptr<FriendTile>> FriendsBaseTabContent::createdTiles() const {
    std::vector<std::shared_ptr<FriendTile>> out;
    if (!_tileSheet) {
        return out;
    }
    for (const auto& tile : _tileSheet->renderedTiles()) {
        if (auto friendTile = std::dynamic_pointer_cast<FriendTile>(tile)) {
            out.push_back(friendTile);
        }
    }
    return out;
}

std::vector<SocialUserVOPtr> FriendsBaseTabContent::selectedPeople() const {
    std::vector<SocialUserVOPtr> out;
    for (const auto& tile : createdTiles()) {
        // Tiles without a person are left out, so callers can use the returned pointers without
        // testing them.
        if (tile->selected() && tile->getFriend()) {
            out.push_back(tile->getFriend());
        }
    }
    return out;
}

bool FriendsBaseTabContent::sendEnabled() const {
    return _sendMessageBtn && _sendMessageBtn->mouseEnabled();
}

// Rescans the created tiles instead of keeping a count, so it can be called after any change. With
// no tiles at all, the send button is disabled and the toggle is left alone.
void FriendsBaseTabContent::refreshUI() {
    if (!_tileSheet) {
        return;
    }
    const auto tiles = createdTiles();
    const bool anySelected =
        std::any_of(tiles.begin(), tiles.end(), [](const auto& t) { return t->selected(); });
    const bool anyUnselected =
        std::any_of(tiles.begin(), tiles.end(), [](const auto& t) { return !t->selected(); });
    if (_sendMessageBtn) {
        if (anySelected) {
            vess::ui::VessButton::enableButton(_sendMessageBtn);
        } else {
            vess::ui::VessButton::disableButton(_sendMessageBtn, vess::ui::VessButtonState::DISABLE_DARKEN);
        }
    }
    // The toggle is only switched off here. Selecting the last tile by hand does not switch it on.
    if (anyUnselected && _selectAllBtn) {
        _selectAllBtn->setActive(false);
    }
}

// The tapped tile does not matter, because refreshUI reads the selection of all created tiles.
void FriendsBaseTabContent::onFriendTileClicked(const std::shared_ptr<FriendTile>&) {
    refreshUI();
}

void FriendsBaseTabContent::onSelectAllClicked(platform::Event*) {
    // The toggle has flipped itself already; created tiles follow it, later pages do not exist yet.
    const bool on = _selectAllBtn && _selectAllBtn->active();
    for (const auto& tile : createdTiles()) {
        tile->setSelected(on);
    }
    refreshUI();
}

// Clears the tiles and the toggle but leaves the send button as it was, so a refreshUI has to
// follow.
void FriendsBaseTabContent::deselectAllTiles() {
    for (const auto& tile : createdTiles()) {
        tile->setSelected(false);
    }
    if (_selectAllBtn) {
        _selectAllBtn->setActive(false);
    }
}

// A fixed entry point for the button; a picker changes what sending does by overriding
// sendButtonClickedCallBack.
void FriendsBaseTabContent::onSendMessageClicked(platform::Event* event) {
    sendButtonClickedCallBack(event);
}

void FriendsBaseTabContent::sendButtonClickedCallBack(platform::Event* event) {
    // With false, the people stay on the sheet and are not marked as invited.
    scrubTilesAndRefreshContent(event, false);
}

void FriendsBaseTabContent::scrubTilesAndRefreshContent(platform::Event*, bool disposeSelectedTiles) {
    // The selection must be read before deselectAllTiles clears it.
    const auto people = selectedPeople();
    if (disposeSelectedTiles) {
        // The marks must be set before refreshFriendList runs below, since initTileSheet uses them
        // to leave these people out of the new sheet.
        auto& invited = r51core::social::SocialInterfacesManager::instance().strangerInvitesSent;
        for (const auto& person : people) {
            invited[person->socialId] = 1;
        }
    }
    (void)countInvites(people);
    deselectAllTiles();
    refreshUI();
    if (disposeSelectedTiles) {
        refreshFriendList(nullptr);
    }
}

// Used by checkInviteFriendTF. An override changes when the limit text shows at start, not how
// many people countInvites lets through, as that asks FriendInviteAllowance directly.
r51core::dataStore::VO::FriendInvitesObject FriendsBaseTabContent::checkSendAmounts() const {
    return FriendInviteAllowance::checkSendAmounts();
}

std::vector<SocialUserVOPtr> FriendsBaseTabContent::countInvites(const std::vector<SocialUserVOPtr>& people,
                                                                 bool byPlayId) {
    auto kept = people;
    const auto counted = FriendInviteAllowance::count(people.size());
    // Keeps the front of the list: with 8 people and 5 allowed, the first 5 stay. The min stops
    // resize from growing the vector, which would append null people.
    kept.resize(std::min(kept.size(), counted.kept));
    // Reaching the limit shows the message but does not cancel the send; those who still fit are
    // invited below.
    if (counted.limitReached) {
        populateLimitsTF(SHOW_TO_MANY_INVITES_TODAY, counted.hoursLeft, counted.minsLeft);
    }
    if (!byPlayId) {
        if (const auto& sending = MessageCenterManager::instance().sending()) {
            sending->sendInviteRequest(kept);
        } else {
            korvex::KorvexHub::log().info(LOG_TAG, "no sending side: an invitation is dropped");
        }
    }
    // Tells the caller who fitted the allowance, not who was reached: the list is the same when
    // there is no sending side.
    return kept;
}

void FriendsBaseTabContent::checkInviteFriendTF() {
    const auto view = checkSendAmounts();
    // The text needs both a running wait and no invitations left. With 0 hours, 45 minutes and 0
    // invitations it shows; with 5 invitations left it does not. Network pickers skip it.
    if ((view.hoursLeft > 0 || view.minsLeft > 0) && view.invitesLeft < 1 && _tabType != TAB_NETWORK) {
        populateLimitsTF(SHOW_TO_MANY_INVITES_TODAY, view.hoursLeft, view.minsLeft);
    }
}

// Sets the message for a version, then places the fields. The three messages also hide the bottom
// bar; the default case, which SHOW_EMPTY falls into, clears the text but does not bring the bar
// back.
void FriendsBaseTabContent::populateLimitsTF(int version, std::int32_t hours, std::int32_t minutes) {
    if (!_limitsHeaderTF || !_limitsBodyTF) {
        return;
    }
    double share = 0.6;
    switch (version) {
    case SHOW_TO_MANY_INVITES_TODAY: {
        // The title is never displayed, yet it is still filled, because its height decides where
        // the body starts.
        _limitsHeaderTF->setText(text("MESSAGE_CENTER_INVITE_LIMIT_TITLE", "social"));
        std::string body = text("MESSAGE_CENTER_INVITE_LIMIT", "social");
        replaceFirst(body, "%hours%", std::to_string(hours));
        replaceFirst(body, "%mins%", std::to_string(minutes));
        _limitsBodyTF->setText(body);
        _limitsBodyTF->setVisible(true);
        if (_bottomBar) {
            _bottomBar->setVisible(false);
        }
        break;
    }
    case SHOW_COMMUNITY_LIMIT:
        _limitsHeaderTF->setText("");
        _limitsBodyTF->setText(text("MESSAGE_CENTER_COMMUNITY_LIMIT", "social"));
        _limitsBodyTF->setVisible(true);
        if (_bottomBar) {
            _bottomBar->setVisible(false);
        }
        break;
    case SHOW_NO_COMMUNITY_MEMBERS:
        share = 0.8;
        _limitsHeaderTF->setText("");
        _limitsBodyTF->setText(text("MESSAGE_CENTER_COMMUNITY_NOT_AVAIL", "social"));
        _limitsBodyTF->setVisible(true);
        if (_bottomBar) {
            _bottomBar->setVisible(false);
        }
        break;
    default:
        _limitsHeaderTF->setText("");
        _limitsBodyTF->setText("");
        _limitsBodyTF->setVisible(false);
        break;
    }
    placeLimitFields(share);
}

// Sizes the body as a share of the title's width and centres it under the title. With a holder 800
// wide and a share of 0.6, the body is 480 wide and starts 160 after the title's x. Both fields
// must exist, which populateLimitsTF checks.
void FriendsBaseTabContent::placeLimitFields(double bodyWidthShare) {
    const double top = retina() ? 400 : 200;
    const double holderWidth = _subcontentHolder ? _subcontentHolder->width() : 0;
    // A holder that is missing, empty or narrower than 500 gives no useful width, so 0.82 of the
    // app's width is used: 820 for an app 1000 wide.
    const double titleWidth = holderWidth < 500 ? 0.82 * r51core::Game::appWidth() : holderWidth;
    _limitsHeaderTF->setY(top);
    _limitsHeaderTF->setWidth(titleWidth);
    const double bodyWidth = bodyWidthShare * titleWidth;
    _limitsBodyTF->setWidth(bodyWidth);
    _limitsBodyTF->setY(top + _limitsHeaderTF->height());
    _limitsBodyTF->setX(_limitsHeaderTF->x() + (titleWidth - bodyWidth) / 2);
}

// Replaces the sheet with a new one built from the current friends. The event is not read, so null
// is accepted, and before createUI has made the holder the call does nothing.
void FriendsBaseTabContent::refreshFriendList(platform::Event*) {
    if (!_subcontentHolder) {
        return;
    }
    if (_tileSheet) {
        removeChildFromParent(_tileSheet);
        _tileSheet->dispose();
        _tileSheet.reset();
    }
    initTileSheet();
    invalidate();
}

void FriendsBaseTabContent::onAddPlayerByIDClicked(platform::Event*) {
    if (!_addFriendId) {
        return;
    }
    // Lowercase is the form used for every later step: the comparisons, the request and the key in
    // strangerInvitesSent, so one id typed in two cases counts as the same.
    std::string id = lowered(_addFriendId->text());
    if (const auto space = id.find(' '); space != std::string::npos) {
        id.erase(space, 1);
    }
    const std::string own = ownPlayId();
    if (id.empty() || id == "playid" || (!own.empty() && id == lowered(own))) {
        showInviteConfirmation(false);
        return;
    }
    // A bare person with just an id and a network, so that a typed id can go through the same
    // counting as a picked friend.
    auto person = std::make_shared<r51core::social::SocialUserVO>();
    person->socialId = id;
    person->snType = COMMUNITY_NETWORK;
    // The true only stops countInvites from sending; the request by play id is made further down.
    const auto kept = countInvites({person}, true);
    auto& invited = r51core::social::SocialInterfacesManager::instance().strangerInvitesSent;
    if (kept.empty() || invited.count(id) != 0) {
        showInviteConfirmation(false);
        return;
    }
    // Marked before the request leaves, so a second tap on the same id is refused even while the
    // reply is pending.
    invited[id] = 1;
    // The reply handler captures nothing and calls a static method, so it does not depend on this
    // picker still existing when the reply comes. A reply without a payload shows no popup.
    backend::VessDataManager::instance().send(
        SEND_REQUEST_TO_PLAY_IDS,
        [](const r51core::backend::VO::TransportVOPtr& reply) {
            if (!reply || reply->payload.isUndefined() || reply->payload.isNull()) {
                return;
            }
            showInviteConfirmation(reply->payload.get("success").asBool(false));
        },
        nullptr,
        {platform::amf::Value::integer(INVITE_REQUEST_TYPE), platform::amf::Value::string(own),
         platform::amf::Value::string("mock"),
         platform::amf::Value::array({platform::amf::Value::string(id)})});
}

void FriendsBaseTabContent::showInviteConfirmation(bool success) {
    auto& popups = r51core::popups::PopupManager::instance();
    if (!popups.initialized()) {
        korvex::KorvexHub::log().info(LOG_TAG,
                                      "the popup queue is not set up; an invite confirmation is dropped");
        return;
    }
    popups.displayIndependantPopup(
        r51core::ui::UIComponent::create<popups::InviteSentPopup>(nullptr, success), true);
}

// Places the sheet and the bar after the base's layout. The bar is centred on the bottom edge: in
// a view 1000 wide, a bar of 800 starts 100 from the left.
void FriendsBaseTabContent::updateLayout() {
    MessageCenterBaseTabContent::updateLayout();
    const auto& vb = viewBounds();
    placeTileSheet(vb.x, vb.width);
    if (_bottomBar) {
        _bottomBar->setX(vb.x + (vb.width - _bottomBar->width()) / 2);
        _bottomBar->setY(vb.y + vb.height - _bottomBar->height());
    }
}

void FriendsBaseTabContent::dispose() {
    // The listeners go first, so no friends or sheet event starts a rebuild during the teardown.
    friendsDetails_ = platform::ScopedListener();
    sheetReady_ = platform::ScopedListener();
    if (_tileSheet) {
        _tileSheet->dispose();
    }
    if (_selectAllBtn) {
        _selectAllBtn->dispose();
    }
    MessageCenterBaseTabContent::dispose();
    // The pointers are released only after the base has disposed. Once they are null, later calls
    // such as refreshUI or refreshFriendList return early.
    _bottomBar.reset();
    _sendMessageBtn.reset();
    _selectAllBtn.reset();
    _tileSheet.reset();
    _subcontentHolder.reset();
    _limitsHeaderTF.reset();
    _limitsBodyTF.reset();
    _addFriendId.reset();
}

} // namespace vess::messagecenter::friends
