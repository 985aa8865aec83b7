/*
 * Sends named service calls through a NetController and hands each reply to whoever waits for it.
 * send() parks the callbacks in pending_, handleServiceReply() finds them again by the argument
 * list, and the record then goes on to setState(), its notifiers and the payload handlers.
 * initialize() must come first, and calls are held back until the meta data event sets canSend_.
 * askedToRefresh_ is the shared brake: while it is set, commands not marked alwaysProcess are
 * dropped and reply records are no longer delivered. reset() clears the session so that
 * initialize() may run again.
 */
#include "r51core/backend/DataManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/amf/ClassAliasRegistry.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/backend/ClientErrorReportManager.h"
#include "r51core/backend/NetController.h"
#include "r51core/backend/NetEvent.h"
#include "r51core/backend/VO/ClientErrorVO.h"
#include "r51core/backend/VO/ServerStatusVo.h"
#include "r51core/backend/VO/ServiceMetaCollectionVo.h"
#include "r51core/backend/VO/ServiceMetaVo.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/ProcessManager.h"
#include "r51core/utils/GTUtil.h"

namespace r51core::backend {

using platform::amf::Value;

namespace {
// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void log(int level, const std::string& message) {
    R51::logger().log(level, "[object DataManager]", message);
}

// Replies can carry session data: the dump hides secrets.
void dump(const Value& value) {
    utils::GTUtil::dumpObjectToLogger("[object DataManager]", value);
}
} // namespace

// A subclass has to pass its own `this`; another pointer, null included, throws during
// construction.
DataManager::DataManager(const DataManager* self) {
    if (self != this) {
        throw platform::Error("abstract - only a subclass can pass a valid reference");
    }
}

void DataManager::initialize(NetController& netController) {
    // A second call without reset() in between throws before any state is touched, so the running
    // session is unharmed.
    if (initialized_) {
        throw platform::Error("DataManager is alredy initialized");
    }
    states_.clear();
    notifiers_.clear();
    pending_.clear();
    payloadHandlers_.clear();
    canSend_ = false;
    registerClass();
    gateway_ = &netController;
    metaListener_ =
        netController.addEventListener(NetEvent::META_DATA, [this](platform::Event&) { onMetaData(); });
    // The batch replies of this gateway read the clock, the session stamp and the payload handlers
    // of this data manager, and no other.
    std::weak_ptr<const void> alive = lifeToken();
    // Once the life token has expired, these closures leave the members alone, and the session
    // stamp reads "-1". The token is held weakly, so the closures do not prolong its life.
    netController.setReplyContext({
        [this, alive](double seconds) {
            if (!alive.expired()) {
                setServerTime(seconds);
            }
        },
        [this, alive] { return alive.expired() ? std::string("-1") : clientSSTS_; },
        [this, alive](const Value& payload) {
            if (!alive.expired()) {
                runCommonPayloadHandlers(payload);
            }
        },
        [this, alive] {
            // Once: every later reply names the other session too.
            if (!alive.expired() && !askedToRefresh_) {
                askedToRefresh_ = showForceRefreshSingleSessionPopup();
            }
        },
    });
    askedToRefresh_ = false;
    initializeNetController(netController, std::nullopt);
    // Set only after the controller has been initialised: if that step throws, the flag stays
    // false and initialize() can be called again.
    initialized_ = true;
    // The context closure above reads this member when it is called, not when it is made, so it
    // returns the stamp stored here.
    clientSSTS_ = Game::getFlashVars().get("clientSSTS").asString();
}

// Opens the gate for send(); calls that were held back pass it on their next scheduled try.
void DataManager::onMetaData() {
    canSend_ = true;
}

void DataManager::reset() {
    // The gateway is reset while the pointer to it is still held. Entries left in pending_ are
    // then dropped without calling their callbacks.
    if (gateway_ != nullptr) {
        gateway_->reset();
        metaListener_.reset();
    }
    states_.clear();
    notifiers_.clear();
    pending_.clear();
    payloadHandlers_.clear();
    canSend_ = false;
    askedToRefresh_ = false;
    gateway_ = nullptr;
    initialized_ = false;
    clientSSTS_ = "-1";
    // A new session learns the server's time afresh; until then there is none.
    serverTimeSeconds_.reset();
    serverTimeReceivedAt_ = 0;
}

// The aliases tie class names in the AMF data to these value objects, so they have to be in the
// registry before typed replies are decoded.
void DataManager::registerClass() {
    auto& registry = platform::amf::ClassAliasRegistry::instance();
    VO::ServerStatusVo::registerAlias(registry);
    VO::ServiceMetaCollectionVo::registerAlias(registry);
    VO::ServiceMetaVo::registerAlias(registry);
    VO::ClientErrorVO::registerAlias(registry);
    VO::TransportVO::registerAlias(registry);
}

