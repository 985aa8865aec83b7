/*
 * Shows friend pickers under up to three sub-tab headers taken from the art. Factories for the
 * pickers are registered per sub-tab id in a table shared by all instances, while each instance
 * keeps the pickers it has made. A header click sets the active tab, the tab container's change
 * event reaches onTabChanged(), and that finds or makes the picker and passes it to
 * setActiveContent(). updateLayout() then fits it below the headers. A factory has to be
 * registered before its sub-tab is opened, or the area stays empty.
 */
#include "vess/messagecenter/ui/tabs/InvitesTabContent.h"

#include <algorithm>
#include <cmath>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/messagecenter/SocialTabContainer.h"

namespace vess::messagecenter::tabs {

namespace {
// A static inside a function is built on first use, so registering works even during the static
// initialisation of other source files.
std::map<std::string, InvitesTabContent::PickerClass>& pickerClasses() {
    static std::map<std::string, InvitesTabContent::PickerClass> classes;
    return classes;
}

// Works in the clip's own coordinates, where the content need not start at 0, hence box.x: bounds
// from 10 with a width of 200 and a label 80 wide give 10 + (200 - 80) / 2 = 70.
void centreLabelIn(const std::shared_ptr<platform::DisplayObject>& stateClip) {
    auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(stateClip);
    if (!clip) {
        return;
    }
    if (auto label = clip->getChildByName("label_tf")) {
        const auto box = clip->getBounds(clip.get());
        label->setX(box.x + (box.width - label->width()) / 2);
    }
}
} // namespace

InvitesTabContent::InvitesTabContent(ConstructionKey key) : MessageCenterBaseTabContent(key) {
    widthAlgorithm = MEASURE_EXPLICIT;
}

// An empty factory removes the entry, and a second one for the same id replaces the first. Pickers
// already made are not touched, so a change shows only where a picker still has to be built.
void InvitesTabContent::registerPickerClass(const std::string& subTabId, PickerClass pickerClass) {
    if (pickerClass) {
        pickerClasses()[subTabId] = std::move(pickerClass);
    } else {
        pickerClasses().erase(subTabId);
    }
}

std::string InvitesTabContent::activeTabID() const {
    return tabs_ ? tabs_->activeTabID() : std::string();
}

// An id without a tab is ignored, so a header missing from the art leaves the active tab as it
// was.
void InvitesTabContent::setActiveTabID(const std::string& value) {
    if (tabs_ && tabs_->getTab(value)) {
        tabs_->setActiveTabID(value);
    }
}

void InvitesTabContent::addAssetsRequired() {
    MessageCenterBaseTabContent::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::messageCenterFriendsContent());
}

void InvitesTabContent::onAssetsArrived() {
    asset_ = getClipAsset(datatypes::VessAssetDescriptorEnum::messageCenterFriendsContent(), nullptr, false);
    // Made before the art is checked, because createSubTab() uses it without a test. The listener
    // is in place before the first tab can become active.
    tabs_ = create<SocialTabContainer>(vess::ui::LayoutContainer::DIR_X);
    change_ =
        tabs_->addEventListener(platform::Event::CHANGE, [this](platform::Event& e) { onTabChanged(e); });
    if (asset_) {
        addChild(asset_);
        background_ = asset_->getChildByName("bg_mc");
        if (background_) {
            // From here the background gives the tab its size, in place of the explicit width set
            // in the constructor.
            widthAlgorithm = MEASURE_PROXY;
            heightAlgorithm = MEASURE_PROXY;
            setWidthAndHeightProxy(background_);
        }
        auto community = asset_->getChildByName("tab0_mc");
        auto facebook = asset_->getChildByName("tab1_mc");
        auto googlePlay =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(asset_->getChildByName("tab2_mc"));
        headerHeight_ = community ? community->height() : 0;
        createSubTab(STRANGER_TAB, community);
        createSubTab(FACEBOOK_TAB, facebook);
        if (googlePlay) {
            // The one header serves every platform: neither store's logo is shown on it.
            for (const char* logo : {"googlePlayLogo", "gameCenterLogo"}) {
                if (auto part = googlePlay->getChildByName(logo)) {
                    part->setVisible(false);
                }
            }
            createSubTab(GOOGLEPLAY_TAB, googlePlay);
            centreLabelIn(googlePlay->getChildByName("on_mc"));
            centreLabelIn(googlePlay->getChildByName("off_mc"));
        }
    }
    MessageCenterBaseTabContent::onAssetsArrived();
    // Comes last because onTabChanged() ignores changes until isAllReady() holds, and because the
    // tab must exist to be chosen.
    setActiveTabID(FACEBOOK_TAB);
}

