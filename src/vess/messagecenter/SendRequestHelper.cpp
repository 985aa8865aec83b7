/*
 * Carries one request through two steps, first the viral on the social network, then the server
 * call. sendCallToSNNBE stores the callbacks and picks a reader for the network's answer: a
 * Facebook reply is parsed for the receivers it names, while on other networks an answer counts as
 * success for the receivers given at creation. The reader then reports the network success and
 * calls sendCallToBE, or ends the request. The callbacks handed out hold a shared pointer to the
 * helper, which keeps it alive between the steps.
 */
#include "vess/messagecenter/SendRequestHelper.h"

#include <cctype>
#include <utility>

#include "backend/VessDataManager.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/social/SocialInterfacesManager.h"

namespace vess::messagecenter {

using platform::amf::Value;

namespace {

constexpr const char* LOG_TAG = "SendRequestHelper";
constexpr unsigned FACEBOOK = 1;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Lets urlDecode tell a malformed escape from a digit of value 0.
    return -1;
}

std::string urlDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a trailing "%5" is copied as it stands. "%5B"
        // gives 5 * 16 + 11 = 91, which is "[".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hexDigit(text[i + 1]);
            const int low = hexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        // A "%" without two hex digits also lands here and is kept; the characters after it are
        // then read on their own.
        out += text[i] == '+' ? ' ' : text[i];
    }
    return out;
}

// "to[" digits "]": the dialog's receivers, and nothing else that merely begins with "to".
bool isReceiverName(const std::string& name) {
    // Five is the length of "to[", one digit and "]", so "to[]" is refused.
    if (name.size() < 5 || name.compare(0, 3, "to[") != 0 || name.back() != ']') {
        return false;
    }
    for (std::size_t i = 3; i + 1 < name.size(); ++i) {
        // The cast is needed because isdigit is undefined for negative char values.
        if (std::isdigit(static_cast<unsigned char>(name[i])) == 0) {
            return false;
        }
    }
    return true;
}

bool allDigits(const std::string& text) {
    // Without this an empty value, as in "to[0]=", would pass as an id.
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

std::string joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids) {
        out += (out.empty() ? "" : ",") + id;
    }
    return out;
}

} // namespace

std::shared_ptr<SendRequestHelper>
SendRequestHelper::create(const Value& templateParams, std::string extraParam,
                          std::optional<std::vector<std::string>> receivers, std::string senderId,
                          int requestType, unsigned networkBit, std::string viralKey) {
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<SendRequestHelper> helper(new SendRequestHelper());
    if (templateParams.isObject()) {
        templateParams.forEachProperty(
            [&](const std::string& key, const Value& value) { helper->templateParams_.set(key, value); });
    }
    helper->extraParam_ = std::move(extraParam);
    helper->receivers_ = std::move(receivers);
    helper->senderId_ = std::move(senderId);
    helper->requestType_ = requestType;
    helper->networkBit_ = networkBit;
    helper->viralKey_ = std::move(viralKey);
    return helper;
}

void SendRequestHelper::sendCallToSNNBE(Callbacks callbacks) {
    // Stored before the network is called, so an answer that comes within the call finds them.
    callbacks_ = std::move(callbacks);
    // Needs a helper already owned by a shared pointer, which create guarantees.
    auto self = shared_from_this();
    if (networkBit_ == FACEBOOK) {
        sendCallToSN([self](const Value& reply) { self->onFacebookReply(reply); });
    } else {
        sendCallToSN([self](const Value&) { self->onPlainReply(); });
    }
}

// The helper is not captured here; a reader that uses it must hold it itself. Missing receivers go
// out as an empty list.
void SendRequestHelper::sendCallToSN(std::function<void(const Value&)> reader) {
    r51core::social::SocialInterfacesManager::instance().sendSocialAction(
        viralKey_, templateParams_, receivers_.value_or(std::vector<std::string>{}), networkBit_,
        std::move(reader));
}

