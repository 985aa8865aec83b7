/*
 * Works out what device the program runs on and derives scale factors, asset folders, size class,
 * platform names and ids from it. Nearly everything starts at `deviceID`, which reads the
 * platform's capabilities once; the retina check then adds screen size and model, and the scale
 * getters build on that. Many answers are cached on first use, so the stage, the identification
 * object and the Android model list should be in place before the first query. `reset` clears the
 * caches.
 */
#include "r51core/managers/DeviceConfigManager.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

#include "platform/core/Error.h"
#include "platform/display/Capabilities.h"
#include "r51core/Game.h"
#include "r51core/R51.h"

namespace r51core::managers {

namespace {
std::string lower(std::string s) {
    for (char& c : s) {
        // `tolower` is undefined for negative values other than EOF, hence the cast for bytes
        // above 127.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Splits at any run of whitespace, so no empty words arise: "iPhone OS 6.1 iPad3,1" gives four
// words, with the version at index 2 and the model at index 3.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

std::string urlDecode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Decodes only when two hex digits follow, so "%26" becomes "&" while a cut-off "%2" at
        // the end is copied as it stands. The check also keeps `stoi` from throwing.
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i] == '+' ? ' ' : s[i];
        }
    }
    return out;
}

std::string boolText(bool b) {
    return b ? "true" : "false";
}

std::string numberText(double v) {
    if (std::isnan(v)) {
        return "NaN";
    }
    char buf[64];
    // "%.15g" drops trailing zeros, so 2.0 prints as "2" and 0.5 as "0.5".
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}
} // namespace

// Order matters, because `deviceID` takes the first entry found inside the model. "iPhone3,1"
// gives "iPhone3", while "iPhone5,2" falls through to the general "iPhone"; with that entry first,
// the specific ones would never be reached.
const std::vector<std::string> DeviceConfigManager::IOS_DEVICES = {
    "iPhone3", "iPhone4", "iPhone", "iPad1", "iPad2", "iPad3", "iPad4", "iPod3,1", "iPod4,1", "iPod5"};
const std::vector<std::string> DeviceConfigManager::HIGH_PPI_DEVICES = {"iPad3", "iPad4", "Android"};
// While this list is empty, `isLowestConfigDevice` is false for every device and the scale getters
// skip their lowest branch.
const std::vector<std::string> DeviceConfigManager::LOW_CONFIG_DEVICES = {};
const std::vector<std::string> DeviceConfigManager::WEB_DEVICES = {"Desktop"};

// Matches whole strings, so list entries must be spelled exactly as `deviceID` returns them.
bool DeviceConfigManager::contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Keeps the plain pointer without owning it, so the stage must outlive its use here. With a null
// stage the screen size comes from the capabilities.
void DeviceConfigManager::initStage(platform::Stage* stage, std::optional<std::string> buildNumber) {
    stage_ = stage;
    buildNumber_ = std::move(buildNumber);
}

