#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "r51core/backend/VO/CallbackPair.h"

namespace vess::messagecenter {

// One request on one network: the viral on the network first, then "appRequest.sendRequest",
// which stores it for each receiver. Made shared and kept alive by its own pending callbacks, so
// the sender may drop it once started.
class SendRequestHelper : public std::enable_shared_from_this<SendRequestHelper> {
public:
    static constexpr const char* SEND_REQUEST = "appRequest.sendRequest";
    static constexpr const char* FB_NULL_REPLY = "FB Dialog Payload response is null";
    static constexpr const char* FB_CANCELLED = "FB dialog was canceled out";
    static constexpr const char* FB_FAILED = "Error->Request to FB Falied";

    using ServerReply = r51core::backend::VO::ReplyCallback;
    // What became of the request. The network step reports exactly one of `networkSuccess` and
    // `ended` (the network refused, nothing reaches the server); after a success the server
    // reports one of `serverReply` and `serverFailure`.
    struct Callbacks {
        std::function<void()> networkSuccess;
        ServerReply serverReply;
        ServerReply serverFailure;
        std::function<void()> ended;
        // When given, a network answer that comes after it expired ends the request unheard: the
        // sender is gone (a soft restart) and nothing of it reaches the server.
        std::optional<std::weak_ptr<const void>> owner;
    };

    // `receivers` none: the network's own friend selector chooses them. The template parameters
    // are copied key by key, so later changes of the caller's object never reach the request.
    [[nodiscard]] static std::shared_ptr<SendRequestHelper>
    create(const platform::amf::Value& templateParams, std::string extraParam,
           std::optional<std::vector<std::string>> receivers, std::string senderId, int requestType,
           unsigned networkBit, std::string viralKey);

    // The whole request, network step first.
    void sendCallToSNNBE(Callbacks callbacks);
    // The network step alone, the network's answer to `reader`.
    void sendCallToSN(std::function<void(const platform::amf::Value&)> reader);
    // The server step alone: the receivers' social ids joined by ",".
    void sendCallToBE(const std::string& receiverIds);

    // The receivers a Facebook request dialog names in its `params` text: the pairs (joined by "&")
    // named "to[n]" once URL-decoded, whose values are digits only, in their order. None when the
    // text holds "error_code".
    [[nodiscard]] static std::optional<std::vector<std::string>>
    receiversOfDialogParams(const std::string& params);

    [[nodiscard]] const platform::amf::Value& templateParams() const { return templateParams_; }
    [[nodiscard]] const std::optional<std::vector<std::string>>& receivers() const { return receivers_; }
    [[nodiscard]] int requestType() const { return requestType_; }
    [[nodiscard]] unsigned networkBit() const { return networkBit_; }

private:
    SendRequestHelper() = default;

    void onPlainReply();
    void onFacebookReply(const platform::amf::Value& reply);
    void end(const char* logLine);
    [[nodiscard]] bool ownerGone() const;

    platform::amf::Value templateParams_ = platform::amf::Value::object();
    std::string extraParam_;
    std::optional<std::vector<std::string>> receivers_;
    std::string senderId_;
    int requestType_ = 0;
    unsigned networkBit_ = 0;
    std::string viralKey_;
    Callbacks callbacks_;
};

} // namespace vess::messagecenter
