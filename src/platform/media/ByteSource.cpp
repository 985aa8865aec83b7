/*
 * Loads the bytes behind an address, from a local file or over HTTP, and reports both through the
 * same callbacks. load closes any earlier request, then either sends through the HTTP client or
 * submits a file job. A shared token tracks the file job: 1 while pending, 2 once delivered, 0
 * when closed. The job holds it weakly, so closing or destroying the source silences a late
 * result.
 */
#include "platform/media/ByteSource.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/net/HttpClient.h"
#include "platform/storage/FileStore.h"

namespace platform::media {

ByteSource::ByteSource(net::HttpClient* client) : client_(client) {}

ByteSource::~ByteSource() {
    close();
}

bool ByteSource::isLocalAddress(std::string_view url) {
    // Tested first, because "file" followed by "://" would pass the letter check below as a remote
    // scheme.
    if (url.rfind("file:", 0) == 0) {
        return true;
    }
    auto colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) {
        return true;
    }
    // Only a scheme made purely of letters counts as remote; a digit or hyphen before "://" makes
    // the address local.
    for (std::size_t i = 0; i < colon; ++i) {
        if (!std::isalpha(static_cast<unsigned char>(url[i]))) {
            return true;
        }
    }
    return false;
}

std::string ByteSource::nativePathOf(std::string_view url) {
    // The application's own folders are the file store's roots; an address that would leave its
    // root names no file.
    if (url.rfind("app:/", 0) == 0 || url.rfind("app-storage:/", 0) == 0) {
        try {
            return FileStore::instance().nativePath(url).string();
        } catch (const std::exception&) {
            // An empty path cannot be opened, so load reports it through onIOError instead of
            // throwing.
            return {};
        }
    }
    // The longer prefix has to be tested first, or two extra slashes would stay in front of the
    // path.
    if (url.rfind("file://", 0) == 0) {
        url.remove_prefix(7);
    } else if (url.rfind("file:", 0) == 0) {
        url.remove_prefix(5);
    }
    return std::string(url);
}

bool ByteSource::loading() const {
    return handle_.active() || (fileToken_ && *fileToken_ == 1);
}

void ByteSource::close() {
    handle_.cancel();
    handle_ = {};
    if (fileToken_) {
        *fileToken_ = 0;
    }
    fileToken_.reset();
}

void ByteSource::load(net::HttpRequest request, net::HttpCallbacks callbacks) {
    close();
    if (!isLocalAddress(request.url)) {
        net::HttpClient& client = client_ != nullptr ? *client_ : net::HttpClient::instance();
        handle_ = client.send(std::move(request), std::move(callbacks));
        return;
    }
    auto token = std::make_shared<int>(1);
    fileToken_ = token;
    std::string url = request.url;
    std::string path = nativePathOf(url);
    std::weak_ptr<int> weak = token;
    // Captures no pointer to the source, so the job can outlive it. It returns a second function
    // that delivers the result, and the token is checked there, just before the callbacks.
    FileStore::instance().submit([path, url, weak, cb = std::move(callbacks)]() mutable {
        std::ifstream in(path, std::ios::binary);
        bool ok = static_cast<bool>(in);
        std::string body;
        if (ok) {
            body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // An empty file is a success with an empty body; only a failed open or a read error
            // counts as unreadable.
            ok = !in.bad();
        }
        return std::function<void()>([ok, url, weak, body = std::move(body), cb = std::move(cb)]() {
            auto alive = weak.lock();
            if (!alive || *alive != 1) {
                return;
            }
            *alive = 2;
            if (!ok) {
                if (cb.onIOError) {
                    cb.onIOError(net::makeHttpError(net::HttpErrorKind::Refused, url, "file not readable"),
                                 net::HttpResponse{});
                }
                return;
            }
            net::HttpResponse response;
            // A file has no HTTP status, so success shows by onComplete being called, not by a
            // 200.
            response.status = 0;
            response.url = url;
            response.body = body;
            if (cb.onOpen) {
                cb.onOpen();
            }
            if (cb.onProgress) {
                cb.onProgress(static_cast<double>(body.size()), static_cast<double>(body.size()));
            }
            if (cb.onComplete) {
                cb.onComplete(response);
            }
        });
    });
}

} // namespace platform::media