std::shared_ptr<platform::net::RemotingClient> DataManager::makeGatewayClient() {
    auto client = std::make_shared<platform::net::RemotingClient>();
    client->on("MajorVersionHeader", [this](const Value& v) { majorVersionHeaderFunction(v); });
    client->on("LatestVersionHeader", [this](const Value& v) { latestVersionChangeFunction(v); });
    client->on("RefreshBrowser", [this](const Value& v) { refreshBrowserFunction(v); });
    return client;
}

// An absent config means a default-built NetControllerConfig, which is what initialize() asks for
// by passing std::nullopt.
void DataManager::initializeNetController(NetController& netController,
                                          std::optional<NetControllerConfig> config) {
    netController.initialize(makeGatewayClient(), config.value_or(NetControllerConfig{}));
}

std::shared_ptr<VO::ServiceMetaVo> DataManager::getServiceMetaVO(const ServiceCall& call) {
    return gateway_ ? gateway_->getServiceMetaData(call.getActualServiceName()) : nullptr;
}

void DataManager::send(const std::string& command, Callback callback, Callback failureCallback,
                       std::vector<Value> args) {
    // This one array serves twice: pending_ keeps it and the gateway receives it.
    // handleServiceReply() later recognises the entry by the identity of the array, so building a
    // second array for either side would break the match.
    Value list = Value::array(std::move(args));
    // After a refresh has been asked for, a command goes out only if its meta data says
    // alwaysProcess. Missing meta data counts as a no, and neither callback is called for a
    // dropped command.
    if (askedToRefresh_) {
        auto meta = gateway_ ? gateway_->getServiceMetaData(command) : nullptr;
        if (!meta || !meta->alwaysProcess) {
            return;
        }
    }
    if (!canSend_) {
        // Held back until the meta data is in: the same call, once a frame, through the game's send.
        std::vector<Value> same;
        for (std::size_t i = 0; i < list.size(); ++i) {
            same.push_back(list.at(i));
        }
        // The retry goes through the whole of send() again. It therefore reschedules itself for as
        // long as canSend_ is false, and a refresh asked for in the meantime still drops it.
        managers::ProcessManager::instance().callLater(
            [this, command, callback, failureCallback, same, alive = lifeToken()]() mutable {
                if (!alive.expired()) {
                    send(command, callback, failureCallback, std::move(same));
                }
            });
        return;
    }
    // The entry is stored before the gateway is called, so even a reply given during that call
    // would find it. Without a success callback no entry is made.
    if (callback) {
        pending_[lower(command)].push_back(Pending{list, VO::CallbackPair(callback, failureCallback)});
    }
    Game::Trace("going for " + command);
    if (gateway_ == nullptr) {
        throw platform::Error("Unknown Service call made " + command);
    }
    gateway_->send(
        command,
        [this, alive = lifeToken()](ServiceCall& call, const Value& a, const VO::TransportVOPtr& data) {
            if (!alive.expired()) {
                handleServiceReply(call, a, data);
            }
        },
        list);
}

