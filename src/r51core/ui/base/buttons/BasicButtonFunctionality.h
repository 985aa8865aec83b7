#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/BitmapFilter.h"
#include "r51core/ui/base/tooltips/SpriteWithTooltip.h"

namespace r51core::ui {

// The framework's button object: shows one of its state sprites (background, rollover, selected,
// toggled) beneath its label, greys itself out when disabled and turns "click" into a call of a
// click function with extra parameters. Enabled is the sprite's button mode; a disabled button
// still receives clicks and sends them to disabledClickFunc.
//
// Abstract: only a subclass constructs it, passing itself as `self`.
class BasicButtonFunctionality : public SpriteWithTooltip {
public:
    using SpritePtr = std::shared_ptr<platform::DisplayObject>;
    using ClickFunc = std::function<void(platform::Event&, const std::vector<platform::amf::Value>&)>;
    using FilterList = std::vector<std::shared_ptr<platform::BitmapFilter>>;

    static constexpr const char* ABSTRACT_ERROR = "abstract - only a subclass can pass a valid reference";

    [[nodiscard]] const SpritePtr& backgroundSprite() const { return background_; }
    void setBackgroundSprite(const SpritePtr& sprite);
    [[nodiscard]] const SpritePtr& rolloverSprite() const { return rolloverSprite_; }
    [[nodiscard]] const SpritePtr& toggledSprite() const { return toggledSprite_; }

    [[nodiscard]] bool selected() const { return selected_; }
    // A selected button is disabled; deselecting enables it.
    void setSelected(bool value);
    [[nodiscard]] bool toggled() const { return toggled_; }
    void setToggled(bool value);
    [[nodiscard]] bool enabled() const { return buttonMode(); }
    void setEnabled(bool value);

    void onRollOver(platform::Event& e) override;
    void onRollOut(platform::Event& e) override;
    // Whole numbers; the game's button resizes here.
    virtual void setButtonWidth(int) {}
    virtual void setButtonHeight(int) {}

    void dispose() override;

    ClickFunc clickFunc;
    std::vector<platform::amf::Value> clickParams;
    ClickFunc disabledClickFunc;
    bool alwaysApplyFilter = false;
    bool filterTF = false;
    platform::amf::Value associatedData;
    FilterList selectedFilters;

protected:
    BasicButtonFunctionality(ConstructionKey key, SpritePtr background, SpritePtr rollover,
                             SpritePtr selectedSprite, const void* self, SpritePtr toggled = nullptr);
    virtual void onClick(platform::Event& e);
    void applyFilters(const FilterList& filters);
    void takeOut(const SpritePtr& sprite);
    void putAtBottom(const SpritePtr& sprite);

    SpritePtr tf_;
    SpritePtr background_;
    SpritePtr rolloverSprite_;
    SpritePtr selectedSprite_;
    SpritePtr toggledSprite_;

private:
    bool selected_ = false;
    bool toggled_ = false;
    platform::ScopedListener click_;
};

} // namespace r51core::ui
