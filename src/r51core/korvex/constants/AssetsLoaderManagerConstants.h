/*
 * Keeps the strings by which callers and the loader manager name the same category, event or
 * content type. They are C string pointers, so compare them through `std::string` or by content,
 * since `==` on two of them compares addresses.
 */
#pragma once

namespace r51core::assets {

// Category names, event types and type keys shared by the assets loader manager and its callers.
struct AssetsLoaderManagerConstants {
    // The loader manager interface repeats this text literally in its default arguments, so a
    // change here has to be made there as well.
    static constexpr const char* DEFAULT_CATEGORY = "main";
    static constexpr const char* SOLO_CATEGORY = "solo";
    static constexpr const char* BACKGROUND_CATEGORY = "background";
    static constexpr const char* EMPTY_STRING = "";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* HTTP_STATUS = "httpStatus";
    static constexpr const char* ERROR = "error";
    static constexpr const char* SECURITY_ERROR = "securityError";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CAN_BEGIN_PLAYING = "canBeginPlaying";
    static constexpr const char* CHECK_POLICY_FILE = "checkPolicyFile";
    // The type keys start here; they are plain text like the event names above, so the compiler
    // won't notice when one kind is passed for the other.
    static constexpr const char* TYPE_BINARY = "binary";
    static constexpr const char* TYPE_IMAGE = "image";
    static constexpr const char* TYPE_CLIP = "clip";
    static constexpr const char* TYPE_SOUND = "sound";
    static constexpr const char* TYPE_TEXT = "text";
    static constexpr const char* TYPE_XML = "xml";
    static constexpr const char* TYPE_VIDEO = "video";
};

} // namespace r51core::assets
