/*
 * Builds a tab row whose messages tab can have a class of its own, kept in one static holder
 * shared by all rows. createTab reads the holder when it is called, so a class set later does not
 * change tabs already made.
 */
#include "vess/messagecenter/SocialTabContainer.h"

namespace vess::messagecenter {

namespace {
ui::TabContainer::TabClass& heldMessageTab() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static ui::TabContainer::TabClass held;
    return held;
}
} // namespace

SocialTabContainer::SocialTabContainer(ConstructionKey key, std::uint32_t direction)
    : TabContainer(key, direction) {}

std::shared_ptr<ui::TabComponent>
SocialTabContainer::createTab(const std::string& id, const std::string& title,
                              ui::TabComponent::ClickCallback onClickCB,
                              r51core::assets::AssetDescriptorPtr assetDescriptor,
                              std::shared_ptr<platform::Sprite> sprite, const TabClass&, bool hideTabTitle) {
    const TabClass& kind = id == MESSAGE_TAB_ID && heldMessageTab() ? heldMessageTab() : tabClass;
    return TabContainer::createTab(id, title, std::move(onClickCB), std::move(assetDescriptor),
                                   std::move(sprite), kind, hideTabTitle);
}

void SocialTabContainer::setMessageTabClass(TabClass messageTab) {
    heldMessageTab() = std::move(messageTab);
}

const ui::TabContainer::TabClass& SocialTabContainer::messageTabClass() {
    return heldMessageTab();
}

} // namespace vess::messagecenter
