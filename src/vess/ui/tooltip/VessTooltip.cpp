/*
 * Shows one text on a stretched body with an arrow, whatever the order in which text, placement
 * and art arrive. The text is stored and drawn again once the title exists; a placement that comes
 * too early is stored and applied by render after init has fetched the parts. Each draw fits the
 * body to the title and centres the title on it. If either part is missing, the failure is
 * reported and render stops before placing anything.
 */
#include "vess/ui/tooltip/VessTooltip.h"

#include <algorithm>
#include <cmath>

#include "backend/VessClientErrorReportManager.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/IntConversion.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/consts/FontStyles.h"

namespace vess::ui {

namespace {

[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<VessTooltip>(VessTooltip::QUALIFIED_NAME, {});
    return true;
}();

// The factor is read at each use rather than stored, so a later layout uses the value current at
// that time.
double uiScale() {
    return r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
}

} // namespace

// The parameters are kept first: the factory starts loading the art right after the constructor.
VessTooltip::VessTooltip(ConstructionKey key, platform::amf::Value textFieldParams)
    : BaseTooltip(key), textParams_(std::move(textFieldParams)) {
    startingRotation = 90;
    leftMultiplier = 1;
    rightMultiplier = -1;
    leftPadding = 6;
    rightPadding = 5;
    bottomPadding = 7;
    topPadding = 3;
}

void VessTooltip::addAssetsRequired() {
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::ToolTipDownArrow());
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::ToolTipBody());
}

// The event is not used, which lets init report missing parts through the same path with a null
// event.
void VessTooltip::assetDownloadFailed(platform::Event*) {
    backend::VessClientErrorReportManager::instance().showAssetLoadingFailedPopup();
}

void VessTooltip::render() {
    init();
    if (artFailed_)
        return;
    if (pending_) {
        // The placement is copied out and cleared before use, so it is applied once. The copy also
        // provides the modifiable point that the base method takes by reference.
        auto kept = *pending_;
        pending_.reset();
        BaseTooltip::position(kept.point, kept.arrowPos, kept.arrowOffset, kept.expectedParent);
        if (background_) {
            // Truncation puts the body on whole coordinates by dropping the fraction toward zero:
            // 10.7 becomes 10 and -10.7 becomes -10.
            background_->setX(std::trunc(background_->x()));
            background_->setY(std::trunc(background_->y()));
        }
    }
}

// Parts and title are created only where still unset, so a repeated call reuses them and just
// draws again.
void VessTooltip::init() {
    if (!arrow_)
        arrow_ = std::dynamic_pointer_cast<platform::Sprite>(
            getAssetInstance(datatypes::VessAssetDescriptorEnum::ToolTipDownArrow()));
    if (!background_)
        background_ = std::dynamic_pointer_cast<platform::Sprite>(
            getAssetInstance(datatypes::VessAssetDescriptorEnum::ToolTipBody()));
    if (!arrow_ || !background_) {
        // A library without the tooltip's parts would draw an empty tooltip.
        artFailed_ = true;
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "VessTooltip",
                                   std::string("the tooltip art has no ") +
                                       (!background_ ? "ToolTip_Body" : "Down_Arrow"));
        assetDownloadFailed(nullptr);
        return;
    }
    BaseTooltip::init();
    if (!title_) {
        // The caller's properties are copied into a fresh object, so the text field is given an
        // object separate from the stored parameters. Anything but an object falls back to the
        // label style.
        platform::amf::Value params = textParams_.isObject()
                                          ? platform::amf::Value::object()
                                          : FontStyles::getStyle(FontStyles::TOOLTIP_LABEL);
        if (textParams_.isObject())
            textParams_.forEachProperty(
                [&params](const std::string& k, const platform::amf::Value& v) { params.set(k, v); });
        // A single space stands in until draw puts in the stored text.
        title_ = r51core::ui::CustomTextField::createTextFieldParams(" ", params, uiScale());
        addChild(title_);
    }
    draw();
}

void VessTooltip::populate(const std::string& text) {
    text_ = text;
    draw();
}

void VessTooltip::draw() {
    // An empty text leaves the title's current content in place; the layout below still runs.
    if (title_ && !text_.empty())
        title_->setHtmlText(text_);
    adjustWidthHeight();
}

void VessTooltip::adjustWidthHeight() {
    if (!background_ || !title_)
        return;
    const double U = uiScale();
    // The body is the title plus a margin, rounded, but at least 40 scaled units each way. At
    // scale 1 a title of 100 by 18 gives a body of 114 by 40, and the title then goes to x 7 and y
    // 11. The body must be sized first, because the centring reads its size.
    background_->setWidth(std::max(std::floor(title_->width() + 14 * U + 0.5), 40 * U));
    background_->setHeight(std::max(std::floor(title_->height() + 6 * U + 0.5), 40 * U));
    title_->setX(std::floor((background_->width() - title_->width()) / 2));
    title_->setY(std::floor((background_->height() - title_->height()) / 2));
}

void VessTooltip::position(platform::Point& point, const std::string& arrowPos, double arrowOffset,
                           const platform::DisplayObject* expectedParent) {
    if (!display() || !arrow_) {
        // A second early call replaces the first. The caller's point stays unchanged on this path,
        // and expectedParent is held as a plain pointer, so that object must still exist when
        // render applies the placement.
        pending_ = PendingPosition{point, arrowPos, arrowOffset, expectedParent};
        return;
    }
    BaseTooltip::position(point, arrowPos, arrowOffset, expectedParent);
    if (background_) {
        background_->setX(std::trunc(background_->x()));
        background_->setY(std::trunc(background_->y()));
    }
}

void VessTooltip::dispose() {
    // Dropping the stored placement leaves nothing for a later render to apply.
    pending_.reset();
    title_.reset();
    BaseTooltip::dispose();
}

} // namespace vess::ui
