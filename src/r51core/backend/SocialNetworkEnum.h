#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace r51core::backend {

// The social networks (and device account kinds) the game can be played under, in their four
// spellings, and the conversions between those names and the network's type bit. The short name of
// the launch network is part of the gateway path; the full name goes into server calls.
class SocialNetworkEnum {
public:
    static constexpr const char* FACEBOOK_FULL = "facebook";
    static constexpr const char* FACEBOOK_SHORT = "fb";
    static constexpr const char* FACEBOOK_INITIAL = "f";
    static constexpr const char* FACEBOOK_DISPLAY_NAME = "Facebook";
    static constexpr const char* GAME_CENTER_FULL = "gamecenter";
    static constexpr const char* GAME_CENTER_SHORT = "gc";
    static constexpr const char* GAME_CENTER_INITIAL = "g";
    static constexpr const char* GAME_CENTER_DISPLAY_NAME = "Game Center";
    static constexpr const char* MOCK_FULL = "mock";
    static constexpr const char* MOCK_SHORT = "mock";
    static constexpr const char* MOCK_INITIAL = "m";
    static constexpr const char* MOCK_DISPLAY_NAME = "Mock";
    // The full name keeps its capital "OS"; the short name is lower case.
    static constexpr const char* IOS_FULL = "iOS";
    static constexpr const char* IOS_SHORT = "ios";
    static constexpr const char* IOS_INITIAL = "i";
    static constexpr const char* IOS_DISPLAY_NAME = "iOS";
    static constexpr const char* ANDROID_FULL = "android";
    static constexpr const char* ANDROID_SHORT = "and";
    static constexpr const char* ANDROID_INITIAL = "a";
    static constexpr const char* ANDROID_DISPLAY_NAME = "Android";
    static constexpr const char* TOVRIN_FULL = "tovrin";
    static constexpr const char* TOVRIN_SHORT = "tv";
    static constexpr const char* TOVRIN_INITIAL = "d";
    static constexpr const char* TOVRIN_DISPLAY_NAME = "Tovrin";
    static constexpr const char* GOOGLE_PLUS_FULL = "googleplus";
    static constexpr const char* GOOGLE_PLUS_SHORT = "gp";
    static constexpr const char* GOOGLE_PLUS_INITIAL = "p";
    static constexpr const char* GOOGLE_PLUS_DISPLAY_NAME = "Google Plus";

    static constexpr std::uint32_t FACEBOOK_TYPE = 1;
    static constexpr std::uint32_t GAME_CENTER_TYPE = 2;
    static constexpr std::uint32_t MOCK_TYPE = 8;
    static constexpr std::uint32_t IOS_TYPE = 16;
    static constexpr std::uint32_t ANDROID_TYPE = 32;
    static constexpr std::uint32_t TOVRIN_TYPE = 64;
    static constexpr std::uint32_t GOOGLE_PLUS_TYPE = 128;

    // The type bit for a short or full name (exact, case-sensitive); 0 for anything else.
    [[nodiscard]] static std::uint32_t getSNTypeBySNShortName(const std::optional<std::string>& name);
    [[nodiscard]] static std::optional<std::string> getSNShortNameBySNType(std::uint32_t type);
    [[nodiscard]] static std::optional<std::string> getSNSNameBySNType(std::uint32_t type);
    [[nodiscard]] static std::optional<std::string> getSNSDisplayNameBySNType(std::uint32_t type);

    // The listed entry with that full name; throws "Unknown social network fullname: <name>"
    // otherwise (Google Plus has no entry).
    [[nodiscard]] static const SocialNetworkEnum& fromFullname(const std::string& fullname);

    [[nodiscard]] const std::string& fullname() const { return fullname_; }
    [[nodiscard]] const std::string& shortname() const { return shortname_; }
    [[nodiscard]] const std::string& firstInitial() const { return firstInitial_; }
    [[nodiscard]] std::string toString() const;

private:
    SocialNetworkEnum(std::string fullname, std::string shortname, std::string firstInitial)
        : fullname_(std::move(fullname)), shortname_(std::move(shortname)),
          firstInitial_(std::move(firstInitial)) {}

    static const std::vector<SocialNetworkEnum>& entries();

    std::string fullname_;
    std::string shortname_;
    std::string firstInitial_;
};

} // namespace r51core::backend
