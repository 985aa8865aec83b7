#pragma once

#include <functional>
#include <memory>
#include <string>

#include "r51core/assets/IAssetDescriptor.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class Bitmap;
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::ui::popups {

class RewardIconRow;

// The picture of something to unlock on its holder art, with a reward row under it. The picture
// is loaded once the holder is in; `onImageLoaded` runs once, after the picture is shown, never
// for a picture that failed (whose spinner still goes, so the holder does not spin for ever).
class BasePreview : public UIComponentSprite {
public:
    static constexpr const char* ABSTRACT_ERROR = "Abstract Method - Needs to be overridden in Child Class";
    static constexpr double REWARDS_BOTTOM_PADDING = 20;

    using Loaded = std::function<void(BasePreview&)>;

    // No descriptor: the shared preview holder.
    explicit BasePreview(ConstructionKey key, Loaded onImageLoaded = nullptr,
                         r51core::assets::AssetDescriptorPtr assetDescriptor = nullptr);

    void onImageComplete(const std::shared_ptr<platform::Bitmap>& bitmap);
    [[nodiscard]] const std::shared_ptr<RewardIconRow>& rewardsRow() const { return rewardsRow_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& holder() const { return holder_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& bitmap() const { return bitmap_; }
    [[nodiscard]] bool loaderShown() const { return loader_ != nullptr; }
    [[nodiscard]] bool imageLoaded() const { return imageLoaded_; }

    Loaded onImageLoaded;

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

    // The picture's address. Throws ABSTRACT_ERROR in the base.
    [[nodiscard]] virtual std::string getImagePath() const;
    virtual void loadImage(const std::shared_ptr<platform::Sprite>& holder);
    virtual void showLoader();
    virtual void removeLoader();

private:
    void onImageFailed(const std::string& url);

    std::shared_ptr<RewardIconRow> rewardsRow_;
    std::shared_ptr<platform::Sprite> holder_;
    r51core::assets::AssetDescriptorPtr assetDescriptor_;
    std::shared_ptr<platform::MovieClip> loader_;
    std::shared_ptr<platform::Bitmap> bitmap_;
    bool imageLoaded_ = false;
    // The holder's own size when the picture was asked for: once the picture is inside, the
    // holder's size is the picture's, which would centre it on itself.
    double holderWidth_ = 0;
    double holderHeight_ = 0;
};

} // namespace vess::ui::popups
