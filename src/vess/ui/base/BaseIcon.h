#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"

namespace vess::ui {

class BaseIconImage;

// One icon of a column: a selection background below an icon image, with a priority and a key.
// The holder is ready once its background asset and its image widget are; it stays hidden while
// it waits for the image.
class BaseIcon : public UIComponentSprite {
public:
    explicit BaseIcon(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<BaseIconImage>& icon() const { return iconImage_; }
    // Disposes the image shown before.
    void setIcon(std::shared_ptr<BaseIconImage> image);
    [[nodiscard]] bool selected() const { return selected_; }
    virtual void setSelected(bool value);
    [[nodiscard]] std::uint32_t priority() const { return priority_; }
    void setPriority(std::uint32_t value) { priority_ = value; }
    [[nodiscard]] virtual std::string getUniqueKey() const { return ""; }
    virtual void refresh();
    virtual void removeFromColumn(const std::function<void()>& cbf = nullptr);
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& background() const { return background_; }
    void dispose() override;

protected:
    virtual std::shared_ptr<BaseIconImage> createIcon() { return nullptr; }
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

    std::shared_ptr<BaseIconImage> iconImage_;
    std::shared_ptr<platform::Sprite> background_;

private:
    bool selected_ = false;
    std::uint32_t priority_ = 0;
};

} // namespace vess::ui
