#pragma once

#include "platform/core/EventDispatcher.h"
#include "vess/ui/components/hud/core/HUDValueComponent.h"

namespace vess::ui::components::hud {

// The gem counter: the player's gold, shown as gems. A tap opens the trading post's gem page.
class GoldComponent : public HUDValueComponent {
public:
    static constexpr const char* TAP_SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenGemScreen.mp3";
    static constexpr const char* TRADE_TYPE = "Real_cash";

    explicit GoldComponent(ConstructionKey key);

    [[nodiscard]] double getValue() const override;
    // The origin of the asset clip, where gem rewards would fly.
    [[nodiscard]] platform::Point getGlobalCoords() const override;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& phoneHitButton() const { return phoneHitButton_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void buildFromClip() override;

private:
    void onTap();

    std::shared_ptr<platform::Sprite> phoneHitButton_;
    platform::ScopedListener goldListener_;
};

} // namespace vess::ui::components::hud
