#pragma once

#include <string>
#include <vector>

namespace platform {

// What the runtime says about the system, as a settable model: the desktop runtime fills it at
// start from the real system (SDL, uname, the locale, the application descriptor); tests set what
// they need. Headless video drivers report no DPI, hence the setter.
//
// serverString() is the capability text: URL-encoded key=value pairs joined by "&", with the DP
// (dots per inch) entry last, since readers take the whole remainder after "&DP=" as a number.
class Capabilities {
public:
    [[nodiscard]] static const std::string& os();
    static void setOs(const std::string& v);
    [[nodiscard]] static const std::string& manufacturer();
    static void setManufacturer(const std::string& v);
    [[nodiscard]] static int screenResolutionX();
    [[nodiscard]] static int screenResolutionY();
    static void setScreenResolution(int x, int y);
    [[nodiscard]] static double screenDPI();
    static void setScreenDPI(double dpi);
    // The generated text unless one was set with setServerString.
    [[nodiscard]] static std::string serverString();
    static void setServerString(const std::string& text);
    // The user's languages, most preferred first; `language()` is the first one's primary tag.
    [[nodiscard]] static const std::vector<std::string>& languages();
    static void setLanguages(std::vector<std::string> v);
    [[nodiscard]] static std::string language();
    // The runtime's version text ("<platform> <major>,<minor>,<build>,<internal>") and type.
    [[nodiscard]] static const std::string& version();
    static void setVersion(const std::string& v);
    [[nodiscard]] static const std::string& playerType();
    static void setPlayerType(const std::string& v);
    [[nodiscard]] static bool isDebugger();
    static void setIsDebugger(bool v);
    // The application descriptor's versionNumber and versionLabel.
    [[nodiscard]] static const std::string& applicationVersionNumber();
    [[nodiscard]] static const std::string& applicationVersionLabel();
    static void setApplicationVersion(const std::string& number, const std::string& label);

    // Back to the headless defaults.
    static void reset();
};

} // namespace platform
