/*
 * Carries the game's service calls to the gateway in numbered batches and watches whether the
 * network is alive. initialize() opens the connection and asks for the meta data; its reply fills
 * the table of known commands and starts the batch and ping timers. From then on send() queues a
 * call, flushQueues() packs queued calls into one batch, and callServer() ties the batch to its
 * reply, fault or failure. Pings and connection events share one count of successive failures,
 * which a good ping or a handled batch sets back to zero; too many failures bring up the refresh
 * popup and stop the timers.
 */
#include "r51core/backend/NetController.h"

#include <cmath>
#include <memory>
#include <new>

#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/core/TimerEvent.h"
#include "platform/net/AsyncErrorEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/NetStatusEvent.h"
#include "platform/net/SecurityErrorEvent.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/backend/BuildSettings.h"
#include "r51core/backend/DataManager.h"
#include "r51core/backend/NetEvent.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/backend/VO/ServiceMetaCollectionVo.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/backend/managers/TrackerWrapper.h"

namespace r51core::backend {

using managers::TrackerWrapper;
using platform::amf::Value;

namespace {
void logError(const std::string& message) {
    R51::logger().log(R51LogLevel::LOG_LEVEL_ERROR, "[object NetController]", message);
}

// Takes the first of the four keys that holds a value, so the most descriptive text wins: a fault
// with both "description" and "code" is reported by its description. With none of them the fault
// itself is turned into text.
std::string faultText(const Value& fault) {
    for (const char* key : {"faultString", "description", "message", "code"}) {
        Value v = fault.get(key);
        if (!v.isNullish()) {
            return v.asString();
        }
    }
    return fault.isNullish() ? std::string("null") : fault.asString();
}

// The connection's wording of the failure, as its events carry it.
std::string failureText(const platform::net::RemotingFailure& failure) {
    using K = platform::net::RemotingFailure::Kind;
    switch (failure.kind) {
    case K::HttpStatus:
        return "HTTP: Status " + std::to_string(failure.status);
    case K::Network:
        return "HTTP: Failed";
    case K::Timeout:
        return "HTTP: Timeout";
    case K::BadReply:
        return "unusable reply: " + failure.detail;
    case K::Security:
        return "security error" + (failure.text.empty() ? std::string() : ": " + failure.text);
    case K::IOError:
        return "the request could not be written" +
               (failure.detail.empty() ? std::string() : ": " + failure.detail);
    }
    return "failed";
}
} // namespace

void NetController::forgetProcessState() {
    // Made again in place, so no member can keep a value a new process would not have.
    std::destroy_at(this);
    ::new (this) NetController();
}

NetController::~NetController() {
    // Both would call back into this controller from the loop.
    if (metaTimeout_ != 0) {
        platform::MainLoop::instance().cancel(metaTimeout_);
    }
    ping_.cancel();
}

void NetController::setReplyContext(BatchServiceCall::ReplyContext context) {
    replyContext_ = std::move(context);
    batchBeingFilled_.reset(); // never holds calls between flushes; the next one takes the new context
}

// Gives no value when the field is missing, is not a number, or is NaN or infinite, so a malformed
// reply cannot overwrite the server clock.
std::optional<double> NetController::serverTimeOf(const Value& reply) {
    Value t = reply.get("serverTime");
    if (!t.isNumber() || !std::isfinite(t.asNumber())) {
        return std::nullopt;
    }
    return t.asNumber();
}

// Starts a session. It throws while a session is active; reset() clears that flag and must come
// first when starting again. The flag is set only at the very end, so a throw over missing flash
// vars leaves the controller uninitialized.
void NetController::initialize(std::shared_ptr<platform::net::RemotingClient> gatewayClient,
                               NetControllerConfig config) {
    if (initialized_) {
        throw platform::Error("NetController is alredy initialized");
    }
    const Value& flashVars = Game::getFlashVars();
    Value baseUrl = flashVars.get("baseUrl");
    Value queryString = flashVars.get("queryString");
    if (baseUrl.isNullish() || queryString.isNullish()) {
        throw platform::Error("GateWay and queryString Should come throug flashVards");
    }
    const std::string shortName =
        SocialNetworkEnum::fromFullname(flashVars.get("socialNetwork").asString()).shortname();
    // The parts are joined without a separator after baseUrl, here and in pingUrl_, so baseUrl has
    // to end with a slash.
    gatewayUrl_ = baseUrl.asString() + shortName + "/amfgw" + "?" + queryString.asString();

    if (connection_) {
        // The old session's connection stays open: a reply it still delivers goes through the batch
        // checks (the session stamp) like any other. Two sessions back is long enough.
        retiredConnections_.push_back(std::move(connection_));
        if (retiredConnections_.size() > 2) {
            retiredConnections_.erase(retiredConnections_.begin());
        }
    }
    connection_ = std::make_shared<RemotingConnection>(gatewayUrl_, transport_);
    for (const char* header : {"gameVersion", "catalogVersion", "clientSSTS"}) {
        connection_->addHeader(header, false, flashVars.get(header));
    }
    if (flashVars.has("bypassSecurity")) {
        connection_->addHeader("bypassSecurity", false, flashVars.get("bypassSecurity"));
    }
    config_ = config;
    connection_->setClient(std::move(gatewayClient));

    pingUrl_ = baseUrl.asString() + "files/ping.php";
    Value frequency = flashVars.get("pingFrequency");
    int interval = frequency.isNullish() ? 0 : frequency.asInt(0);
    // A missing or zero frequency falls back to the default, which keeps the ping timer from
    // getting a delay of zero.
    keepAliveInterval_ = interval != 0 ? interval : PING_DEFAULT_FREQ;

    listenToConnection();
    // The session starts empty. Mutators and data handlers registered before this point are
    // dropped as well, so they have to be registered after initialize().
    queue_.clear();
    oncePerSessionSent_.clear();
    mutators_.clear();
    handlers_.clear();
    metaReceived_ = false;

    // The meta data comes first, outside batches and without Credentials.
    metaPending_ = true;
    // metaPending_ is already true here because the callbacks ignore anything that arrives while
    // it is false. The reply, the fault, the failure and the time-out below compete, and the first
    // one to clear the flag decides the outcome.
    connection_->call(
        META_DATA_COMMAND,
        platform::net::Responder([this](const Value& reply) { onMetaData(reply); },
                                 [this](const Value& fault) {
                                     onMetaDataFailed("the meta-data call faulted: " + faultText(fault));
                                 },
                                 [this](const platform::net::RemotingFailure& failure) {
                                     // After a connection event this finds the wait
                                     // already over; a reply without the answer has
                                     // no event and gives up here.
                                     onMetaDataFailed("the meta-data call failed: " + failureText(failure));
                                 }));
    // A time-out of zero or less means waiting without a limit.
    if (metaDataTimeoutMs_ > 0) {
        metaTimeout_ = platform::MainLoop::instance().callAfter(metaDataTimeoutMs_, [this] {
            // The timer has fired, so its id is forgotten first; otherwise
            // stopWaitingForMetaData() would cancel an id that is already used up.
            metaTimeout_ = 0;
            onMetaDataFailed("no meta data within " + std::to_string(static_cast<int>(metaDataTimeoutMs_)) +
                             " ms");
        });
    }
    initialized_ = true;
}

// Routes the connection's error events into handlePingFailure(), so a broken gateway call counts
// towards the same limit as a failed ping. Clearing the list first drops the handles that belong
// to the previous connection.
void NetController::listenToConnection() {
    connectionListeners_.clear();
    auto& c = *connection_;
    connectionListeners_.emplace_back(
        c.addEventListener(platform::net::AsyncErrorEvent::ASYNC_ERROR, [this](platform::Event& e) {
            auto& a = static_cast<platform::net::AsyncErrorEvent&>(e);
            reportSampled(TrackerWrapper::ERROR_NET_CONTROLLER_ASYNC, "NetController.onAsyncError",
                          std::to_string(a.errorID()) + ":" + a.errorName() + ":" + a.text());
            handlePingFailure();
        }));
    auto onIO = [this](platform::Event& e) {
        reportSampled(TrackerWrapper::ERROR_NET_CONTROLLER_IO, "NetController.onIOErrorEvent",
                      "IOErrorEvent: " + e.type());
        handlePingFailure();
    };
    connectionListeners_.emplace_back(c.addEventListener(platform::net::IOErrorEvent::IO_ERROR, onIO));
    connectionListeners_.emplace_back(c.addEventListener("networkError", onIO));
    connectionListeners_.emplace_back(
        c.addEventListener(platform::net::SecurityErrorEvent::SECURITY_ERROR, [this](platform::Event& e) {
            reportSampled(TrackerWrapper::ERROR_NET_CONTROLLER_SECURITY, "NetController.onSecurityError",
                          e.toString());
            handlePingFailure();
        }));
    connectionListeners_.emplace_back(
        c.addEventListener(platform::net::NetStatusEvent::NET_STATUS, [this](platform::Event& e) {
            auto& s = static_cast<platform::net::NetStatusEvent&>(e);
            // Status events of other levels are no failures and must not touch the counters.
            if (s.level() != "error") {
                return;
            }
            reportSampled(TrackerWrapper::ERROR_NET_CONTROLLER_NET_STATUS, "NetController.onNetStatus",
                          s.code());
            // A good ping or batch reply does not set this count back, unlike successiveFailures_.
            // Scattered errors therefore add up until the session limit is reached, even with
            // successes between them.
            ++totalServiceFailures_;
            handlePingFailure();
        }));
}

// Ends the wait for the meta data and tells whether there was one. Only the first caller gets
// true, which is how a single broken call that raises both an event and a failure callback is
// counted once.
bool NetController::stopWaitingForMetaData() {
    if (!metaPending_) {
        return false;
    }
    metaPending_ = false;
    if (metaTimeout_ != 0) {
        platform::MainLoop::instance().cancel(metaTimeout_);
        metaTimeout_ = 0;
    }
    return true;
}

void NetController::onMetaDataFailed(const std::string& why) {
    if (!stopWaitingForMetaData()) {
        return;
    }
    logError("Service meta data unavailable: " + why);
    ++successiveFailures_;
    showRefreshPopupDueToNetProblem();
}

// Accepts the reply only if it is a typed transport object whose payload holds a typed meta
// collection; anything else ends the wait as a failure. On success the order is command table,
// timers, server clock, then the META_DATA event.
void NetController::onMetaData(const Value& reply) {
    if (!metaPending_) {
        return; // late, after the call was given up
    }
    Value collection;
    if (reply.isObject() && reply.alias() == VO::TransportVO::ALIAS) {
        Value payload = reply.get("payload");
        collection = payload.isNullish() ? Value() : payload.get("serviceMetaCollectionVo");
    }
    if (!collection.isObject() || collection.alias() != VO::ServiceMetaCollectionVo::ALIAS) {
        onMetaDataFailed("the reply carries no typed service meta collection");
        return;
    }
    metaPending_ = false;
    if (metaTimeout_ != 0) {
        platform::MainLoop::instance().cancel(metaTimeout_);
        metaTimeout_ = 0;
    }

    VO::ServiceMetaCollectionVo meta;
    meta.readFrom(collection);
    // The table is rebuilt from nothing, so a service that the new reply no longer lists becomes
    // unknown to send().
    metaTable_.clear();
    Value list = collection.get("arrayOfServiceMetaVo");
    for (std::size_t i = 0; i < list.size(); ++i) {
        Value entry = list.at(i);
        // One untyped record costs only that service; the rest of the list is still read.
        if (!entry.isObject() || entry.alias() != VO::ServiceMetaVo::ALIAS) {
            logError("Skipping a service meta record that is not typed");
            continue;
        }
        auto record = std::make_shared<VO::ServiceMetaVo>();
        record->readFrom(entry);
        metaTable_[record->serviceName] = record; // a later record of the same name replaces
    }

    batchTimer_.reset();
    batchTimer_ = std::make_unique<platform::Timer>(config_.sendBatchEvery);
    batchTick_ = batchTimer_->addEventListener(platform::TimerEvent::TIMER,
                                               [this](platform::Event&) { flushQueues(); });
    batchTimer_->start();
    startKeepAlive();

    serviceTS_ = Value(meta.serviceTS).asInt();
    serviceCT_ = Value(meta.serviceCT).asInt();
    batchTimeOut_ = meta.batchTimeOut;
    metaReceived_ = true;

    if (dataManager_ == nullptr) {
        throw platform::Error("data manager not initialized");
    }
    // The clock is set before META_DATA is dispatched, so the event's listeners already read the
    // new time when the reply carried one.
    if (auto seconds = serverTimeOf(reply)) {
        dataManager_->setServerTime(*seconds);
    } else {
        logError("The meta-data reply carries no server time: the server clock keeps its last value");
    }
    NetEvent event(NetEvent::META_DATA);
    dispatchEvent(event);
}

// Replaces any earlier timer and starts with the full interval; handlePingFailure() may shorten it
// later.
void NetController::startKeepAlive() {
    keepAliveTimer_.reset();
    keepAliveTimer_ = std::make_unique<platform::Timer>(keepAliveInterval_);
    keepAliveTick_ = keepAliveTimer_->addEventListener(platform::TimerEvent::TIMER,
                                                       [this](platform::Event&) { sendPing(); });
    keepAliveTimer_->start();
}

void NetController::sendPing() {
    if (ping_.active()) {
        return; // one ping at a time: a slow one must not be counted twice
    }
    platform::net::HttpCallbacks callbacks;
    callbacks.onComplete = [this](const platform::net::HttpResponse&) { onPingDone(); };
    callbacks.onIOError = [this](const platform::net::HttpError&, const platform::net::HttpResponse&) {
        handlePingFailure();
    };
    callbacks.onSecurityError = [this](const platform::net::HttpError&) { handlePingFailure(); };
    ping_ = platform::net::HttpClient::instance().send(platform::net::HttpRequest(pingUrl_),
                                                       std::move(callbacks));
}

// Undoes the shortening by earlier failures: the count returns to zero, the delay to the full
// interval, and the timer starts a fresh period.
void NetController::onPingDone() {
    successiveFailures_ = 0;
    if (keepAliveTimer_) {
        keepAliveTimer_->setDelay(keepAliveInterval_);
        keepAliveTimer_->reset();
        keepAliveTimer_->start();
    }
}

// Counts one failure of a ping or of the connection. Before the meta data has arrived a single
// failure is enough to give up. Afterwards the popup waits until either the successive or the
// per-session limit is reached.
void NetController::handlePingFailure() {
    ++successiveFailures_;
    if (!metaReceived_) {
        // Given up before the meta data: its time-out must not count this a second time.
        stopWaitingForMetaData();
        showRefreshPopupDueToNetProblem();
        return;
    }
    if (keepAliveTimer_) {
        // Each failure halves the wait, so an outage is confirmed or cleared sooner. The division
        // is done on whole numbers: a delay of 5001 becomes 2500, then 1250.
        keepAliveTimer_->setDelay(static_cast<double>(static_cast<long long>(keepAliveTimer_->delay()) / 2));
    }
    if (successiveFailures_ >= MAX_SUCCESSIVE_PING_FAILURES ||
        totalServiceFailures_ >= MAX_TOTAL_SERVICE_FAILURES_PER_SESSION) {
        showRefreshPopupDueToNetProblem();
    }
}

// The popup is requested only when a data manager is set, but the timers stop either way. Calls
// still in queue_ are not answered here.
void NetController::showRefreshPopupDueToNetProblem() {
    if (dataManager_ != nullptr) {
        dataManager_->showSuccessivePingFailPopup();
    }
    stopTimers();
}

void NetController::stopTimers() {
    if (batchTimer_) {
        batchTimer_->stop();
    }
    if (keepAliveTimer_) {
        keepAliveTimer_->stop();
    }
}

// Only queues the call; it leaves with a later flush. The command must be in the meta table,
// otherwise this throws, and that includes every command before the first meta data has arrived.
// The once-per-session flag and the hash setting are copied from the table now, so a later table
// does not change a queued call.
void NetController::send(const std::string& command, ServiceCallback callback, Value args) {
    auto call = std::make_shared<ServiceCall>(command, std::move(callback), std::move(args));
    auto meta = getServiceMetaData(command);
    if (!meta) {
        throw platform::Error("Unknown Service call made " + command);
    }
    call->name = meta->serviceName;
    call->oncePerSession = meta->serviceOncePerSession;
    call->hashData = meta->hashData;
    queue_.push_back(std::move(call));
}

std::shared_ptr<VO::ServiceMetaVo> NetController::getServiceMetaData(const std::string& command) const {
    auto it = metaTable_.find(command);
    return it == metaTable_.end() ? nullptr : it->second;
}

// Builds one call's share of the batch password from its state string: the first 40 characters,
// serviceTS_, the raised serviceCT_, then what lies between position 46 and the last 8 characters.
// With 60 characters, serviceTS_ 7 and serviceCT_ 3, that is characters 0 to 39, "7", "4" and
// characters 46 to 51. A state of 54 characters or fewer has no tail. A call without state adds
// nothing and leaves the counter alone, so the order of calls decides their tokens.
std::string NetController::passwordToken(const ServiceCall& call) {
    if (!call.state) {
        return {};
    }
    const std::string& s = *call.state;
    ++serviceCT_;
    std::string tail;
    if (s.size() > 46 + 8) {
        tail = s.substr(46, s.size() - 8 - 46);
    }
    return s.substr(0, 40) + std::to_string(serviceTS_) + std::to_string(serviceCT_) + tail;
}

// Sends at most one batch per run. Calls beyond the batch limit stay queued in order for a later
// flush.
void NetController::flushQueues() {
    platform::MainLoop& loop = platform::MainLoop::instance();
    // Holds back while the last batch is unanswered and younger than the time-out. With a time-out
    // of 15000 and a batch sent at 10000, a flush at 20000 waits and one at 26000 sends although
    // no reply came. If the meta data gave no time-out, nothing is held back.
    if (batchInFlight_ && batchTimeOut_ && loop.now() - batchInFlight_->batchSentTime < *batchTimeOut_) {
        pendingFlush_ = true;
        return;
    }
    if (!batchBeingFilled_) {
        batchBeingFilled_ = std::make_shared<BatchServiceCall>(batchSequence_, *this, replyContext_);
    }
    std::string password;
    int added = 0;
    // Only calls really added count towards the limit. With a limit of 3 and a queue of L, L, M,
    // N, where L is once per session, the second L is dropped and the batch takes L, M and N.
    while (!queue_.empty() && added < config_.maxReqPerBatch) {
        std::shared_ptr<ServiceCall> call = queue_.front();
        queue_.pop_front();
        if (call->oncePerSession) {
            if (oncePerSessionSent_.count(call->name) != 0) {
                continue; // dropped: never sent, never answered
            }
            oncePerSessionSent_.insert(call->name);
        }
        // The tokens are joined in the order in which the calls enter the batch, so these two
        // steps have to stay in step with each other.
        password += passwordToken(*call);
        batchBeingFilled_->addToBatch(std::move(call));
        ++added;
    }
    if (batchBeingFilled_->getNumServiceCalls() == 0) {
        return; // kept for the next flush, with the same sequence number
    }
    // The credentials belong to the connection, not to the call, so they must be set before
    // callServer() for this batch's password to go with it.
    connection_->setCredentials(BuildSettings::credentialsUser(), password);
    std::shared_ptr<BatchServiceCall> batch = std::move(batchBeingFilled_);
    batchBeingFilled_.reset();
    callServer(batch);
    ++batchSequence_;
    batch->batchSentTime = loop.now();
    batchInFlight_ = batch;
}

// Sends one call and covers its three outcomes. The callbacks hold the batch by shared pointer, so
// it outlives the flush even when a newer batch takes the in-flight slot. A call that is not a
// batch goes out without arguments and its result is ignored.
void NetController::callServer(const std::shared_ptr<ServiceCall>& call) {
    auto batch = std::dynamic_pointer_cast<BatchServiceCall>(call);
    std::vector<Value> args = batch ? batch->remoteArguments() : std::vector<Value>{};
    connection_->call(call->command(),
                      platform::net::Responder(
                          [call, batch](const Value& result) {
                              if (batch) {
                                  batch->onBatchServiceReply(result);
                              }
                          },
                          [this, call, batch](const Value& fault) {
                              std::string message = "failed for command: " + call->getActualServiceName() +
                                                    " with error: " + faultText(fault);
                              reportSampled(TrackerWrapper::ERROR_NET_CONTROLLER_GENERAL,
                                            "NetController.callServer", message);
                              if (batch) {
                                  batch->answerAllWithFailure(message);
                                  // A fault is still an answer from the gateway, so it clears the
                                  // failure count and may start a waiting flush. The failure
                                  // branch below only frees the slot.
                                  onBatchReplyHandled(batch->sequence());
                              }
                          },
                          [this, call, batch](const platform::net::RemotingFailure& failure) {
                              // The connection's event has counted the failure already; the
                              // callers still wait for an answer, and the next batch for the slot.
                              if (batch) {
                                  batch->answerAllWithFailure(
                                      "failed for command: " + call->getActualServiceName() +
                                      " with error: " + failureText(failure));
                                  releaseBatch(batch->sequence());
                              }
                          }),
                      std::move(args));
}

// Compares numbers because a late answer may belong to an older batch: if 4 timed out and 5 is in
// flight, the reply to 4 must not free the slot of 5.
void NetController::releaseBatch(int sequence) {
    if (batchInFlight_ && batchInFlight_->sequence() == sequence) {
        batchInFlight_.reset();
    }
}

// Treats a handled batch as proof of a working network, just like a good ping, and therefore
// postpones the next ping by a full interval.
void NetController::onBatchReplyHandled(int sequence) {
    successiveFailures_ = 0;
    if (keepAliveTimer_) {
        keepAliveTimer_->setDelay(keepAliveInterval_);
        keepAliveTimer_->reset();
        keepAliveTimer_->start();
    }
    releaseBatch(sequence);
    // A reply can still arrive after reset(); the initialized_ test keeps it from flushing on
    // behalf of a session that has ended.
    if (pendingFlush_ && initialized_) {
        flushQueues();
    }
}

void NetController::registerPayloadMutator(const std::string& dataType, PayloadMutator mutateFunction) {
    mutators_[dataType].push_back({dataType, std::move(mutateFunction)});
}

// Passes the transport object through every mutator whose key the reply contains. Each one
// receives what the previous one returned, so a mutator has to return the object even when it
// changes nothing. A null reply or a null object comes back untouched.
VO::TransportVOPtr NetController::mutatePayload(const Value& batchReturnObject,
                                                VO::TransportVOPtr transportVO) {
    if (batchReturnObject.isNullish() || !transportVO) {
        return transportVO;
    }
    for (const auto& [key, defs] : mutators_) {
        if (!batchReturnObject.has(key)) {
            continue;
        }
        auto copy = defs; // a mutator may register another
        for (const auto& def : copy) {
            transportVO = def.callback(batchReturnObject, transportVO);
        }
    }
    return transportVO;
}

void NetController::registerCommonDataHandler(const std::string& dataType, DataHandler callback) {
    handlers_[dataType].push_back({dataType, std::move(callback)});
}

// Calls the handlers of every registered key found in the reply, in registration order within a
// key. The returned reference is the argument itself and lives no longer than the caller's object.
const Value& NetController::executeCommonDataHandlers(const Value& batchReturnObject) {
    if (batchReturnObject.isNullish()) {
        return batchReturnObject;
    }
    // Works on a copy of the registry, so a handler may register another one while this loop runs;
    // the new one first takes part in the next reply.
    auto registry = handlers_;
    for (const auto& [key, defs] : registry) {
        if (!batchReturnObject.has(key)) {
            continue;
        }
        Value value = batchReturnObject.get(key);
        for (const auto& def : defs) {
            def.callback(value);
        }
    }
    return batchReturnObject;
}

// The new batch size applies from the next flush. A changed interval needs a new timer, but only
// if one exists already; before the meta data has arrived the stored value is enough, as
// onMetaData() builds the timer from it.
void NetController::setConfig(NetControllerConfig config) {
    config_.maxReqPerBatch = config.maxReqPerBatch;
    if (config.sendBatchEvery != config_.sendBatchEvery) {
        config_.sendBatchEvery = config.sendBatchEvery;
        if (batchTimer_) {
            // A timer stopped after network failures must stay stopped, so the new one starts only
            // if the old one was running.
            bool wasRunning = batchTimer_->running();
            batchTimer_ = std::make_unique<platform::Timer>(config_.sendBatchEvery);
            batchTick_ = batchTimer_->addEventListener(platform::TimerEvent::TIMER,
                                                       [this](platform::Event&) { flushQueues(); });
            if (wasRunning) {
                batchTimer_->start();
            }
        }
        if (pendingFlush_) {
            flushQueues();
        }
    }
}

void NetController::reportSampled(const std::string& reason, const std::string& context,
                                  const std::string& message) {
    if (!TrackerWrapper::isInitialized()) {
        return;
    }
    // Reports only a sample of the errors. A draw of 0.00415 gives 41.5, rounded up to 42, and is
    // tracked only if ERROR_LOG_PROBABILITY is greater than 42.
    if (std::ceil(platform::Random::instance().next() * 10000) < ERROR_LOG_PROBABILITY) {
        TrackerWrapper::getTrackerWrapperInstance().trackError(reason, context, message);
    }
}

// Ends the session and allows initialize() to run again. The connection is kept here, because the
// next initialize() moves it to the retired ones so that its late replies can still be delivered.
// Queued calls are dropped without an answer.
void NetController::reset() {
    stopTimers();
    connectionListeners_.clear();
    if (metaTimeout_ != 0) {
        platform::MainLoop::instance().cancel(metaTimeout_);
        metaTimeout_ = 0;
    }
    metaPending_ = false;
    queue_.clear();
    oncePerSessionSent_.clear();
    mutators_.clear();
    handlers_.clear();
    metaReceived_ = false;
    initialized_ = false;
}

} // namespace r51core::backend
