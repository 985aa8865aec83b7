#pragma once

#include <functional>
#include <string>

namespace platform {

// Opens an address outside the game: the system's browser or store. The desktop runtime installs
// SDL's opener; a headless run has none, so a request there is logged and reported as not opened.
// Tests install a recording one.
class UrlOpener {
public:
    // Answers whether the address was handed to the system.
    using Backend = std::function<bool(const std::string& url)>;

    static bool openURL(const std::string& url);
    // Null goes back to having none.
    static void setBackend(Backend backend);
};

} // namespace platform