void DataManager::handleServiceReply(ServiceCall& call, const Value& args, const VO::TransportVOPtr& data) {
    const VO::TransportVOPtr& record = data;
    // The command named in the record takes precedence; the call's own command is used only when
    // there is no record.
    std::string command = record ? record->command : call.command();
    if (command.empty()) {
        log(R51LogLevel::LOG_LEVEL_PRINT, "We got null command in result TransportVO");
        if (record) {
            dump(record->toValue());
        }
        return;
    }
    command = lower(command);

    // The entry leaves pending_ before a callback runs, so a callback may send the same command
    // again without disturbing this search, and one entry is not answered twice.
    std::optional<VO::CallbackPair> pair;
    auto pendingIt = pending_.find(command);
    if (pendingIt != pending_.end()) {
        auto& list = pendingIt->second;
        auto found = std::find_if(list.begin(), list.end(), [&](const Pending& p) {
            // Identity decides, not content: two sends of one command with equal arguments hold
            // two different arrays, so each reply reaches its own caller even when the replies
            // arrive out of order.
            return args.isComplex() ? p.args.sameNode(args) : p.args.isUndefined() && args.isUndefined();
        });
        if (found != list.end()) {
            pair = found->pair;
            list.erase(found);
            if (list.empty()) {
                pending_.erase(pendingIt);
            }
        }
    }

    auto meta = getServiceMetaVO(call);
    if (!record) {
        log(R51LogLevel::LOG_LEVEL_ERROR, "We got result which is not type of TransportVO");
        // A critical call whose reply is unusable is still told, as a non-critical one would be:
        // leaving it waiting forever helps nobody.
        if (pair && pair->onFailure()) {
            pair->onFailure()(nullptr);
        }
        return;
    }
    // From here on the record is neither delivered nor stored. Its pending entry is already gone,
    // and the gateway is told to clear its queue as well.
    if (askedToRefresh_) {
        Game::Trace("asking to refresh queue");
        if (gateway_ != nullptr) {
            gateway_->clearQueue();
        }
        return;
    }
    const bool failure = record->isFailure();
    // A failed critical call reaches the error reporter even when nobody waits for it, with an
    // empty callback. A failed call that is not critical is reported only if a pending entry was
    // found.
    if (meta && meta->isCritical && failure) {
        performActionOnError(record, pair ? pair->onFailure() : Callback());
    } else if (pair) {
        if (failure) {
            performActionOnError(record, pair->onFailure());
        } else if (pair->onSuccess()) {
            pair->onSuccess()(record);
        }
    }
    // The caller's callback has already run, so a getState() inside it still sees the previous
    // record of this command. Failed records are stored too, and their payloads go through the
    // same two steps below.
    setState(command, record);
    payloadChecks(record->payload);
    runCommonPayloadHandlers(record->payload);
}

void DataManager::performActionOnError(const VO::TransportVOPtr& result, const Callback& callback) {
    ClientErrorReportManager::current().performActionOnError(result, callback);
}

// Several handlers may share one payload key; they run in the order of registration.
void DataManager::registerCommonPayloadHandlers(const std::string& dataType, PayloadHandler callback) {
    payloadHandlers_[dataType].push_back({dataType, std::move(callback)});
}

void DataManager::runCommonPayloadHandlers(const Value& payload) {
    if (payload.isNullish()) {
        return;
    }
    // The loop runs over a copy, so a handler may register further handlers without invalidating
    // it. Those take part from the next run on.
    auto registry = payloadHandlers_;
    for (const auto& [key, defs] : registry) {
        if (!payload.has(key)) {
            continue;
        }
        Value value = payload.get(key);
        for (const auto& def : defs) {
            def.callback(value);
        }
    }
}

void DataManager::setState(const std::string& command, const VO::TransportVOPtr& result) {
    std::string key = lower(command);
    // A null result replaces the stored record, but no notifier hears of it.
    states_[key] = result;
    auto it = notifiers_.find(key);
    if (it == notifiers_.end() || !result) {
        return;
    }
    auto copy = it->second; // a notifier may unregister itself
    for (const auto& n : copy) {
        // Failures go through the error reporter, so a "force_refresh" action shows the error in
        // place of the notifier's failure callback.
        if (result->isFailure()) {
            performActionOnError(result, n.failureCallback);
        } else if (n.callback) {
            n.callback(result);
        }
    }
}

// Null means either that nothing is stored for the command or that a null result was stored.
VO::TransportVOPtr DataManager::getState(const std::string& command) const {
    auto it = states_.find(lower(command));
    return it == states_.end() ? nullptr : it->second;
}

DataManager::NotifierId DataManager::registerForNotify(const std::string& command, Callback callback,
                                                       Callback failureCallback) {
    if (!callback) {
        Game::Trace("we got null callback for command " + command);
        return 0;
    }
    std::string key = lower(command);
    // Ids keep counting across reset(), so an id from an earlier session does not match a newer
    // notifier.
    NotifierId id = nextNotifierId_++;
    notifiers_[key].push_back(Notifier{id, callback, failureCallback});
    // A late registration is caught up at once with the stored record. This happens before the id
    // is returned, so the callback cannot yet use it to unregister.
    if (auto stored = getState(key)) {
        if (stored->isFailure()) {
            performActionOnError(stored, failureCallback);
        } else {
            callback(stored);
        }
    }
    return id;
}

// Throws when the command or the id is unknown; isRegistered() answers that beforehand. The list
// stays in the map when its last notifier goes, so unregistering twice ends in the second error,
// not the first.
void DataManager::unregisterForNotify(const std::string& command, NotifierId id) {
    auto it = notifiers_.find(lower(command));
    if (it == notifiers_.end()) {
        throw platform::Error("No notifiers registered for that state!");
    }
    auto found =
        std::find_if(it->second.begin(), it->second.end(), [id](const Notifier& n) { return n.id == id; });
    if (found == it->second.end()) {
        throw platform::Error("Could not find submitted notifier!");
    }
    it->second.erase(found);
}

