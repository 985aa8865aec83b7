#pragma once

#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"

namespace r51core::assets {

// Pictures ("image") and clip libraries (the clip type). A picture is decoded by its bytes'
// signature into a bitmap; bytes that are no picture we read are refused content (no counted
// try). A clip library yields its raw bytes until clip instancing exists. Either way the raw
// bytes stay available for the disk cache.
class ImageItem : public LoadingItem {
public:
    static inline std::string DEFAULT_DECODING_POLICY = "onDemand";
    static inline bool DEFAULT_POLICY_CHECK = true;
    static constexpr int UNKNOWN_TYPE_ERROR_ID = 2124;

    ImageItem(platform::net::HttpRequest request, std::string type, std::string uid);

    std::vector<std::string> _parseOptions(const LoadingOptions& options) override;
    [[nodiscard]] bool isImage() const override { return _type == "image"; }
    [[nodiscard]] bool isClipLibrary() const override { return _type == "clip"; }
    [[nodiscard]] std::shared_ptr<platform::ByteArray> getData() const override;
    void stop() override;
    void destroy() override;

    bool _checkPolicyFile = true;
    std::string _imageDecodingPolicy = "onDemand";

protected:
    void startAttempt() override;

private:
    std::shared_ptr<platform::ByteArray> raw_;
    std::shared_ptr<void> decode_;
};

} // namespace r51core::assets
