#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/codec/Json.h"
#include "platform/display/Capabilities.h"
#include "platform/extensions/ExtensionContext.h"
#include "vxk/CallbackHelper.h"
#include "vxk/NativeWire.h"
#include "vxk/VXKController.h"

namespace vxktest {

// A scripted native side for "com.tovrin.vxk", installed as the device extension's fakes are. It
// records every call (function, call id, the other arguments in their JSON forms), answers each
// function from a table, raises status reports on the main loop, and on "retrieveResult" runs the
// handed function through CallbackHelper: an ordinary callback with the result scripted for the
// call's function, the photo routine with (status, bytes).
class FakeVxkNative : public platform::NativeExtension {
public:
    struct Call {
        std::string function;
        std::string id;                // the first argument's text ("" when it is none)
        std::vector<std::string> args; // the arguments after the id, as JSON ("function" for one)
        std::vector<platform::amf::Value> raw;
    };

    std::vector<Call> calls;
    // Immediate answers by function name (undefined where none).
    std::map<std::string, platform::amf::Value> answers;
    // What a finished call's callback receives, by the call's function (JSON text; "none" passes none).
    std::map<std::string, std::string> results;
    // Photo bytes and status handed to the photo routine.
    std::vector<std::uint8_t> photoBytes;
    std::int32_t photoStatus = 0;
    // Finish every asynchronous call at once: "executeAsyncCallback" with its id on the next pass.
    bool autoFinish = true;

    static std::shared_ptr<FakeVxkNative> install(const std::string& manufacturer) {
        platform::Capabilities::setManufacturer(manufacturer);
        auto fake = std::make_shared<FakeVxkNative>();
        platform::ExtensionContext::setNativeFactory(vxk::VXKController::EXTENSION_ID,
                                                     [fake](const std::string&) { return fake; });
        return fake;
    }

    static std::string render(const platform::amf::Value& v) {
        if (vxk::NativeWire::isFunction(v)) {
            return "function";
        }
        if (v.isUndefined()) {
            return "undefined";
        }
        return platform::Json::stringify(v);
    }

    platform::amf::Value call(const std::string& function,
                              const std::vector<platform::amf::Value>& args) override {
        Call c{function, "", {}, args};
        // "handleOpenURL" carries no call id: every argument is its own.
        std::size_t first = function == "handleOpenURL" ? 0 : 1;
        if (first == 1 && !args.empty() && args[0].isString()) {
            c.id = args[0].stringRef();
        }
        for (std::size_t i = first; i < args.size(); ++i) {
            c.args.push_back(render(args[i]));
        }
        calls.push_back(c);
        if (function == "retrieveResult") {
            finish(c, args);
            return {};
        }
        static const std::set<std::string> synchronous = {
            "initializeLibrary", "getSessionState", "isSNAuthorized",      "isSNLoggedIn",
            "getSessionToken",   "getPlayerHandle", "setRunFrameInterval", "getRunFrameInterval",
            "handleOpenURL",     "didBecomeActive"};
        if (autoFinish && !c.id.empty() && synchronous.count(function) == 0) {
            raise("executeAsyncCallback", c.id);
        }
        auto it = answers.find(function);
        return it == answers.end() ? platform::amf::Value() : it->second;
    }

    void attach(std::function<void(const std::string&, const std::string&)> r) override {
        raiseStatus = std::move(r);
    }
    void raise(const std::string& code, const std::string& text) {
        if (raiseStatus) {
            raiseStatus(code, text);
        }
    }

    [[nodiscard]] std::vector<std::string> functions() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            out.push_back(c.function);
        }
        return out;
    }
    [[nodiscard]] const Call* last(const std::string& function) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->function == function) {
                return &*it;
            }
        }
        return nullptr;
    }
    [[nodiscard]] std::string functionOf(const std::string& id) const {
        for (const auto& c : calls) {
            if (c.id == id && c.function != "retrieveResult") {
                return c.function;
            }
        }
        return "";
    }

private:
    void finish(const Call& c, const std::vector<platform::amf::Value>& args) {
        if (args.size() < 2 || !vxk::NativeWire::isFunction(args[1])) {
            return;
        }
        std::vector<platform::amf::Value> answer;
        bool photo = args.size() > 2 && args[2].isObject() && args[2].has("internalCallback");
        if (photo) {
            vxk::CallbackHelper(
                args[1], answer,
                {platform::amf::Value(photoStatus), platform::amf::Value::byteArray(photoBytes), args[2]});
            return;
        }
        auto it = results.find(functionOf(c.id));
        platform::amf::Value result;
        if (it != results.end() && it->second != "none") {
            result = platform::Json::parse(it->second);
            honourLimit(functionOf(c.id), result);
        }
        vxk::CallbackHelper(args[1], answer, {result});
    }

    // A friend query answers at most its limitMax users per network, as the SDK does.
    void honourLimit(const std::string& function, platform::amf::Value& result) const {
        const Call* call = last(function);
        if (function != "getFriends" || call == nullptr || call->raw.size() < 6) {
            return;
        }
        auto limit = static_cast<std::size_t>(call->raw[5].asInt());
        platform::amf::Value dictionary = result.get("dictionary");
        for (const auto& key : dictionary.keys()) {
            platform::amf::Value data = dictionary.get(key).get("data");
            if (data.isArray() && data.size() > limit) {
                std::vector<platform::amf::Value> kept;
                for (std::size_t i = 0; i < limit; ++i) {
                    kept.push_back(data.at(i));
                }
                dictionary.get(key).set("data", platform::amf::Value::array(kept));
            }
        }
    }

    std::function<void(const std::string&, const std::string&)> raiseStatus;
};

// A result for Google Plus with `status` and, when given, a user array of `users` (JSON forms).
inline std::string gpResult(int status, const std::string& users = "") {
    std::string dictionary =
        users.empty()
            ? R"({"type":"VXKDictionary"})"
            : R"({"type":"VXKDictionary","SN_GOOGLEPLUS":{"type":"VXKArray","data":[)" + users + "]}}";
    return R"({"type":"VXKResult","snMask":16,"status":{"type":"VXKAggregateStatus","SN_GOOGLEPLUS":)" +
           std::to_string(status) + R"(},"dictionary":)" + dictionary + "}";
}

inline std::string gpUser(const std::string& id, const std::string& name) {
    return R"({"type":"VXKUser","vxkID":"v)" + id + R"(","SN_GOOGLEPLUS":{"user_id":")" + id +
           R"(","name":")" + name + R"("}})";
}

} // namespace vxktest
