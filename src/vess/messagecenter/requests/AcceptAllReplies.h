#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class RequestVO;
}

namespace vess::messagecenter {

// The reply notifications a category's accept-all sends, each to several senders at once.
struct AcceptAllReplies {
    using RequestPtr = std::shared_ptr<backend::VO::RequestVO>;
    using RequestList = std::vector<RequestPtr>;

    struct Reply {
        std::vector<std::string> senders;
        std::string viralType;
        std::string param;
        std::string requestType;
        bool operator==(const Reply&) const = default;
    };

    // Walks the senders in order with one batch: a sender already in the batch sends the batch and
    // starts an empty one without itself; what is left goes out at the end. A, B, A, C gives A and
    // B, then C; A, A, A gives A, then A.
    [[nodiscard]] static std::vector<std::vector<std::string>> batch(const std::vector<std::string>& senders);
    // The requests by `request_params`, each group with its distinct senders in the order first
    // seen; groups in the order their key is first seen.
    [[nodiscard]] static std::vector<std::pair<std::string, std::vector<std::string>>>
    byParams(const RequestList& requests);

    // The replies of the holder of `holderType` once its accept-all has been answered. `entries`
    // are the holder's; the gifts holder reads the model's current gifts in return and gifts
    // instead, asks `atGiftLimit` for each gift's sender and draws `reward` once.
    [[nodiscard]] static std::vector<Reply> of(std::int32_t holderType, const RequestList& entries,
                                               const RequestList& reverseGifts, const RequestList& gifts,
                                               const std::function<bool(const std::string&)>& atGiftLimit,
                                               const std::function<std::string()>& reward);
};

} // namespace vess::messagecenter
