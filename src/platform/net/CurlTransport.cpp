/*
 * Runs HTTP transfers on libcurl's multi interface and reports them to listeners. start() builds
 * an easy handle and adds it to the multi handle; perform() lets libcurl work, and its callbacks
 * onBody and onHeader only gather bytes, headers and status in the Transfer. poll() then reports
 * what was gathered, in the order opened, response, data, done. A listener may cancel at any of
 * these points, so poll() looks the id up again before it goes on. updatePoller() keeps the poller
 * registered just while transfers_ is not empty.
 */
#include "platform/net/CurlTransport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>
#include <strings.h>
#include <vector>

#include <curl/curl.h>

namespace platform::net {

namespace {
// The runtime's loaders take addresses with blanks and other characters a URL may not hold (our
// catalogue has a folder "location unlock") and send them percent-encoded; libcurl refuses them
// instead. A '%' stays as it is, so an address already encoded is sent unchanged.
std::string escapeForCurl(const std::string& url) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(url.size());
    for (const char ch : url) {
        // char may be signed: without the cast a byte such as 0xC3 would be negative and c >> 4
        // would index before HEX.
        const auto c = static_cast<unsigned char>(ch);
        // Control characters, the blank and every byte from 0x7F up are escaped, so UTF-8 goes out
        // byte by byte: 0xC3 0xA9 becomes %C3%A9, and a blank %20.
        const bool unsafe = c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' ||
                            c == '^' || c == '`' || c == '{' || c == '|' || c == '}';
        if (unsafe) {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}
} // namespace

struct CurlTransport::Transfer {
    TransferId id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    TransferEvents events;
    bool followRedirects = true;
    // The address as the caller named it, and as it went to libcurl (see escapeForCurl).
    std::string requestedUrl;
    std::string sentUrl;

    // Filled by libcurl's callbacks during curl_multi_perform, reported after it returns (a
    // listener may cancel, which libcurl forbids from inside its callbacks).
    bool sawBytes = false;
    bool openedReported = false;
    int status = 0;
    std::vector<HttpHeader> headers;
    // Set by the blank line that closes a header block, unless the block belongs to a 1xx answer
    // or a redirect being followed.
    bool headersFinal = false;
    bool responseReported = false;
    std::string pendingData;
    // Set when libcurl reported the end. Kept here, not in a local list, so that a listener that
    // throws leaves the remaining endings for the next poll instead of losing them.
    bool ended = false;
    CURLcode result = CURLE_OK;

