#pragma once

namespace r51core::social {

// The network bits. A set of networks is the OR of their bits; 0 selects every registered network.
struct SocialInterfaceType {
    static constexpr unsigned FACEBOOK = 1;
    static constexpr unsigned IOS_GAME_CENTER = 2;
    static constexpr unsigned PLAY_ID = 4;
    static constexpr unsigned MOCK = 8; // the community network
    static constexpr unsigned IOS = 16;
    static constexpr unsigned ANDROID = 32;
    static constexpr unsigned TOVRIN = 64; // the studio's own network
    static constexpr unsigned GOOGLE_PLUS = 128;
    static constexpr unsigned ALL_SUPPORTED = 0;
};

} // namespace r51core::social
