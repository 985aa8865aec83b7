#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/net/RemotingClient.h"
#include "r51core/backend/NetControllerConfig.h"
#include "r51core/backend/ServiceCall.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "r51core/backend/VO/CommonDataHandlerDef.h"
#include "r51core/backend/VO/ServiceMetaVo.h"

namespace r51core::backend {

class NetController;

// The framework's data manager: holds every call's callbacks until its reply, routes each reply
// record to the caller and to the error actions, keeps the last reply of every command for its
// notifiers, runs the payload handlers, follows the server's version headers and keeps the
// server clock. Abstract: the game's VessDataManager is its subclass.
class DataManager : public platform::Trackable {
public:
    using Callback = VO::ReplyCallback;
    using PayloadHandler = std::function<void(const platform::amf::Value& value)>;
    using NotifierId = std::uint64_t;

    virtual ~DataManager() = default;
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    void initialize(NetController& netController);
    virtual void reset();
    [[nodiscard]] bool isInitDone() const { return initialized_; }

    [[nodiscard]] const std::string& clientSSTS() const { return clientSSTS_; }
    void clearClientSSTS() { clientSSTS_ = "-1"; }

    // The one way to call the server. `args` are the call's arguments in order; the list is kept as
    // one object whose identity keys the call's callbacks.
    virtual void send(const std::string& command, Callback callback, Callback failureCallback,
                      std::vector<platform::amf::Value> args = {});
    // The callback every call carries to the gateway: once per call of a batch reply.
    virtual void handleServiceReply(ServiceCall& call, const platform::amf::Value& args,
                                    const VO::TransportVOPtr& data);

    void registerCommonPayloadHandlers(const std::string& dataType, PayloadHandler callback);
    // Runs the payload handlers of every registered key present in `payload`.
    void runCommonPayloadHandlers(const platform::amf::Value& payload);

    void setState(const std::string& command, const VO::TransportVOPtr& result);
    [[nodiscard]] VO::TransportVOPtr getState(const std::string& command) const;
    // Returns the id that unregisterForNotify and isRegistered take (0 for a null callback).
    NotifierId registerForNotify(const std::string& command, Callback callback,
                                 Callback failureCallback = nullptr);
    void unregisterForNotify(const std::string& command, NotifierId id);
    [[nodiscard]] bool isRegistered(const std::string& command, NotifierId id) const;
    void dumpStates(const std::string& prefix = {}) const;

    void setCallBackForMajorVersionChange(
        std::function<void(const std::string&)> majorVersionHeaderCallBackFunction,
        std::function<bool(const std::string&, bool)> latestVersionHeaderCallBackFunction,
        std::function<bool(const std::string&)> isnewRevisionGreaterThanExistingRevision);

    // The gateway gave up, or no network was found.
    virtual void showSuccessivePingFailPopup();

    // Seconds, fraction included; writing keeps the local clock of that moment.
    [[nodiscard]] double serverTime() const { return serverTimeMS() / 1000.0; }
    void setServerTime(double seconds);
    // NaN before any server time arrived.
    [[nodiscard]] double serverTimeMS() const;

    [[nodiscard]] bool askedToRefresh() const { return askedToRefresh_; }
    [[nodiscard]] bool canSend() const { return canSend_; }
    [[nodiscard]] std::size_t pendingCount() const;

protected:
    // Only a subclass can build one, passing itself.
    explicit DataManager(const DataManager* self);

    virtual void initializeNetController(NetController& netController,
                                         std::optional<NetControllerConfig> config);
    virtual void refreshBrowserFunction(const platform::amf::Value& value);
    virtual void registerClass();
    [[nodiscard]] virtual std::shared_ptr<VO::ServiceMetaVo> getServiceMetaVO(const ServiceCall& call);
    virtual void payloadChecks(const platform::amf::Value& payload) { (void)payload; }
    virtual bool showForceRefreshPopup() { return true; }
    virtual bool showForceRefreshSingleSessionPopup() {
        askedToRefresh_ = true;
        return true;
    }
    // Applies a failed reply's error action through the installed error reporter.
    virtual void performActionOnError(const VO::TransportVOPtr& result, const Callback& callback);

    void majorVersionHeaderFunction(const platform::amf::Value& value);
    void latestVersionChangeFunction(const platform::amf::Value& value);
    // The receiver of the gateway's reply headers.
    [[nodiscard]] std::shared_ptr<platform::net::RemotingClient> makeGatewayClient();

    NetController* gateway_ = nullptr;
    bool askedToRefresh_ = false;

private:
    struct Pending {
        platform::amf::Value args;
        VO::CallbackPair pair;
    };
    struct Notifier {
        NotifierId id;
        Callback callback;
        Callback failureCallback;
    };

    void onMetaData();

    std::map<std::string, VO::TransportVOPtr> states_;
    std::map<std::string, std::vector<Notifier>> notifiers_;
    std::map<std::string, std::vector<Pending>> pending_;
    std::map<std::string, std::vector<VO::CommonDataHandlerDef<PayloadHandler>>> payloadHandlers_;
    bool canSend_ = false;
    bool initialized_ = false;
    std::optional<double> serverTimeSeconds_;
    double serverTimeReceivedAt_ = 0;
    std::function<void(const std::string&)> majorVersionCallback_;
    std::function<bool(const std::string&, bool)> latestVersionCallback_;
    std::function<bool(const std::string&)> isNewer_;
    std::optional<std::string> changedLatestVersion_;
    bool majorVersionChanged_ = false;
    std::string clientSSTS_ = "-1";
    platform::ScopedListener metaListener_;
    NotifierId nextNotifierId_ = 1;
};

} // namespace r51core::backend
