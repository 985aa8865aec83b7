#pragma once

namespace vess::datatypes {

// File extensions of the assets that the GPU runtime and the video player load, with their ".".
struct FileExtensionsEnum {
    static constexpr const char* PNG = ".png";
    static constexpr const char* ATF = ".atf";
    static constexpr const char* JPEG = ".jpg";
    static constexpr const char* JPEGXR = ".jxr";
    static constexpr const char* GPU_BINARY = ".ba";
    static constexpr const char* VIDEO_FLV = ".flv";
    static constexpr const char* VIDEO_F4V = ".f4v";
    static constexpr const char* VIDEO_MP4 = ".mp4";
};

} // namespace vess::datatypes
