#pragma once
// A native side for one extension id that keeps every call it is given, in order: the function
// name and the arguments as text (arrays as "[a|b]"). It writes nothing to any log, so a key handed
// to it never reaches a trace.

#include <memory>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/extensions/ExtensionContext.h"

namespace testsupport {

class RecordingNative : public platform::NativeExtension {
public:
    struct Call {
        std::string function;
        std::vector<std::string> args;
    };
    std::vector<Call> calls;
    // Contexts made for the id.
    int made = 0;

    platform::amf::Value call(const std::string& function,
                              const std::vector<platform::amf::Value>& args) override {
        Call c{function, {}};
        for (const auto& a : args) {
            c.args.push_back(text(a));
        }
        calls.push_back(std::move(c));
        return {};
    }
    [[nodiscard]] std::vector<std::string> functions() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            out.push_back(c.function);
        }
        return out;
    }
    [[nodiscard]] int count(const std::string& function) const {
        int n = 0;
        for (const auto& c : calls) {
            n += c.function == function ? 1 : 0;
        }
        return n;
    }

    // Installs a fresh recorder as the native side of `extensionID` and hands it back.
    static std::shared_ptr<RecordingNative> install(const std::string& extensionID) {
        auto native = std::make_shared<RecordingNative>();
        platform::ExtensionContext::setNativeFactory(extensionID, [native](const std::string&) {
            ++native->made;
            return native;
        });
        return native;
    }

private:
    static std::string text(const platform::amf::Value& v) {
        if (v.isNull()) {
            return "null";
        }
        if (v.isArray()) {
            std::string out = "[";
            for (std::size_t i = 0; i < v.size(); ++i) {
                out += (i ? "|" : "") + text(v.at(i));
            }
            return out + "]";
        }
        return v.asString();
    }
};

} // namespace testsupport
