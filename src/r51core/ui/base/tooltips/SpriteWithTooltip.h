#pragma once

#include <memory>
#include <string>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/ui/base/tooltips/TooltipContents.h"

namespace r51core::ui {

class BaseTooltip;

// A sprite that waits for its assets and asks for a tooltip while the pointer is over it: the
// base of the toolkit's buttons.
class SpriteWithTooltip : public assets::WaitingForAssetsSprite {
public:
    explicit SpriteWithTooltip(ConstructionKey key);
    ~SpriteWithTooltip() override;

    // Always sets the arrow position and the offsets; contents and parameters only when given.
    void setTooltip(const TooltipContents& str, const platform::amf::Value& params = platform::amf::Value(),
                    const std::string& arrowPos = "bottom", double offsetX = 0, double offsetY = 0);
    void removeTooltip();
    // Buttons change their look first and call these.
    virtual void onRollOver(platform::Event& e);
    virtual void onRollOut(platform::Event& e);
    void dispose() override;

protected:
    TooltipContents tooltipContents = TooltipContents("");
    std::string arrowPos = "bottom";
    int tooltipWidth = 50;
    platform::amf::Value textParams = platform::amf::Value::null();
    // The tooltip made at the last roll-over, kept only to name it in the hide request.
    std::shared_ptr<BaseTooltip> tooltip_;
    double tooltipOffsetX = 0;
    double tooltipOffsetY = 0;

private:
    platform::ScopedListener rollOver_, rollOut_;
};

} // namespace r51core::ui
