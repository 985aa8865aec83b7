/*
 * Looks up and sets headers by name without regard to case, for requests and responses alike, and
 * names the HTTP methods.
 */
#include "platform/net/HttpRequest.h"

#include <strings.h>

#include "platform/net/HttpResponse.h"

namespace platform::net {

namespace {

// Equal sizes are required first, so "Accept" does not match "Accept-Encoding".
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

std::string findHeader(const std::vector<HttpHeader>& headers, const std::string& name) {
    for (const auto& h : headers) {
        if (sameName(h.name, name)) {
            return h.value;
        }
    }
    // An absent header and one with an empty value look the same to the caller.
    return {};
}

} // namespace

void HttpRequest::setHeader(const std::string& name, std::string value) {
    for (auto& h : headers) {
        if (sameName(h.name, name)) {
            // Only the first match changes, and it keeps its position and the spelling of its
            // name.
            h.value = std::move(value);
            return;
        }
    }
    headers.push_back({name, std::move(value)});
}

std::string HttpRequest::header(const std::string& name) const {
    return findHeader(headers, name);
}

std::string HttpResponse::header(const std::string& name) const {
    return findHeader(headers, name);
}

const char* methodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::GET:
        return "GET";
    case HttpMethod::POST:
        return "POST";
    case HttpMethod::HEAD:
        return "HEAD";
    }
    return "GET";
}

} // namespace platform::net
