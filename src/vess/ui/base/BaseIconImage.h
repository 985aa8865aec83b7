#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Bitmap;
class TextField;
} // namespace platform

namespace vess::ui {

// The picture inside an icon holder, loaded from an address once the widget is ready; the
// widget's readiness does not wait for the picture.
class BaseIconImage : public UIComponentSprite {
public:
    static constexpr const char* ABSTRACT_ERROR =
        "This is an method which should be implemented by the extending class.";

    BaseIconImage(ConstructionKey key,
                  std::function<void(const std::shared_ptr<platform::Bitmap>&)> onComplete = nullptr,
                  std::function<void()> onError = nullptr);

    virtual void addText() {}
    virtual void refresh() {}
    void dispose() override;

    std::function<void(const std::shared_ptr<platform::Bitmap>&)> onComplete;
    std::function<void()> onError;

protected:
    void onAssetsArrived() override;
    virtual void loadImage();
    // An empty address does nothing.
    void loadFromURL(const std::string& iconUrl);
    virtual void onIconLoaded(const std::shared_ptr<platform::Bitmap>& bmp);
    virtual void onIconError();

    std::shared_ptr<platform::Sprite> background_;
    std::shared_ptr<platform::TextField> text_;
    std::shared_ptr<platform::Bitmap> bitmap_;
};

} // namespace vess::ui