void InvitesTabContent::createSubTab(const std::string& id,
                                     const std::shared_ptr<platform::DisplayObject>& header) {
    auto sprite = std::dynamic_pointer_cast<platform::Sprite>(header);
    if (!sprite) {
        return;
    }
    const auto title = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(id, TEXT_GROUP);
    // The click handler may run after this object is gone, so it locks the weak pointer before
    // using this.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    (void)tabs_->createTab(
        id, title,
        [this, weak, id](platform::Event*) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                setActiveTabID(id);
            }
        },
        nullptr, sprite);
}

// A disposed picker counts as missing, so onTabChanged() makes a new one and overwrites the entry.
InvitesTabContent::PickerPtr InvitesTabContent::storedPicker(const std::string& subTabId) const {
    auto it = pickers_.find(subTabId);
    return it == pickers_.end() || !it->second || it->second->isDisposed() ? nullptr : it->second;
}

void InvitesTabContent::onTabChanged(platform::Event&) {
    if (isDisposed() || !isAllReady()) {
        return;
    }
    const auto id = activeTabID();
    auto picker = storedPicker(id);
    // Pickers are made on the first visit and reused afterwards. With no factory, or one that
    // returns null, the area is emptied; the null is not stored, so the next visit tries again.
    if (!picker) {
        auto it = pickerClasses().find(id);
        if (it != pickerClasses().end() && it->second) {
            picker = it->second();
            if (picker) {
                pickers_[id] = picker;
            }
        }
    }
    setActiveContent(picker);
}

void InvitesTabContent::setActiveContent(const PickerPtr& value) {
    if (value == activeContent_) {
        return;
    }
    // The old picker is only taken off the display. pickers_ still owns it, so it comes back as it
    // was left.
    if (activeContent_ && activeContent_->parent() == this) {
        removeChild(activeContent_);
    }
    activeContent_ = value;
    if (activeContent_) {
        addChild(activeContent_);
    }
    invalidate();
}

void InvitesTabContent::updateLayout() {
    MessageCenterBaseTabContent::updateLayout();
    if (!background_) {
        return;
    }
    // NaN means no explicit height was set, and the background's own height is used. With 600 and
    // a header of 50, the content area starts at y = 50 and is 550 high.
    const double viewHeight = std::isnan(explicitHeight_) ? background_->height() : explicitHeight_;
    contentArea_ = platform::Rectangle{0, headerHeight_, background_->width(),
                                       std::max(0.0, viewHeight - headerHeight_)};
    background_->setHeight(viewHeight);
    if (activeContent_ && !activeContent_->isDisposed()) {
        activeContent_->setSizeFrom(contentArea_);
        r51core::ui::Align::alignTo(activeContent_.get(), contentArea_,
                                    r51core::ui::Align::CENTER_X | r51core::ui::Align::CENTER_Y);
    }
}

void InvitesTabContent::dispose() {
    if (isDisposed()) {
        return;
    }
    // Goes through the stored pickers, not just the active one, since those of the other sub-tabs
    // are off the display and have no parent here to dispose them.
    for (auto& [id, picker] : pickers_) {
        if (picker && !picker->isDisposed()) {
            picker->dispose();
        }
    }
    pickers_.clear();
    activeContent_.reset();
    change_ = platform::ScopedListener();
    if (tabs_) {
        tabs_->dispose();
        tabs_.reset();
    }
    MessageCenterBaseTabContent::dispose();
}

} // namespace vess::messagecenter::tabs
