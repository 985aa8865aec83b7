/*
 * Runs the two steps of sending a gift. The constructor turns the gift materials into tile
 * records, and onAssetsArrived() builds the headers, the grid and the hidden friend picker inside
 * one holder. Selecting a tile leads to showStep2(), the headers switch between the steps, and the
 * picker's send button ends in onSend(). The choice is kept by the grid and the friends by the
 * picker, so both have to live until the gift is sent.
 */
#include "vess/messagecenter/ui/tabs/GiftsTabContent.h"

#include <utility>

#include "backend/VO/MaterialTypeVO.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterSending.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/ui/tabs/GiftTile.h"
#include "vess/messagecenter/ui/views/friends/SendGiftTabContent.h"
#include "vess/ui/components/TabComponent.h"
#include "vess/ui/extended/SingleHighlightVTileSheet.h"

namespace vess::messagecenter::tabs {

namespace {
using vess::datatypes::VessAssetDescriptorEnum;
constexpr const char* LOG_TAG = "GiftsTabContent";

std::string socialText(const std::string& key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "social");
}

double uiScale() {
    return r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
}
} // namespace

GiftsTabContent::GiftsTabContent(ConstructionKey key) : MessageCenterBaseTabContent(key) {
    // The list is read once, at construction; gift materials that appear later do not reach this
    // tab's grid.
    for (const auto& material : managers::MaterialManager::instance().getGiftMaterials()) {
        tileData_.push_back(GiftTile::creationData(material));
    }
}

void GiftsTabContent::addAssetsRequired() {
    MessageCenterBaseTabContent::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::messageCenterGiftsContent());
}

void GiftsTabContent::onAssetsArrived() {
    asset_ = getSpriteAsset(VessAssetDescriptorEnum::messageCenterGiftsContent(), nullptr, false);
    if (!asset_) {
        showAssetFailurePopup();
        MessageCenterBaseTabContent::onAssetsArrived();
        return;
    }
    background_ = asset_->getChildByName("bg_mc");
    auto headerClip = [this](const char* name) {
        return std::dynamic_pointer_cast<platform::Sprite>(asset_->getChildByName(name));
    };
    if (auto clip = headerClip("tab0_mc")) {
        step1_ = create<vess::ui::TabComponent>(
            socialText(STEP1_TITLE), [this](platform::Event*) { showStep1(); }, nullptr, clip);
        // The first header's height alone sets where the content starts in updateLayout(). Without
        // that clip it stays 0 and the content starts at the top.
        headerHeight_ = clip->height();
    }
    if (auto clip = headerClip("tab1_mc")) {
        step2_ = create<vess::ui::TabComponent>(
            socialText(STEP2_TITLE), [this](platform::Event*) { showStep2(); }, nullptr, clip);
    }
    // Both headers start unclickable: step 1 is already showing and step 2 has to wait for a gift.
    // From then on showStep1() and showStep2() enable the header of the step that is not showing.
    for (auto* header : {&step1_, &step2_}) {
        if (*header) {
            (*header)->setTabMouseEnabled(false);
        }
    }
    if (step1_) {
        step1_->setActive(true);
    }
    if (auto search = asset_->getChildByName("searchTextBox")) {
        search->setVisible(false);
    }
    addChild(asset_);
    // Grid and picker share this holder, so placing it below the header moves them both.
    holder_ = std::make_shared<platform::Sprite>();
    holder_->setName("giftsHolder");
    asset_->addChild(holder_);

    picker_ = create<friends::SendGiftTabContent>();
    sendListener_ = picker_->addEventListener(friends::SendGiftTabContent::Event_Send_Button_Clicked,
                                              [this](platform::Event& e) { onSend(&e); });
    holder_->addChild(picker_);
    // Built at once but hidden. Its visible flag is what onPicker() reads as the current step, so
    // it has to change together with the headers.
    picker_->setVisible(false);

    // The gap follows the UI scale: at 1.5 it is 20 * 1.5 = 30. The casts below cut off any
    // fraction.
    const double spacing = GRID_SPACING * uiScale();
    giftGrid_ = create<vess::ui::SingleHighlightVTileSheet>(2, static_cast<int>(spacing), 2,
                                                            static_cast<int>(spacing));
    giftGrid_->setShowPageIndicators(false);
    giftGrid_->setScrollPolicy(vess::ui::ScrollContainer::SCROLL_POLICY_OFF);
    giftGrid_->render(tileData_);
    // Registered after the grid's own listener, so the grid has recorded the choice first.
    selectListener_ = giftGrid_->addEventListener(vess::ui::SingleHighlightVTileSheet::Event_TILE_SELECTED,
                                                  [this](platform::Event&) { showStep2(); });
    holder_->addChild(giftGrid_);
    MessageCenterBaseTabContent::onAssetsArrived();
    invalidate();
    drawNow();
}

// Asks the grid each time instead of keeping a copy. Null before the grid exists, while nothing is
// selected, or if the selected tile is of another type.
std::shared_ptr<GiftTile> GiftsTabContent::selectedGift() const {
    return giftGrid_ ? std::dynamic_pointer_cast<GiftTile>(giftGrid_->selectedTile()) : nullptr;
}

