#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vess::ui::components::hud {

// The common kind of the HUD's counters: a clip cut from the HUD clip library that shows one value
// of the player state, follows it through the player-state events, and gives its place on screen as
// the target of flying rewards. The counters read and write the player state themselves; the base
// only writes whatever getValue() answers into the value text.
class HUDValueComponent : public UIComponentSprite {
public:
    HUDValueComponent(ConstructionKey key, r51core::assets::AssetDescriptorPtr clipDescriptor);

    [[nodiscard]] virtual double getValue() const { return -1; }
    virtual void setValue(double value) { static_cast<void>(value); }
    virtual void update();
    // The counter's origin in stage coordinates.
    [[nodiscard]] virtual platform::Point getGlobalCoords() const;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& assetClip() const { return assetClip_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& valueText() const { return valueText_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& addButton() const { return addButton_; }
    // The text last given to the tooltip registry (which this game keeps switched off).
    [[nodiscard]] const std::string& tooltipText() const { return tooltipText_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    // Takes the named parts from the arrived clip; runs once.
    virtual void buildFromClip() = 0;

    // The clip's named text field below `parent` (the clip by default); an art error when missing.
    std::shared_ptr<platform::TextField> textChild(const std::string& name,
                                                   platform::DisplayObjectContainer* parent = nullptr);
    std::shared_ptr<platform::DisplayObject> namedChild(const std::string& name,
                                                        platform::DisplayObjectContainer* parent = nullptr);
    void setTooltipText(const std::shared_ptr<platform::DisplayObject>& target, const std::string& text);
    // An art error: logged, then the toolkit's blocking load-failure popup.
    void missingPart(const std::string& name);

    r51core::assets::AssetDescriptorPtr clipDescriptor_;
    std::shared_ptr<platform::Sprite> assetClip_;
    std::shared_ptr<platform::TextField> valueText_;
    std::shared_ptr<platform::Sprite> addButton_;

private:
    std::string tooltipText_;
    bool artErrorShown_ = false;
};

} // namespace vess::ui::components::hud