    // The multi handle must have let go of easy by now (removeTransfer sees to that). The list is
    // freed here because libcurl keeps only a pointer to it.
    ~Transfer() {
        if (headerList != nullptr) {
            curl_slist_free_all(headerList);
        }
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

namespace {

// Body bytes pile up until poll() hands them on. Returning fewer than size * count would make
// libcurl abort the transfer.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlTransport::Transfer*>(user);
    t->sawBytes = true;
    t->pendingData.append(data, size * count);
    return size * count;
}

std::string trim(std::string s) {
    auto notSpace = [](unsigned char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// libcurl calls this once for each complete header line, the status line and the closing blank
// line included.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlTransport::Transfer*>(user);
    std::string line(data, size * count);
    t->sawBytes = true;
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response begins (the first one, one after a redirect, or after a 100 Continue).
        auto sp = line.find(' ');
        // For "HTTP/1.1 200 OK" the number is read after the first blank and stops at the next:
        // 200.
        t->status = sp == std::string::npos ? 0 : std::atoi(line.c_str() + sp + 1);
        // Headers of an earlier answer are dropped, so the response event carries only those of
        // the last one.
        t->headers.clear();
        t->headersFinal = false;
        return size * count;
    }
    std::string trimmed = trim(line);
    if (trimmed.empty()) {
        // A blank line ends the block. A 1xx answer or a followed redirect has another answer
        // behind it, so its block is not final; a 304 without Location is.
        bool interim = t->status >= 100 && t->status < 200;
        bool redirect = t->followRedirects && t->status >= 300 && t->status < 400 &&
                        std::any_of(t->headers.begin(), t->headers.end(), [](const HttpHeader& h) {
                            return h.name.size() == 8 && strncasecmp(h.name.c_str(), "Location", 8) == 0;
                        });
        if (!interim && !redirect) {
            t->headersFinal = true;
        }
        return size * count;
    }
    // Split at the first colon, so that a value may hold more of them: "Location: /a:b" gives
    // "/a:b".
    auto colon = trimmed.find(':');
    if (colon != std::string::npos) {
        t->headers.push_back({trim(trimmed.substr(0, colon)), trim(trimmed.substr(colon + 1))});
    }
    return size * count;
}

// Sorts libcurl's codes into the transport's error kinds. An empty reply counts as a reset, and
// codes without a case, such as too many redirects, become Other.
HttpErrorKind kindOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return HttpErrorKind::Refused;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return HttpErrorKind::Reset;
    case CURLE_PARTIAL_FILE:
        return HttpErrorKind::Truncated;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return HttpErrorKind::HostNotFound;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpErrorKind::Timeout;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpErrorKind::SchemeNotAllowed;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
        return HttpErrorKind::Tls;
    default:
        return HttpErrorKind::Other;
    }
}

} // namespace

CurlTransport::CurlTransport() {
    static std::once_flag once;
    // curl_global_init sets up the whole process, so it runs once however many transports there
    // are.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    // No lock functions are set on the share, so the handles using it must all stay on one thread.
    CURLSH* share = curl_share_init();
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    share_ = share;
}

CurlTransport::~CurlTransport() {
    // The ids are copied first because removeTransfer erases from the map. Easy handles go before
    // the multi handle, and the share last, since libcurl refuses to free a share still in use.
    std::vector<TransferId> ids;
    for (auto& [id, t] : transfers_) {
        ids.push_back(id);
    }
    for (TransferId id : ids) {
        removeTransfer(id);
    }
    if (poller_ != 0) {
        MainLoop::instance().removePoller(poller_);
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_share_cleanup(static_cast<CURLSH*>(share_));
}

void CurlTransport::start(TransferId id, const HttpRequest& request, TransferEvents events) {
    // An id in use is replaced: the old transfer goes without a done event, and emplace below
    // would not overwrite it.
    cancel(id);
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->events = std::move(events);
    t->followRedirects = request.followRedirects;
    CURL* easy = curl_easy_init();
    t->easy = easy;
    t->requestedUrl = request.url;
    t->sentUrl = escapeForCurl(request.url);
    curl_easy_setopt(easy, CURLOPT_URL, t->sentUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(easy, CURLOPT_SHARE, static_cast<CURLSH*>(share_));
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, ""); // the cookie engine on, nothing read from disk
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &onBody);
    // The Transfer sits on the heap, so this pointer still holds after the unique_ptr moves into
    // the map.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
    switch (request.method) {
    case HttpMethod::GET:
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        break;
    case HttpMethod::HEAD:
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        break;
    case HttpMethod::POST:
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size must be set before the copy; otherwise libcurl measures with strlen and the
        // body would end at its first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        break;
    }
    bool hasContentType = false;
    for (const auto& h : request.headers) {
        // A header text with a line break would smuggle a second header: refuse it.
        if (h.name.find_first_of("\r\n:") != std::string::npos ||
            h.value.find_first_of("\r\n") != std::string::npos) {
            continue;
        }
        if (h.name.size() == 12 && strncasecmp(h.name.c_str(), "Content-Type", 12) == 0) {
            hasContentType = true;
        }
        t->headerList = curl_slist_append(t->headerList, (h.name + ": " + h.value).c_str());
    }
    if (request.method == HttpMethod::POST && !hasContentType) {
        std::string type =
            request.contentType.empty() ? "application/x-www-form-urlencoded" : request.contentType;
        if (type.find_first_of("\r\n") == std::string::npos) {
            t->headerList = curl_slist_append(t->headerList, ("Content-Type: " + type).c_str());
        }
    }
    // A name with nothing after the colon tells libcurl to leave that header out.
    t->headerList = curl_slist_append(t->headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);
    // The id travels with the handle, so that perform() can find the Transfer of a finished one.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    transfers_.emplace(id, std::move(t));
    updatePoller();
}

void CurlTransport::cancel(TransferId id) {
    removeTransfer(id);
    updatePoller();
}

void CurlTransport::removeTransfer(TransferId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) {
        return;
    }
    // The handle must leave the multi handle before erase runs ~Transfer, which cleans it up.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    transfers_.erase(it);
}