bool GiftsTabContent::onPicker() const {
    return picker_ && picker_->visible();
}

// Reached from the grid's selection event and from the second header. Without a chosen gift it
// returns before changing anything, so headers, grid and picker stay in step 1 together.
void GiftsTabContent::showStep2() {
    if (!selectedGift()) {
        return;
    }
    if (step1_) {
        step1_->setActive(false);
        step1_->setTabMouseEnabled(true);
    }
    // Taken off the display but still owned by giftGrid_, so selectedGift() keeps answering while
    // friends are being picked.
    removeChildFromParent(giftGrid_);
    if (step2_) {
        step2_->setActive(true);
        step2_->setTabMouseEnabled(false);
    }
    if (picker_) {
        picker_->setVisible(true);
    }
}

void GiftsTabContent::showStep1() {
    if (step1_) {
        step1_->setActive(true);
        step1_->setTabMouseEnabled(false);
    }
    if (step2_) {
        step2_->setActive(false);
        step2_->setTabMouseEnabled(true);
    }
    if (giftGrid_ && holder_) {
        holder_->addChild(giftGrid_);
        // Takes the marks off the rendered tiles for a new pick. The grid's own selection is not
        // reset here, so the second header can lead back with the earlier gift.
        for (const auto& tile : giftGrid_->renderedTiles()) {
            if (auto gift = std::dynamic_pointer_cast<GiftTile>(tile)) {
                gift->highlight(false);
            }
        }
    }
    if (picker_) {
        picker_->setVisible(false);
    }
}

// A selected tile may carry no material, and then there is no key to send, so gift, material and
// picker are all checked first.
void GiftsTabContent::onSend(platform::Event*) {
    const auto gift = selectedGift();
    if (!gift || !gift->material() || !picker_) {
        return;
    }
    const auto friends = picker_->getSelectedFriends();
    const std::string key = backend::VO::textOf(gift->material()->key);
    // The sending side can be null. The gift is then logged and given up, not kept for a later
    // try.
    if (const auto& sending = MessageCenterManager::instance().sending()) {
        sending->sendGiftRequest(key, friends);
    } else {
        korvex::KorvexHub::log().info(LOG_TAG, "no sending side: the gift " + key + " is dropped");
    }
}

// These are the tiles of the picker's sheet, not the gift tiles; those are reached through
// giftGrid().
std::vector<std::shared_ptr<vess::ui::ITile>> GiftsTabContent::renderedTiles() const {
    if (!picker_ || !picker_->tilesheet()) {
        return {};
    }
    return picker_->tilesheet()->renderedTiles();
}

std::shared_ptr<platform::Sprite> GiftsTabContent::requestButton() const {
    return picker_ ? picker_->sendButton() : nullptr;
}

// The background stands for the size of the whole tab, so a larger grid or picker does not change
// it. Until the art is there, the base class measures.
double GiftsTabContent::width() const {
    return background_ ? background_->width() : MessageCenterBaseTabContent::width();
}

double GiftsTabContent::height() const {
    return background_ ? background_->height() : MessageCenterBaseTabContent::height();
}

void GiftsTabContent::updateLayout() {
    MessageCenterBaseTabContent::updateLayout();
    if (!background_ || !holder_) {
        return;
    }
    const auto& vb = viewBounds();
    if (vb.height > 0) {
        background_->setHeight(vb.height);
    }
    const double areaWidth = background_->width();
    // A view 600 high under a header of 50 leaves 550. The clamp keeps a view shorter than its
    // header from giving a negative height.
    const double areaHeight = std::max(0.0, vb.height - headerHeight_);
    holder_->setX(0);
    holder_->setY(headerHeight_);
    if (picker_) {
        picker_->setSizeFrom(platform::Rectangle(0, 0, areaWidth, areaHeight));
        picker_->setX(0);
        picker_->setY(0);
    }
    // Placed even while it is off the display in step 2, so it is in position when showStep1()
    // adds it back.
    if (giftGrid_) {
        const double inset = GRID_SPACING * uiScale();
        giftGrid_->setX(inset);
        giftGrid_->setY(inset);
    }
}

// The listeners go first, so nothing the grid or picker dispatches while being disposed can call
// back into this tab. The children are disposed before the base class, and the pointers are
// dropped last.
void GiftsTabContent::dispose() {
    sendListener_ = platform::ScopedListener();
    selectListener_ = platform::ScopedListener();
    tileData_.clear();
    if (giftGrid_) {
        giftGrid_->disposeTiles();
        giftGrid_->dispose();
    }
    if (picker_) {
        picker_->dispose();
    }
    for (auto* header : {&step1_, &step2_}) {
        if (*header) {
            (*header)->dispose();
        }
    }
    MessageCenterBaseTabContent::dispose();
    giftGrid_.reset();
    picker_.reset();
    step1_.reset();
    step2_.reset();
    asset_.reset();
    background_.reset();
    holder_.reset();
}

} // namespace vess::messagecenter::tabs
