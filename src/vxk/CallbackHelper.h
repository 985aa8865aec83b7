#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "extensions/INativeExtensionContext.h"
#include "platform/amf/Value.h"

namespace vxk {

// The native side's way back into the program. It finishes a call by its id: "retrieveResult"
// hands the native side the call's waiting function, which the native side runs, once, through
// this helper's constructor while that "retrieveResult" lasts.
//
// Only functions handed over that way run: a function name, a member read or a stale handle is
// refused (traced), so the native side cannot reach anything else of the program.
class CallbackHelper {
public:
    // Runs `func` (a function as NativeWire writes it) with `args`; what it answers is appended to
    // `returnArrayObj`. Errors are traced, never thrown to the native side.
    CallbackHelper(const platform::amf::Value& func, std::vector<platform::amf::Value>& returnArrayObj,
                   const std::vector<platform::amf::Value>& args);

    // On "executeAsyncCallback": the call's photo request or callback goes to the native side
    // through "retrieveResult" (none when the call left nothing), and its entry goes.
    static void onExecuteAsyncCallback(extensions::INativeExtensionContext& context,
                                       const std::string& callId);

    using Function = std::function<platform::amf::Value(const std::vector<platform::amf::Value>&)>;

private:
    // A function the native side may run until the returned handle is released.
    static std::int32_t lend(Function function);
    static void takeBack(std::int32_t handle);
};

} // namespace vxk
