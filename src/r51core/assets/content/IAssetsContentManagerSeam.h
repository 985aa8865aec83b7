#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "r51core/assets/IAssetDescriptor.h"
#include "r51core/assets/content/IContentRequestBatchSeam.h"

namespace r51core::assets {

// The content manager as the asset waiters and the game's asset table reach it while it is being
// built: what they ask of it and nothing more. The default is the manager in class mode, where a
// waiter is ready right after its download and hands out no instance; the options it is given are
// dropped with a log line. The content manager installs itself here.
class IAssetsContentManagerSeam {
public:
    using BatchCallback = std::function<void(const std::shared_ptr<IContentRequestBatchSeam>&)>;

    virtual ~IAssetsContentManagerSeam() = default;

    [[nodiscard]] virtual bool treatExportNamesAsFrameLabels() const = 0;
    // One request per descriptor with an export name. The requests are served on later frames and
    // `callback` then gets the batch; when no descriptor has an export name it gets it at once,
    // before this returns.
    virtual std::shared_ptr<IContentRequestBatchSeam>
    requestInstancesByFrameLabel(BatchCallback callback, const std::vector<AssetDescriptorPtr>& ads) = 0;
    virtual void setAllowAutoBitmapCaching(bool on) = 0;
    virtual void setRetrieveImmediately(bool on) = 0;

    // The installed manager (the default until one is installed).
    [[nodiscard]] static IAssetsContentManagerSeam& installed();
    // Installs `manager` (null puts the default back) and returns the one it replaces. Wiring, not
    // state: a soft restart keeps it, a new process has the default.
    static std::shared_ptr<IAssetsContentManagerSeam>
    install(std::shared_ptr<IAssetsContentManagerSeam> manager);
};

} // namespace r51core::assets
