#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace platform {
class Sprite;
}
namespace vess::ui {
class RowContainer;
class UITile;
} // namespace vess::ui

namespace vess::ui::popups {

// The out-of-energy view on the alert's art: title, one-line description, and a row of three
// tiles along its bottom edge: asking friends for energy, the small pack and the large pack (the
// rules' trade keys, "energy_3" and "energy_6" without them). A pack whose key names no energy
// trade is left out, logged. It tracks the packs bought and, when none was, its closing.
class OutOfEnergyPopupView : public PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::OutOfEnergyPopupView";
    static constexpr const char* DEFAULT_SMALL_PACK = "energy_3";
    static constexpr const char* DEFAULT_LARGE_PACK = "energy_6";
    static constexpr double WIDTH = 660;
    static constexpr double HEIGHT = 460;

    explicit OutOfEnergyPopupView(ConstructionKey key);

    [[nodiscard]] const std::string& triggerOrigin() const { return triggerOrigin_; }
    void setTriggerOrigin(std::string value) { triggerOrigin_ = std::move(value); }
    [[nodiscard]] bool purchaseSucceeded() const { return purchaseSuccess_; }
    [[nodiscard]] const std::shared_ptr<RowContainer>& row() const { return row_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& closeButtonArt() const { return closeArt_; }
    // The trade keys of the two packs, by the rules.
    [[nodiscard]] static std::string smallPackKey();
    [[nodiscard]] static std::string largePackKey();

    // The close button's action, as a tap on it runs it.
    void onCloseClicked();
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void onPurchased(platform::Event& event);
    void addPack(int id, const std::string& key);

    std::string triggerOrigin_;
    bool purchaseSuccess_ = false;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::DisplayObject> divider_;
    std::shared_ptr<platform::DisplayObject> body_;
    std::shared_ptr<platform::Sprite> closeArt_;
    std::shared_ptr<RowContainer> row_;
    platform::ScopedListener purchased_;
};

} // namespace vess::ui::popups
