#pragma once

#include <map>
#include <vector>

#include "platform/amf/Value.h"
#include "vess/ui/base/BaseNavTile.h"

namespace platform {
class Event;
}

namespace vess::ui {

// The base of the game's tiles. The UI is built exactly once, by whichever of the data and the
// assets comes last, and before the tile announces that it is ready. The tile takes the pointer
// input of its children; with mouseChildrenBubble it re-sends their clicks, presses and releases
// outside as its own.
class UITile : public BaseNavTile {
public:
    static constexpr double UI_TILE_SIZE = 120;

    explicit UITile(ConstructionKey key);

    void render(const platform::amf::Value& data) override;
    [[nodiscard]] const platform::amf::Value& data() const { return data_; }
    void setData(const platform::amf::Value& value);
    [[nodiscard]] bool uiCreated() const { return uiCreated_; }
    [[nodiscard]] bool isHighlighted() const { return isHighlighted_; }
    // Turning it on asks the parent sheet to treat this tile as chosen; turning it off sends nothing.
    virtual void highlight(bool val);
    void dispose() override;

    bool mouseChildrenBubble = false;

protected:
    void onAssetsArrived() override;
    // Tiles build their display here and call this base step.
    virtual void createUI();
    virtual void onMouseClick(platform::Event& event);
    void doActionAddChild(const std::shared_ptr<platform::DisplayObject>& child) override;
    void doActionRemoveChild(const std::shared_ptr<platform::DisplayObject>& child) override;

private:
    void buildOnce();

    platform::amf::Value data_;
    bool hasData_ = false;
    bool uiCreated_ = false;
    bool isHighlighted_ = false;
    platform::ScopedListener clickListener_;
    // The re-sending handlers, by child.
    std::map<const platform::DisplayObject*, std::vector<platform::ScopedListener>> bubbling_;
};

} // namespace vess::ui
