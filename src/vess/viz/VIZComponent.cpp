/*
 * Builds what the overlay's panels have in common: the dark box with its title and, on request, a
 * text area below it. initComponent has to run first, because it stores the size that addTextArea
 * lays its field out by.
 */
#include "vess/viz/VIZComponent.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/viz/VIZManager.h"

namespace vess::viz {

VIZComponent::VIZComponent(VIZManager& viz, int switcherIndex)
    : viz_(viz), display_(std::make_shared<platform::Sprite>()), switcherIndex_(switcherIndex) {}

VIZComponent::~VIZComponent() = default;

void VIZComponent::initComponent(double width, double height, const std::string& title) {
    width_ = width;
    height_ = height;
    title_ = title;
    auto& g = *display_->graphics();
    g.clear();
    g.beginFill(0x000000, 0.8);
    g.drawRect(0, 0, width, height);
    g.endFill();
    titleField_ = std::make_shared<platform::TextField>();
    titleField_->setDefaultTextFormat(viz_.styles().componentTitle_format);
    titleField_->setSelectable(false);
    titleField_->setWidth(width);
    titleField_->setHeight(20 * viz_.uiScale());
    titleField_->setText(title);
    display_->addChild(titleField_);
}

// In a panel of 200 by 100 the field is 190 by 75 and starts at y 22, which leaves 3 below it.
std::shared_ptr<platform::TextField> VIZComponent::addTextArea() {
    auto area = std::make_shared<platform::TextField>();
    area->setDefaultTextFormat(viz_.styles().normal_text_format);
    area->setMultiline(true);
    area->setWordWrap(true);
    area->setX(5);
    area->setY(22);
    area->setWidth(width_ - 10);
    area->setHeight(height_ - 25);
    keepWheelFromGame(*area);
    display_->addChild(area);
    return area;
}

// Stopping propagation keeps the event from the field's ancestors; the priority of 100 puts this
// listener ahead of those on the field with a lower one.
void VIZComponent::keepWheelFromGame(platform::TextField& field) {
    (void)field.addEventListener(
        platform::MouseEvent::MOUSE_WHEEL, [](platform::Event& e) { e.stopPropagation(); }, false, 100);
}

} // namespace vess::viz
