/*
 * Drives one HTTP request through repeated attempts and passes the inner loader's events on as its
 * own. load() checks that the instance is fresh and calls startAttempt(), which builds and sends a
 * request; a failure goes to onFailure(), which either ends the load or queues startAttempt() on
 * the main loop. The flags canceled and completed, the loader and pendingRetryToken together tell
 * which phase the instance is in. COMPLETE is dispatched after success, final failure and cancel
 * alike, so that event alone does not mean success.
 */
#include "korvex/net/AutoRetryURLLoader.h"

#include "korvex/KorvexHub.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/Error.h"
#include "platform/net/HTTPStatusEvent.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/ProgressEvent.h"
#include "platform/net/SecurityErrorEvent.h"

namespace korvex::net {

const injection::TypeDescription& AutoRetryURLLoader::describeStatic() {
    declareKorvexTypes();
    return injection::describe<AutoRetryURLLoader>(
        "korvex.net::AutoRetryURLLoader", [](auto& d) { d.inject("log", &AutoRetryURLLoader::log); });
}

AutoRetryURLLoader::AutoRetryURLLoader(std::shared_ptr<AutoRetryURLLoaderOptions> opts)
    : options(std::move(opts)) {}

AutoRetryURLLoader::~AutoRetryURLLoader() {
    // A queued retry captures this, so it is taken off the main loop when the object goes.
    if (pendingRetryToken != 0) {
        platform::MainLoop::instance().cancel(pendingRetryToken);
    }
}

// The text "null" stands in while no request has been built, for example in the log line of a
// cancel() that comes before load().
std::string AutoRetryURLLoader::method() const {
    return request_ ? platform::net::methodName(request_->method) : std::string("null");
}
std::string AutoRetryURLLoader::url() const {
    return request_ ? request_->url : std::string("null");
}

void AutoRetryURLLoader::dispatchIfHeard(platform::Event& event) {
    if (hasEventListener(event.type())) {
        dispatchEvent(event);
    }
}

void AutoRetryURLLoader::load() {
    if (canceled) {
        throw platform::Error("Load was previously canceled. This instance is not reusable.");
    }
    if (completed) {
        throw platform::Error("Load was previously completed. This instance is not reusable.");
    }
    // loader_ stays set once a request has been sent and the token is non-zero during a retry
    // delay, so a second load() is refused in both phases.
    if (loader_ || pendingRetryToken != 0) {
        throw platform::Error(
            "Load is currently in progress. Only one load request may be issued per instance.");
    }
    if (!log) {
        // The aliasing constructor points at the hub's logger but shares ownership with
        // instancePtr(), so no separate logger is created or deleted.
        log = std::shared_ptr<logging::FormattedLogger>(KorvexHub::instancePtr(), &KorvexHub::log());
    }
    if (!options || !options->urlRequestFactory) {
        const char* message = "Unable to load. An AutoRetryURLLoaderOptions.urlRequestFactory is required "
                              "for the AutoRetryURLLoader.";
        log->error(logSource, "%s", message);
        throw platform::Error(message);
    }
    startAttempt();
}

void AutoRetryURLLoader::startAttempt() {
    // The task this token named is now running; zero again means that no retry is queued.
    pendingRetryToken = 0;
    // attempt still holds the number of attempts already made, so the first one sends no RETRYING.
    if (attempt > 0) {
        platform::Event retrying(RETRYING);
        dispatchIfHeard(retrying);
    }
    // A RETRYING listener may have called cancel(), so the flag is tested again before a new
    // request is built.
    if (canceled) {
        return;
    }
    // Listeners of the previous attempt are released before the loader they were added to.
    listeners_.clear();
    loader_.reset();
    request_.reset();
    ++attempt;
    std::optional<platform::net::HttpRequest> built = options->urlRequestFactory();
    if (!built) {
        const char* message =
            "The urlRequestFactory of the AutoRetryURLLoaderOptions did not return a request object.";
        log->error(logSource, "%s", message);
        throw platform::Error(message);
    }
    request_ = std::move(*built);
    // Completion is reported whatever the status: the status never causes a retry.
    request_->statusPolicy = platform::net::HttpStatusPolicy::CompleteWithStatus;
    loader_ = std::make_unique<platform::net::URLLoader>();
    // Any format other than "binary" is loaded as text, "variables" included.
    loader_->dataFormat = options->dataFormat == "binary" ? platform::net::HttpDataFormat::Binary
                                                          : platform::net::HttpDataFormat::Text;
    auto& l = *loader_;
    listeners_.emplace_back(l.addEventListener(platform::net::IOErrorEvent::IO_ERROR,
                                               [this](platform::Event& e) { onFailure(e, "IO Error"); }));
    listeners_.emplace_back(
        l.addEventListener(platform::net::SecurityErrorEvent::SECURITY_ERROR,
                           [this](platform::Event& e) { onFailure(e, "Security Error"); }));
    listeners_.emplace_back(l.addEventListener(platform::Event::COMPLETE, [this](platform::Event& e) {
        // The result and the completed flag are set before the event is passed on, so that a
        // COMPLETE listener reads the final state.
        data = loader_->data();
        completed = true;
        log->info(logSource, "Load complete for %s request to %s. Status: %s. Bytes Loaded: %s", method(),
                  url(), responseStatus ? SprintfArg(*responseStatus) : SprintfArg("?"),
                  progressBytesLoaded ? SprintfArg(*progressBytesLoaded) : SprintfArg("?"));
        dispatchIfHeard(e);
    }));
    listeners_.emplace_back(
        l.addEventListener(platform::net::HTTPStatusEvent::HTTP_STATUS, [this](platform::Event& e) {
            auto& s = static_cast<platform::net::HTTPStatusEvent&>(e);
            log->verbose(logSource, "Response Status for %s request to %s: %s. URL: %s", method(), url(),
                         s.status(), s.responseURL());
            responseStatus = s.status();
            responseURL = s.responseURL();
            dispatchIfHeard(e);
        }));
    listeners_.emplace_back(
        l.addEventListener(platform::net::ProgressEvent::PROGRESS, [this](platform::Event& e) {
            auto& p = static_cast<platform::net::ProgressEvent&>(e);
            progressBytesLoaded = p.bytesLoaded();
            progressBytesTotal = p.bytesTotal();
            dispatchIfHeard(e);
        }));
    // load() takes its request by move. Sending a copy keeps request_ available for method(),
    // url() and the body in later log lines.
    platform::net::HttpRequest sent = *request_;
    loader_->load(std::move(sent));
    log->info(logSource, "Started attempt %s of %s request to %s", attempt, method(), url());
    log->verbose(logSource, "Request Data: %s", request_->body);
}

void AutoRetryURLLoader::onFailure(platform::Event& event, const std::string& errorText) {
    // Stored before any event goes out, so that listeners can already read the reason.
    error = errorText;
    if (!options) {
        return;
    }
    // attempt is unsigned and maxAttempts signed; in a plain 32-bit comparison a limit of -1 would
    // become 4294967295. Widened, a limit of 0 or less ends the load at the first failure, and a
    // limit of 5 ends it at the fifth.
    if (static_cast<std::int64_t>(attempt) >= options->maxAttempts) {
        completed = true;
        log->error(logSource, "Failed to load %s request to %s. After %s attempts. Last error: %s", method(),
                   url(), attempt, errorText);
        dispatchIfHeard(event);
        platform::Event complete(platform::Event::COMPLETE);
        dispatchIfHeard(complete);
        return;
    }
    platform::Event scheduling(SCHEDULING_RETRY);
    dispatchIfHeard(scheduling);
    // A SCHEDULING_RETRY listener may have canceled the load; in that case no retry may be queued.
    if (canceled) {
        return;
    }
    // attempt is the number of the try that just failed. Without a calculateTimeout function the
    // delay is 0, and the retry still goes through the main loop.
    double delay = options->calculateTimeout ? options->calculateTimeout(attempt) : 0;
    log->info(logSource, "Error during load for %s request to %s. Starting attempt %s in %s Milliseconds",
              method(), url(), attempt + 1, delay);
    // The weak token expires with this object, and the task tests it before it touches any member.
    std::weak_ptr<const void> alive = lifeToken();
    pendingRetryToken = platform::MainLoop::instance().callAfter(delay, [this, alive] {
        if (!alive.expired()) {
            startAttempt();
        }
    });
}

void AutoRetryURLLoader::cancel() {
    if (canceled || completed) {
        platform::Event complete(platform::Event::COMPLETE);
        dispatchIfHeard(complete);
        return;
    }
    if (!log) {
        log = std::shared_ptr<logging::FormattedLogger>(KorvexHub::instancePtr(), &KorvexHub::log());
    }
    // From here on load() throws, even if cancel() came before the first load().
    canceled = true;
    if (pendingRetryToken != 0) {
        platform::MainLoop::instance().cancel(pendingRetryToken);
        pendingRetryToken = 0;
    }
    if (loader_) {
        // A failure to close is logged and swallowed, so that the COMPLETE below is still
        // dispatched.
        try {
            loader_->close();
        } catch (const std::exception& e) {
            log->warn(logSource, "Error attempting to close loader during cancel: %s", e.what());
        }
    }
    log->info(logSource, "Canceled %s request to %s.", method(), url());
    platform::Event complete(platform::Event::COMPLETE);
    dispatchIfHeard(complete);
}

} // namespace korvex::net
