/*
 * Keeps the reported system values in one process-wide Model that the static getters and setters
 * share. serverString() builds its text from the current values at each call, unless an explicit
 * text was set, which then wins until reset(). First access to the model also registers reset()
 * with ProcessReset.
 */
#include "platform/display/Capabilities.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "platform/core/ProcessReset.h"

namespace platform {

namespace {

struct Model {
    std::string os = "Linux";
    std::string manufacturer = "Vess Linux";
    int screenX = 1280;
    int screenY = 720;
    double dpi = 72;
    // Empty means "generate the text"; a set but zero-length string still counts as set.
    std::optional<std::string> serverString;
    std::vector<std::string> languages{"en-US"};
    std::string version = "LNX 1,0,0,0";
    std::string playerType = "Desktop";
    bool debugger = false;
    std::string appVersionNumber;
    std::string appVersionLabel;
};

Model& model() {
    static Model m;
    // A static initialiser runs once, so the reset hook is registered a single time however often
    // model() is called.
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::Capabilities", [] { Capabilities::reset(); }, ProcessReset::Scope::Process);
    return m;
}

std::string urlEncode(const std::string& s) {
    std::string out;
    // Unsigned, because std::isalnum is undefined for negative values. Bytes are escaped one by
    // one, so a multi-byte UTF-8 character yields several escapes.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string number(double v) {
    std::ostringstream s;
    // Stream output gives "72" where std::to_string would give "72.000000".
    s << v;
    return s.str();
}

} // namespace

// The string getters return references into the model, so a later setter or reset() changes what a
// caller still holds; copy the value to keep it.
const std::string& Capabilities::os() {
    return model().os;
}
void Capabilities::setOs(const std::string& v) {
    model().os = v;
}
const std::string& Capabilities::manufacturer() {
    return model().manufacturer;
}
void Capabilities::setManufacturer(const std::string& v) {
    model().manufacturer = v;
}
int Capabilities::screenResolutionX() {
    return model().screenX;
}
int Capabilities::screenResolutionY() {
    return model().screenY;
}
void Capabilities::setScreenResolution(int x, int y) {
    model().screenX = x;
    model().screenY = y;
}
double Capabilities::screenDPI() {
    return model().dpi;
}
void Capabilities::setScreenDPI(double dpi) {
    model().dpi = dpi;
}

std::string Capabilities::serverString() {
    const Model& m = model();
    if (m.serverString) {
        return *m.serverString;
    }
    // Values are encoded but separators are not: version "LNX 1,0,0,0" becomes
    // "LNX%201%2C0%2C0%2C0", so no value can introduce a stray "&".
    return "OS=" + urlEncode(m.os) + "&M=" + urlEncode(m.manufacturer) + "&L=" + urlEncode(language()) +
           "&PT=" + urlEncode(m.playerType) + "&DEB=" + (m.debugger ? "t" : "f") +
           "&V=" + urlEncode(m.version) + "&R=" + std::to_string(m.screenX) + "x" +
           std::to_string(m.screenY) + "&DP=" + number(m.dpi);
}
void Capabilities::setServerString(const std::string& text) {
    model().serverString = text;
}

const std::vector<std::string>& Capabilities::languages() {
    return model().languages;
}
void Capabilities::setLanguages(std::vector<std::string> v) {
    model().languages = std::move(v);
}
std::string Capabilities::language() {
    const auto& l = model().languages;
    if (l.empty()) {
        return "en";
    }
    std::string first = l.front();
    // "en-US" and "en_US" both give "en"; a tag without a separator is returned whole.
    auto cut = first.find_first_of("-_");
    return cut == std::string::npos ? first : first.substr(0, cut);
}

const std::string& Capabilities::version() {
    return model().version;
}
void Capabilities::setVersion(const std::string& v) {
    model().version = v;
}
const std::string& Capabilities::playerType() {
    return model().playerType;
}
void Capabilities::setPlayerType(const std::string& v) {
    model().playerType = v;
}
bool Capabilities::isDebugger() {
    return model().debugger;
}
void Capabilities::setIsDebugger(bool v) {
    model().debugger = v;
}
const std::string& Capabilities::applicationVersionNumber() {
    return model().appVersionNumber;
}
const std::string& Capabilities::applicationVersionLabel() {
    return model().appVersionLabel;
}
void Capabilities::setApplicationVersion(const std::string& number, const std::string& label) {
    model().appVersionNumber = number;
    model().appVersionLabel = label;
}

void Capabilities::reset() {
    // Assigned in place, which also drops an explicit server string.
    model() = Model();
}

} // namespace platform