// Walks a dotted key one level at a time: "a.b" reads "a" from the active configuration and then
// "b" from that result. Throws if no configuration is set.
std::string DeviceConfigManager::getProperty(const std::string& key) const {
    if (activeConfig_.isNullish()) {
        throw platform::Error("No configuration object registered");
    }
    platform::amf::Value v = activeConfig_;
    std::size_t start = 0;
    for (;;) {
        auto dot = key.find('.', start);
        v = v.get(key.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        // Stops at anything missing or false in the boolean sense, so a stored false reads as an
        // empty string, just like an absent key.
        if (v.isNullish() || !v.asBool()) {
            return {};
        }
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    return v.asString();
}

// Detects the id once and fills `osVersion_` on the way. The iPhone test comes first, then the
// manufacturer test for Android, then the desktop systems. The Android branch sets no version.
const std::string& DeviceConfigManager::deviceID() {
    if (deviceID_) {
        return *deviceID_;
    }
    std::string os = platform::Capabilities::os();
    std::string lowered = lower(os);
    Game::Trace("OS > " + lowered);
    auto w = words(os);
    if (lowered.find("iphone os") != std::string::npos) {
        osVersion_ = w.size() > 2 ? std::optional<std::string>(w[2]) : std::nullopt;
        std::string model = w.size() > 3 ? w[3] : std::string();
        // Stays in place if no list entry occurs in the model, including when the system string
        // has no fourth word.
        deviceID_ = UNKNOWN;
        for (const auto& id : IOS_DEVICES) {
            if (model.find(id) != std::string::npos) {
                deviceID_ = id;
                break;
            }
        }
    } else if (platform::Capabilities::manufacturer().find("Android") != std::string::npos) {
        deviceID_ = ANDROID;
    } else if (lowered.find("windows") != std::string::npos) {
        // The version's position depends on the system name: "Windows 7" has it at index 1, "Mac
        // OS 10.9" at index 2.
        osVersion_ = w.size() > 1 ? std::optional<std::string>(w[1]) : std::nullopt;
        deviceID_ = DESKTOP;
    } else if (lowered.find("mac") != std::string::npos) {
        osVersion_ = w.size() > 2 ? std::optional<std::string>(w[2]) : std::nullopt;
        deviceID_ = DESKTOP;
    } else {
        deviceID_ = UNKNOWN;
    }
    return *deviceID_;
}

// The version is a by-product of the id detection, which therefore has to run first.
const std::optional<std::string>& DeviceConfigManager::osVersion() {
    (void)deviceID();
    return osVersion_;
}

// Depends on the id list, so an iPhone OS device whose model matched no entry answers false.
bool DeviceConfigManager::deviceIsiOS() {
    return contains(IOS_DEVICES, deviceID());
}
// Reads the manufacturer directly instead of the cached id, which is why it can be const.
bool DeviceConfigManager::deviceIsAndroid() const {
    return platform::Capabilities::manufacturer().find("Android") != std::string::npos;
}
bool DeviceConfigManager::deviceIsWeb() {
    return contains(WEB_DEVICES, deviceID());
}
bool DeviceConfigManager::deviceIsWindows() const {
    return lower(platform::Capabilities::manufacturer()).find("windows") != std::string::npos;
}
bool DeviceConfigManager::deviceIsMac() const {
    return lower(platform::Capabilities::manufacturer()).find("mac") != std::string::npos;
}
bool DeviceConfigManager::deviceIsiPod() {
    return lower(deviceID()).find("ipod") != std::string::npos;
}
bool DeviceConfigManager::isPPAPI() const {
    return lower(platform::Capabilities::manufacturer()).find("google pepper") != std::string::npos;
}

std::string DeviceConfigManager::device_locale() const {
    const auto& langs = platform::Capabilities::languages();
    return langs.empty() ? std::string() : langs.front();
}

double DeviceConfigManager::screenWidth() const {
    // In a debugger player the stage size stands in for the screen, so a simulated window is
    // measured rather than the developer's monitor.
    if (platform::Capabilities::isDebugger() && stage_ != nullptr) {
        return stage_->stageWidth();
    }
    return platform::Capabilities::screenResolutionX();
}

double DeviceConfigManager::screenHeight() const {
    if (platform::Capabilities::isDebugger() && stage_ != nullptr) {
        return stage_->stageHeight();
    }
    return platform::Capabilities::screenResolutionY();
}

bool DeviceConfigManager::isHighResCapable() {
    return contains(HIGH_PPI_DEVICES, deviceID());
}
bool DeviceConfigManager::isLowestConfigDevice() {
    return contains(LOW_CONFIG_DEVICES, deviceID());
}

// Besides answering, this sets or clears the size class that `getDeviceType` reads. The result
// itself is not cached and follows the current screen size.
bool DeviceConfigManager::getIsRunningInRetina() {
    const std::string& id = deviceID();
    if (!contains(HIGH_PPI_DEVICES, id)) {
        return false;
    }
    if (id == IPAD_3 || id == IPAD_4PLUS) {
        sizeClass_ = DEVICE_TABLET;
        // A screen of 768 by 1024 gives false and one of 1536 by 2048 gives true.
        return !(screenHeight() <= 1024 && screenWidth() <= 768);
    }
    // Clearing the class makes `getDeviceType` measure again from the physical width.
    sizeClass_.clear();
    std::string model = identification_ ? lower(identification_->deviceModel()) : std::string();
    std::vector<std::string> models = androidFullHd_ ? androidFullHd_() : std::vector<std::string>{};
    // The built-in model applies only when the supplied list is empty or no supplier is set.
    if (models.empty()) {
        models = {"nexus 5"};
    }
    for (auto& m : models) {
        // The empty test keeps an unknown model from matching an empty list entry. Both sides are
        // lowered, so case does not matter.
        if (!model.empty() && lower(m) == model) {
            return true;
        }
    }
    // Unlisted models are decided by width alone: 1920 pixels count as high resolution, 1919 do
    // not.
    return screenWidth() >= 1920;
}

// The first answer is kept until `reset`, so a stage or model list supplied later no longer
// affects it.
double DeviceConfigManager::getContentScaleFactor() {
    if (!contentScaleFactor_) {
        contentScaleFactor_ = isLowestConfigDevice()   ? LOW_CONFIG_SCALE_FACTOR
                              : getIsRunningInRetina() ? HIGH_RES_SCALE_FACTOR
                                                       : NORMAL_SCALE_FACTOR;
    }
    return *contentScaleFactor_;
}

const std::string& DeviceConfigManager::getScaleFolder() {
    if (!scaleFolder_) {
        // Tests in the same order as `getContentScaleFactor`, so that the folder and the factor
        // describe the same asset set.
        scaleFolder_ = isLowestConfigDevice()   ? SUFFIX_LOWEST_RES
                       : getIsRunningInRetina() ? SUFFIX_HIGH_RES
                                                : SUFFIX_LOW_RES;
    }
    return *scaleFolder_;
}

// Leaves out the lowest-configuration case, so on such a device the UI scale can differ from the
// content scale.
double DeviceConfigManager::getUIScaleFactor() {
    if (!uiScaleFactor_) {
        uiScaleFactor_ = getIsRunningInRetina() ? HIGH_RES_SCALE_FACTOR : NORMAL_SCALE_FACTOR;
    }
    return *uiScaleFactor_;
}

const std::string& DeviceConfigManager::getUIScaleFolder() {
    if (!uiScaleFolder_) {
        uiScaleFolder_ = getIsRunningInRetina() ? SUFFIX_HIGH_RES : SUFFIX_LOW_RES;
    }
    return *uiScaleFolder_;
}

double DeviceConfigManager::getUIScaleRatio() {
    if (!uiScaleRatio_) {
        // Outside the lowest configuration both factors come from the same retina check, so the
        // quotient is 1 as long as that check gave both the same answer.
        uiScaleRatio_ =
            isLowestConfigDevice() ? getUIScaleFactor() : getUIScaleFactor() / getContentScaleFactor();
    }
    return *uiScaleRatio_;
}

// Reads the density from the decoded capabilities string, so text ending in "&DP=326" gives 326.
// Without a usable number the result is NaN.
double DeviceConfigManager::dpi() {
    if (dpi_) {
        return *dpi_;
    }
    std::string text = urlDecode(platform::Capabilities::serverString());
    auto at = text.find("&DP=");
    double value = std::numeric_limits<double>::quiet_NaN();
    if (at != std::string::npos) {
        std::string rest = text.substr(at + 4);
        char* end = nullptr;
        double parsed = std::strtod(rest.c_str(), &end);
        // The whole remainder must be the number: anything behind it makes it not a number.
        if (end != rest.c_str() && *end == '\0') {
            value = parsed;
        }
    }
    // Only a usable value is cached; after NaN or zero the next call parses the string again.
    if (!std::isnan(value) && value != 0) {
        dpi_ = value;
    }
    return value;
}

// A NaN density makes the width NaN as well, so callers must expect that.
double DeviceConfigManager::getPhysicalScreenWidth() {
    return screenWidth() / dpi();
}
double DeviceConfigManager::getPhysicalScreenHeight() {
    return screenHeight() / dpi();
}

const std::string& DeviceConfigManager::getDeviceType() {
    if (sizeClass_.empty()) {
        // A comparison with NaN is false, so an unknown density gives the phone class. Otherwise
        // 1200 pixels at 150 dpi count as 8 inches against the tablet limit.
        sizeClass_ = getPhysicalScreenWidth() >= TABLET_MIN_INCHES ? DEVICE_TABLET : DEVICE_PHONE;
    }
    return sizeClass_;
}

std::string DeviceConfigManager::getDeviceTypeBI() {
    const std::string& t = getDeviceType();
    return t == DEVICE_WEB ? "fb" : t;
}

std::string DeviceConfigManager::getOSGenericType() {
    const std::string& id = deviceID();
    if (id == IPAD_2 || id == IPAD_3 || id == IPAD_4PLUS) {
        return TYPE_IPAD;
    }
    if (id == IPHONE_4 || id == IPHONE_4S || id == IPHONE_5PLUS || id == TOUCH_3G || id == TOUCH_4G ||
        id == TOUCH_5PLUS) {
        return TYPE_IPHONE;
    }
    if (deviceIsAndroid()) {
        return TYPE_ANDROID;
    }
    return TYPE_WEB;
}

// The tests run from iOS through Android to web, and a device matching none of them gets the
// default name.
std::string DeviceConfigManager::getPlatformType() {
    if (deviceIsiOS()) {
        return OS_IOS;
    }
    if (deviceIsAndroid()) {
        return OS_ANDROID;
    }
    if (deviceIsWeb()) {
        return OS_WEB;
    }
    return OS_DEFAULT;
}

const std::string& DeviceConfigManager::getCurrentEnvironment() {
    if (!environment_) {
        environment_ = getPlatformType();
    }
    return *environment_;
}

// Set to the mobile name without any detection, so a desktop gives the same answer.
const std::string& DeviceConfigManager::getPlatform() {
    if (!platform_) {
        platform_ = PLATFORM_MOBILE;
    }
    return *platform_;
}

// Returns no value for an unrecognised device, so the caller has to handle that case.
std::optional<std::string> DeviceConfigManager::getSocialNetworkTag() {
    if (deviceIsiOS()) {
        return std::string("iOS");
    }
    if (deviceIsAndroid()) {
        return std::string("android");
    }
    if (deviceIsWeb()) {
        return std::string("facebook");
    }
    return std::nullopt;
}

// Prefers the identification object and falls back to the network id when none is set.
std::string DeviceConfigManager::deviceUid() {
    if (identification_) {
        return identification_->deviceUid();
    }
    return networkId();
}

// Never returns an empty id: whichever source is used, an empty result becomes "2". The outcome is
// cached, so a fallback also stays until `reset`.
const std::string& DeviceConfigManager::networkId() {
    if (networkId_) {
        return *networkId_;
    }
    std::string id;
    if (deviceIsWeb()) {
        id = R51::flashVars().isNullish() ? std::string()
                                          : R51::flashVars().get("socialNetworkUserId").asString();
    } else if (deviceIsiOS()) {
        // A failure here is traced and swallowed, leaving the id empty for the fallback below.
        // Handlers are tried in order, so the one that can add a stack trace comes first.
        try {
            device::DeviceNetworkInfo info;
            id = info.getMacAddress().value_or("");
        } catch (const platform::Error& e) {
            Game::Trace("Loading the iOS network extension failed: " + std::string(e.what()) + "\n" +
                        e.stackTrace());
        } catch (const std::exception&) {
            Game::Trace("Loading the iOS network extension failed");
        }
    } else {
        id = "2";
    }
    networkId_ = id.empty() ? std::string("2") : id;
    return *networkId_;
}

std::string DeviceConfigManager::getAppVersion() const {
    const std::string& v = platform::Capabilities::applicationVersionNumber();
    return v.empty() ? "N/A" : v;
}

std::string DeviceConfigManager::getAppVersionLabel() const {
    const std::string& v = platform::Capabilities::applicationVersionLabel();
    return v.empty() ? "N/A" : v;
}

// A failed query counts as connected, so callers are not blocked by a missing extension. If
// construction throws, the pointer stays empty and the next call tries again.
bool DeviceConfigManager::checkNetwork() {
    try {
        if (!networkInfo_) {
            networkInfo_ = std::make_unique<device::DeviceNetworkInfo>();
        }
        return networkInfo_->isActive();
    } catch (const std::exception&) {
        return true;
    }
}

// Builds the report, traces it and returns it. The getters it calls fill their caches, so running
// it before the stage and the identification object are set fixes those early values.
std::string DeviceConfigManager::printDebug() {
    std::string out = "Device Configuration Values:";
    auto line = [&out](const std::string& label, const std::string& value) {
        std::string padded = label;
        // Pads short labels to 16 characters and never cuts longer ones, because `resize` would
        // otherwise truncate.
        padded.resize(std::max<std::size_t>(label.size(), 16), ' ');
        out += "\n\t " + padded + "\t" + value;
    };
    char inches[96];
    std::snprintf(inches, sizeof inches, "(%.2f\" x %.2f\")", getPhysicalScreenWidth(),
                  getPhysicalScreenHeight());
    line("Player:", platform::Capabilities::playerType());
    line("Version:", platform::Capabilities::version());
    line("Manufact:",
         platform::Capabilities::manufacturer() + (platform::Capabilities::isDebugger() ? " (debug)" : ""));
    line("OS:", lower(platform::Capabilities::os()));
    line("Device:", deviceID());
    line("OS Version:", osVersion().value_or("null"));
    line("Mobile:", boolText(deviceIsMobile()) + "\t(forced through compiler constant 'mobile')");
    line("iOS:", boolText(deviceIsiOS()));
    line("Android:", boolText(deviceIsAndroid()));
    line("Web:", boolText(deviceIsWeb()));
    line("Windows:", boolText(deviceIsWindows()));
    line("Mac OS:", boolText(deviceIsMac()));
    line("Platform:", getPlatform());
    line("Environment:", getCurrentEnvironment());
    line("PPAPI:", boolText(isPPAPI()));
    line("Retina Capable:", boolText(isHighResCapable()) + "\t(configured)");
    line("Retina Active:", boolText(getIsRunningInRetina()) + "\t(detected)");
    line("UI Scale:", numberText(getUIScaleFactor()) + "\t(detected)");
    line("Screen:", numberText(screenWidth()) + " X " + numberText(screenHeight()));
    line("DPI:", numberText(dpi()));
    line("Display Size:", getDeviceType() + " " + inches);
    line("Pix ratio:", "1");
    line("networkId:", networkId());
    line("deviceUid:", deviceUid());
    line("App Version:", getAppVersion());
    line("Version Label:", getAppVersionLabel());
    out += "\n\t CONFIG:: compilation constants:";
    // These values are literal text, not read from `CompilerConfigs`, so they must be edited by
    // hand when the flags change.
    out += "\n\t\tdebug:\tfalse\n\t\tmobile:\ttrue\n\t\tweb:\tfalse";
    Game::Trace(out);
    return out;
}

// Assigning a fresh object drops the caches together with the stage and the other supplied
// objects, so `initStage` and the remaining setup have to run again.
void DeviceConfigManager::reset() {
    *this = DeviceConfigManager();
}

} // namespace r51core::managers
