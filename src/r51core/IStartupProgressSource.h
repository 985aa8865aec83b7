#pragma once

namespace r51core {

// Where the start-up progress reads its real value: the application object's staged download and
// its data part.
class IStartupProgressSource {
public:
    virtual ~IStartupProgressSource() = default;
    [[nodiscard]] virtual bool isloadStartedForAssets() const = 0;
    // The staged download's share, 0 to StartupProgress::assetspercent.
    [[nodiscard]] virtual int getPercentAssetsDownloaded() const = 0;
    // The real value with the data part added; asked only once the main managers' requests are out.
    [[nodiscard]] virtual int checkResourcePartPercent(int assetsPercent) const { return assetsPercent + 20; }
};

} // namespace r51core
