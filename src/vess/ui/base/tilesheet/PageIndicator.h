#pragma once

#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace vess::ui {

// One page bullet: a lit and an unlit look of the crafting tiles' art, exactly one of them shown.
class PageIndicator : public UIComponentSprite {
public:
    PageIndicator(ConstructionKey key, int index);

    // Swaps the looks; nothing before they exist.
    void toggle();
    // Shows the unlit look.
    void disable();
    [[nodiscard]] bool isLit() const;
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& pageBulletBlack() const {
        return pageBulletBlack_;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& pageBulletWhite() const {
        return pageBulletWhite_;
    }
    void dispose() override;

    int number;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    void swapLook(const std::shared_ptr<platform::Sprite>& from, const std::shared_ptr<platform::Sprite>& to);

    // The lit and the unlit look.
    std::shared_ptr<platform::Sprite> pageBulletBlack_;
    std::shared_ptr<platform::Sprite> pageBulletWhite_;
};

} // namespace vess::ui
