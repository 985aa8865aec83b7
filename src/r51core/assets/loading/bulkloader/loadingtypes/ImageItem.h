#pragma once

#include "platform/media/ClassDomain.h"
#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"

namespace platform::media {
class ClipLibraryLoader;
}

namespace r51core::assets {

// Pictures ("image") and clip libraries (the clip type). A picture is decoded by its bytes'
// signature into a bitmap; a clip library is read by the platform's clip library loader into its
// root clip (stopped on frame 1), after an "init" from the item. Bytes that are no picture we read,
// or a library file the loader refuses, are refused content (no counted try). Either way the raw
// bytes stay available for the disk cache.
class ImageItem : public LoadingItem {
public:
    static inline std::string DEFAULT_DECODING_POLICY = "onDemand";
    static inline bool DEFAULT_POLICY_CHECK = true;
    static constexpr int UNKNOWN_TYPE_ERROR_ID = 2124;
    static constexpr const char* INIT = "init";

    ImageItem(platform::net::HttpRequest request, std::string type, std::string uid);
    ~ImageItem() override;

    std::vector<std::string> _parseOptions(const LoadingOptions& options) override;
    [[nodiscard]] bool isImage() const override { return _type == "image"; }
    [[nodiscard]] bool isClipLibrary() const override { return _type == "clip"; }
    [[nodiscard]] std::shared_ptr<platform::ByteArray> getData() const override;
    void stop() override;
    void destroy() override;
    // The class of that name in the class domain of the loaded library; null before it has
    // loaded, for pictures, and when the domain has no such class.
    [[nodiscard]] platform::media::ClassDefinitionPtr getDefinitionByName(const std::string& className) const;

    bool _checkPolicyFile = true;
    std::string _imageDecodingPolicy = "onDemand";

protected:
    void startAttempt() override;

private:
    void loadClipLibrary(const std::shared_ptr<std::vector<std::uint8_t>>& bytes);

    std::shared_ptr<platform::ByteArray> raw_;
    std::shared_ptr<void> decode_;
    std::unique_ptr<platform::media::ClipLibraryLoader> clipLoader_;
    std::shared_ptr<platform::media::ClassDomain> domain_;
};

} // namespace r51core::assets