bool DataManager::isRegistered(const std::string& command, NotifierId id) const {
    auto it = notifiers_.find(lower(command));
    return it != notifiers_.end() &&
           std::any_of(it->second.begin(), it->second.end(), [id](const Notifier& n) { return n.id == id; });
}

void DataManager::dumpStates(const std::string& prefix) const {
    std::string p = lower(prefix);
    int count = 0;
    for (const auto& [command, record] : states_) {
        // The test looks only at position 0: prefix "get" takes "getuser" but not "budget". An
        // empty prefix takes every state.
        if (!p.empty() && command.rfind(p, 0) != 0) {
            continue;
        }
        log(R51LogLevel::LOG_LEVEL_PRINT, "State: " + command);
        if (record) {
            dump(record->toValue());
        }
        ++count;
    }
    log(R51LogLevel::LOG_LEVEL_PRINT, "Dumped " + std::to_string(count) + " states.");
}

// The isNewer test guards both version headers: without it neither header has an effect beyond
// clearing what the previous one left.
void DataManager::setCallBackForMajorVersionChange(std::function<void(const std::string&)> major,
                                                   std::function<bool(const std::string&, bool)> latest,
                                                   std::function<bool(const std::string&)> isNewer) {
    majorVersionCallback_ = std::move(major);
    latestVersionCallback_ = std::move(latest);
    isNewer_ = std::move(isNewer);
}

// Has to run before the latest-version handler of the same reply, which skips its work when this
// one has just accepted a new major version.
void DataManager::majorVersionHeaderFunction(const Value& value) {
    majorVersionChanged_ = false;
    std::string version = value.asString();
    if (majorVersionCallback_ && isNewer_ && isNewer_(version)) {
        majorVersionCallback_(version);
        majorVersionChanged_ = true;
        askedToRefresh_ = true;
    }
}

void DataManager::latestVersionChangeFunction(const Value& value) {
    if (majorVersionChanged_) {
        return;
    }
    // The version remembered from an earlier header is forgotten first, so
    // refreshBrowserFunction() acts on the most recent header only.
    changedLatestVersion_.reset();
    std::string version = value.asString();
    if (latestVersionCallback_ && isNewer_ && isNewer_(version)) {
        changedLatestVersion_ = version;
    }
}

void DataManager::refreshBrowserFunction(const Value& value) {
    if (Game::flashVarsInited()) {
        Value bypass = Game::getFlashVars().get("bypass_versioning");
        // Any non-empty bypass_versioning launch parameter turns the refresh off, whatever its
        // text says.
        if (!bypass.isNullish() && !bypass.asString().empty()) {
            return;
        }
    }
    std::string v = value.asString();
    // A remembered newer version is offered to the latest-version callback first. If that returns
    // true, no popup follows; if it returns false, "yes" and "yesSS" each lead to their own popup
    // below.
    if (changedLatestVersion_ && (v == "yes" || v == "yesSS") && latestVersionCallback_ &&
        latestVersionCallback_(*changedLatestVersion_, true)) {
        askedToRefresh_ = true;
        return;
    }
    if (v == "yes") {
        askedToRefresh_ = showForceRefreshPopup();
    } else if (v == "yesSS") {
        askedToRefresh_ = showForceRefreshSingleSessionPopup();
    }
}

// Shows nothing itself: it sets the flag that makes send() drop commands not marked alwaysProcess.
void DataManager::showSuccessivePingFailPopup() {
    askedToRefresh_ = true;
}

// Both values are stored together because serverTimeMS() adds the local time passed since this
// moment.
void DataManager::setServerTime(double seconds) {
    serverTimeSeconds_ = seconds;
    serverTimeReceivedAt_ = platform::MainLoop::instance().now();
}

// Example: 1000 seconds received when the main loop's clock read 5000 give 1000000 + 250 = 1000250
// once it reads 5250. Before a first server time the result is NaN, which compares false with
// everything, so callers have to test for it.
double DataManager::serverTimeMS() const {
    if (!serverTimeSeconds_) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return *serverTimeSeconds_ * 1000.0 + (platform::MainLoop::instance().now() - serverTimeReceivedAt_);
}

// Counts waiting calls, not commands: two open sends of one command count as 2. Calls sent without
// a success callback are not included.
std::size_t DataManager::pendingCount() const {
    std::size_t n = 0;
    for (const auto& [k, v] : pending_) {
        n += v.size();
    }
    return n;
}

} // namespace r51core::backend