void CurlTransport::updatePoller() {
    auto& loop = MainLoop::instance();
    if (transfers_.empty() && poller_ != 0) {
        loop.removePoller(poller_);
        poller_ = 0;
    } else if (!transfers_.empty() && poller_ == 0) {
        poller_ = loop.addPoller([this]() { poll(); });
    }
}

void CurlTransport::perform() {
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);

    int left = 0;
    // libcurl gives each end message once, so the result is stored in the Transfer until poll()
    // reports it.
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        void* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        auto it = transfers_.find(static_cast<TransferId>(reinterpret_cast<std::uintptr_t>(priv)));
        if (it != transfers_.end()) {
            it->second->ended = true;
            it->second->result = msg->data.result;
        }
    }
}

bool CurlTransport::advanceUnreported(double maxWaitMs) {
    const auto waiting = [this] {
        return std::any_of(transfers_.begin(), transfers_.end(),
                           [](const auto& t) { return !t.second->ended; });
    };
    perform();
    if (waiting() && maxWaitMs > 0) {
        // Rounded up, since 0.4 ms cut to 0 would not wait at all; the call returns early when
        // there is traffic.
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(std::ceil(maxWaitMs)),
                        nullptr);
        perform();
    }
    return waiting();
}

bool CurlTransport::hasEndedUnreported() const {
    // A transfer leaves the table when its end is reported.
    return std::any_of(transfers_.begin(), transfers_.end(), [](const auto& t) { return t.second->ended; });
}

void CurlTransport::poll() {
    perform();

    // Listeners may cancel or start transfers while we report: walk a copy of the ids and look each
    // one up again before touching it. In the order they were started, so that transfers that
    // ended together are reported in the same order on every run.
    std::vector<TransferId> ids;
    ids.reserve(transfers_.size());
    for (auto& [id, t] : transfers_) {
        ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    for (TransferId id : ids) {
        auto alive = [this, id]() -> Transfer* {
            auto it = transfers_.find(id);
            return it == transfers_.end() ? nullptr : it->second.get();
        };
        Transfer* t = alive();
        if (t == nullptr) {
            continue;
        }
        if (t->sawBytes && !t->openedReported) {
            t->openedReported = true;
            // A copy, because the listener may cancel and so destroy the Transfer that holds the
            // function being run.
            auto cb = t->events.opened;
            if (cb) {
                cb();
            }
        }
        if ((t = alive()) == nullptr) {
            continue;
        }
        // A transfer that ended well with a status gets its response event even if no header block
        // was marked final.
        bool headersReady = t->headersFinal || (t->ended && t->result == CURLE_OK && t->status > 0);
        if (headersReady && !t->responseReported) {
            t->responseReported = true;
            char* effective = nullptr;
            curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
            long code = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
            int status = code > 0 ? static_cast<int>(code) : t->status;
            auto cb = t->events.response;
            auto headers = t->headers;
            std::string finalUrl = effective != nullptr ? std::string(effective) : std::string();
            // "/a b" was sent as "/a%20b"; when the final address equals the sent one, the
            // listener sees "/a b".
            if (finalUrl == t->sentUrl) {
                finalUrl = t->requestedUrl; // not redirected: the address as it was asked for
            }
            if (cb) {
                cb(status, finalUrl, headers);
            }
        }
        if ((t = alive()) == nullptr) {
            continue;
        }
        // Body bytes wait for the response event. The swap empties the buffer before the callback,
        // so no chunk is handed out twice.
        if (t->responseReported && !t->pendingData.empty()) {
            std::string chunk;
            chunk.swap(t->pendingData);
            curl_off_t length = -1;
            curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            auto cb = t->events.data;
            if (cb) {
                // A length libcurl does not know is passed on as -1.
                cb(chunk, length >= 0 ? static_cast<double>(length) : -1.0);
            }
        }
        if ((t = alive()) == nullptr || !t->ended) {
            continue;
        }
        CURLcode code = t->result;
        auto cb = t->events.done;
        std::optional<TransferEvents::Failure> failure;
        if (code != CURLE_OK) {
            failure = TransferEvents::Failure{kindOf(code), curl_easy_strerror(code)};
        }
        // Removed before the callback, so that the listener may start a new transfer under the
        // same id.
        removeTransfer(id);
        if (cb) {
            cb(failure);
        }
    }
    updatePoller();
}

} // namespace platform::net