void SendRequestHelper::sendCallToBE(const std::string& receiverIds) {
    const auto viral =
        r51core::social::SocialInterfacesManager::instance().getViralVO(viralKey_, templateParams_);
    // The arguments carry no names, so their order is what the server goes by.
    std::vector<Value> args{
        Value::integer(requestType_),
        Value::string(senderId_),
        Value::string(r51core::backend::SocialNetworkEnum::getSNShortNameBySNType(networkBit_).value_or("")),
        Value::string(receiverIds),
        Value::string(extraParam_),
        Value::string(viral ? viral->trackCode : std::string()),
        Value::string(r51core::managers::DeviceConfigManager::instance().deviceUid()),
    };
    auto self = shared_from_this();
    backend::VessDataManager::instance().send(
        SEND_REQUEST,
        [self](const r51core::backend::VO::TransportVOPtr& reply) {
            if (self->callbacks_.serverReply) {
                self->callbacks_.serverReply(reply);
            }
        },
        [self](const r51core::backend::VO::TransportVOPtr& reply) {
            if (self->callbacks_.serverFailure) {
                self->callbacks_.serverFailure(reply);
            }
        },
        std::move(args));
}

bool SendRequestHelper::ownerGone() const {
    // No owner given means no check at all, while an owner that is given but empty counts as
    // expired.
    return callbacks_.owner && callbacks_.owner->expired();
}

void SendRequestHelper::onPlainReply() {
    if (ownerGone()) {
        return;
    }
    // Reported before the server call, so the sender hears of the network step ahead of any server
    // answer.
    if (callbacks_.networkSuccess) {
        callbacks_.networkSuccess();
    }
    sendCallToBE(joined(receivers_.value_or(std::vector<std::string>{})));
}

void SendRequestHelper::onFacebookReply(const Value& reply) {
    if (ownerGone()) {
        return;
    }
    if (reply.isNullish()) {
        end(FB_NULL_REPLY);
        return;
    }
    // A "cancel" that is present but false falls through to the receivers.
    if (reply.isObject() && reply.has("cancel") && reply.get("cancel").asBool()) {
        end(FB_CANCELLED);
        return;
    }
    if (reply.isObject() && reply.get("params").isString()) {
        // The server gets the ids the dialog names, not the ones offered: five offered and three
        // named are stored as three.
        const auto ids = receiversOfDialogParams(reply.get("params").asString());
        if (!ids) {
            // An error text ends the request without a log line.
            end(nullptr);
            return;
        }
        if (ids->empty()) {
            // A dialog that names nobody has nobody for the server to store the request for.
            end("FB dialog named no receivers");
            return;
        }
        if (callbacks_.networkSuccess) {
            callbacks_.networkSuccess();
        }
        sendCallToBE(joined(*ids));
        return;
    }
    end(FB_FAILED);
}

void SendRequestHelper::end(const char* logLine) {
    if (logLine != nullptr) {
        korvex::KorvexHub::log().info(LOG_TAG, logLine);
    }
    // Runs with or without a log line, since the sender counts on it to settle this network.
    if (callbacks_.ended) {
        callbacks_.ended();
    }
}

std::optional<std::vector<std::string>>
SendRequestHelper::receiversOfDialogParams(const std::string& params) {
    // Searched in the whole raw text, so it also matches inside a value.
    if (params.find("error_code") != std::string::npos) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    std::size_t start = 0;
    // "request=77&to%5B0%5D=12&to%5B1%5D=7" yields "12" and "7"; the first pair is dropped because
    // of its name.
    while (start <= params.size()) {
        const std::size_t amp = params.find('&', start);
        const std::string pair =
            params.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const std::size_t eq = pair.find('=');
        if (eq != std::string::npos) {
            // Decoding comes after the split, so an encoded "&" or "=" inside a value is not taken
            // for a separator.
            const std::string name = urlDecode(pair.substr(0, eq));
            const std::string value = urlDecode(pair.substr(eq + 1));
            if (isReceiverName(name) && allDigits(value)) {
                ids.push_back(value);
            }
        }
        if (amp == std::string::npos) {
            break;
        }
        start = amp + 1;
    }
    return ids;
}

} // namespace vess::messagecenter
