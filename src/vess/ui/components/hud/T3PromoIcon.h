#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/components/hud/HudLocationNavButton.h"

namespace vess::ui::components::hud {

// The promotion icon of one running time-limited scene: its picture, and a badge until the scene
// has been played once. A tap opens the scene's page. The column slides it, not its own show and
// hide.
class T3PromoIcon final : public HudLocationNavButton {
public:
    static constexpr const char* IMAGE_FOLDER = "$CATALOG$/img/t3/";
    static constexpr const char* EXIT_HOG = "exit_hog";

    T3PromoIcon(ConstructionKey key, std::string sceneKey);

    void hide(bool) override {}
    void show() override {}
    [[nodiscard]] const std::string& sceneKey() const { return sceneKey_; }
    [[nodiscard]] std::string imageUrl() const;
    [[nodiscard]] bool badgeShown() const;
    void tap();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    [[nodiscard]] r51core::assets::AssetDescriptorPtr assetDesc() const override;
    void onButtonReady() override;

private:
    void checkBadge();

    std::string sceneKey_;
    platform::ScopedListener exitHog_;
};

} // namespace vess::ui::components::hud
