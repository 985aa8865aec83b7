#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "platform/core/Timer.h"
#include "platform/net/HttpHandle.h"
#include "platform/net/RemotingClient.h"
#include "platform/net/RemotingTransport.h"
#include "r51core/backend/BatchServiceCall.h"
#include "r51core/backend/NetControllerConfig.h"
#include "r51core/backend/RemotingConnection.h"
#include "r51core/backend/ServiceCall.h"
#include "r51core/backend/VO/CommonDataHandlerDef.h"
#include "r51core/backend/VO/ServiceMetaVo.h"

namespace r51core::backend {

class DataManager;

// The single owner of the game's connection to the game server: fetches the service meta data
// first, then queues calls and sends them in batches on a timer, one batch in flight at a time,
// keeps the connection alive with a ping, counts failures and gives the connection up.
class NetController : public platform::Singleton<NetController, platform::ProcessReset::Scope::Process>,
                      public platform::EventDispatcher {
    friend Singleton;

public:
    static constexpr unsigned MAX_SUCCESSIVE_PING_FAILURES = 2;
    static constexpr unsigned MAX_TOTAL_SERVICE_FAILURES_PER_SESSION = 10;
    static constexpr int PING_DEFAULT_FREQ = 120000;
    static constexpr int ERROR_LOG_PROBABILITY = 500;
    static constexpr const char* META_DATA_COMMAND = "service_meta.get_meta_data";
    // The meta-data call gives up after this long without an answer: below the start-up's own
    // give-up, so the player gets the connection popup instead of a stuck loading bar.
    static constexpr double DEFAULT_META_DATA_TIMEOUT_MS = 30000;

    // (batch reply, record) -> record
    using PayloadMutator = std::function<VO::TransportVOPtr(const platform::amf::Value& batchReply,
                                                            const VO::TransportVOPtr& record)>;
    // (value of the key in the batch reply)
    using DataHandler = std::function<void(const platform::amf::Value& value)>;

    // The process works with instance(); a controller built here is independent of it (its own
    // connection, queue, registries and reply context), which lets a test run two side by side.
    NetController() = default;
    ~NetController() override;
    NetController(const NetController&) = delete;
    NetController& operator=(const NetController&) = delete;

    void initialize(std::shared_ptr<platform::net::RemotingClient> gatewayClient, NetControllerConfig config);
    void reset();
    // reset() ends a session of the gateway, which every start does itself (through the data manager):
    // it keeps the connection, the meta data, the batch sequence and the settings across sessions.
    // Only a new process starts without them.
    void forgetProcessState();
    [[nodiscard]] bool isInitialized() const { return initialized_; }

    // Queues one call; throws "Unknown Service call made <command>" without a meta record.
    void send(const std::string& command, ServiceCallback callback, platform::amf::Value args);
    [[nodiscard]] std::shared_ptr<VO::ServiceMetaVo> getServiceMetaData(const std::string& command) const;
    void clearQueue() { queue_.clear(); }
    [[nodiscard]] std::size_t queueSize() const { return queue_.size(); }

    void registerPayloadMutator(const std::string& dataType, PayloadMutator mutateFunction);
    VO::TransportVOPtr mutatePayload(const platform::amf::Value& batchReturnObject,
                                     VO::TransportVOPtr transportVO);
    void registerCommonDataHandler(const std::string& dataType, DataHandler callback);
    const platform::amf::Value& executeCommonDataHandlers(const platform::amf::Value& batchReturnObject);

    // A batch reply was handled in full (or its calls were answered with failures). Only the batch
    // in flight releases the next one: a late reply of a timed-out batch leaves a newer one alone.
    void onBatchReplyHandled(int sequence);
    void showRefreshPopupDueToNetProblem();

    [[nodiscard]] const NetControllerConfig& config() const { return config_; }
    void setConfig(NetControllerConfig config);
    [[nodiscard]] DataManager* dataManagerInstance() const { return dataManager_; }
    void setDataManagerInstance(DataManager* dataManager) { dataManager_ = dataManager; }
    // What every batch created from now on uses to handle its reply; the data manager sets it when
    // it initialises. A reset keeps it, so a reply of the old session still meets the session
    // stamp test.
    void setReplyContext(BatchServiceCall::ReplyContext context);

    // A reply's `serverTime` in seconds, or none when it carries no number there: the clock then
    // keeps its last value, because 0 would move every record's activity window to 1970.
    [[nodiscard]] static std::optional<double> serverTimeOf(const platform::amf::Value& reply);

    // Test seams and settings.
    void setRemotingTransport(std::shared_ptr<platform::net::RemotingTransport> transport) {
        transport_ = std::move(transport);
    }
    void setMetaDataTimeoutMs(double ms) { metaDataTimeoutMs_ = ms; }

    // State, for tests and diagnostics.
    [[nodiscard]] bool metaReceived() const { return metaReceived_; }
    [[nodiscard]] int batchSequence() const { return batchSequence_; }
    [[nodiscard]] const std::shared_ptr<BatchServiceCall>& batchInFlight() const { return batchInFlight_; }
    [[nodiscard]] unsigned successiveFailureCount() const { return successiveFailures_; }
    [[nodiscard]] unsigned totalServiceFailureCount() const { return totalServiceFailures_; }
    [[nodiscard]] double keepAliveDelay() const { return keepAliveTimer_ ? keepAliveTimer_->delay() : 0; }
    [[nodiscard]] bool batchTimerRunning() const { return batchTimer_ && batchTimer_->running(); }
    [[nodiscard]] bool keepAliveTimerRunning() const { return keepAliveTimer_ && keepAliveTimer_->running(); }
    [[nodiscard]] const std::string& gatewayUrl() const { return gatewayUrl_; }
    [[nodiscard]] RemotingConnection* connection() const { return connection_.get(); }

private:
    void flushQueues();
    void callServer(const std::shared_ptr<ServiceCall>& call);
    // The batch of that sequence no longer holds the next one back. Unlike a handled reply this
    // proves nothing about the connection: failure counting and the keep-alive are left alone.
    void releaseBatch(int sequence);
    void onMetaData(const platform::amf::Value& reply);
    void onMetaDataFailed(const std::string& why);
    // Ends the wait for the meta data (and its time-out); false when nothing was waiting.
    bool stopWaitingForMetaData();
    void startKeepAlive();
    void sendPing();
    void onPingDone();
    void handlePingFailure();
    void reportSampled(const std::string& reason, const std::string& context, const std::string& message);
    void listenToConnection();
    void stopTimers();
    [[nodiscard]] std::string passwordToken(const ServiceCall& call);

    bool initialized_ = false;
    std::string gatewayUrl_;
    std::string pingUrl_;
    std::shared_ptr<RemotingConnection> connection_;
    std::vector<std::shared_ptr<RemotingConnection>> retiredConnections_;
    std::shared_ptr<platform::net::RemotingTransport> transport_;
    std::vector<platform::ScopedListener> connectionListeners_;
    std::deque<std::shared_ptr<ServiceCall>> queue_;
    std::map<std::string, std::shared_ptr<VO::ServiceMetaVo>> metaTable_;
    bool metaReceived_ = false;
    bool metaPending_ = false;
    platform::MainLoop::TaskId metaTimeout_ = 0;
    double metaDataTimeoutMs_ = DEFAULT_META_DATA_TIMEOUT_MS;
    NetControllerConfig config_;
    int keepAliveInterval_ = PING_DEFAULT_FREQ;
    std::unique_ptr<platform::Timer> batchTimer_;
    std::unique_ptr<platform::Timer> keepAliveTimer_;
    platform::ScopedListener batchTick_;
    platform::ScopedListener keepAliveTick_;
    platform::net::HttpHandle ping_;
    std::int32_t serviceTS_ = 0;
    std::int32_t serviceCT_ = 0;
    std::optional<double> batchTimeOut_;
    int batchSequence_ = 1;
    std::shared_ptr<BatchServiceCall> batchBeingFilled_;
    std::shared_ptr<BatchServiceCall> batchInFlight_;
    bool pendingFlush_ = false;
    unsigned successiveFailures_ = 0;
    unsigned totalServiceFailures_ = 0;
    std::set<std::string> oncePerSessionSent_;
    DataManager* dataManager_ = nullptr;
    BatchServiceCall::ReplyContext replyContext_;
    std::map<std::string, std::vector<VO::CommonDataHandlerDef<PayloadMutator>>> mutators_;
    std::map<std::string, std::vector<VO::CommonDataHandlerDef<DataHandler>>> handlers_;
};

} // namespace r51core::backend
