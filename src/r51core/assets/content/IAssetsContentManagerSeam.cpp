/*
 * Holds the content manager that callers reach through installed(), and supplies a default that
 * makes no instances. The slot starts with that default, install() swaps in another manager, and a
 * process reset brings the default back. The default logs what it is asked and answers a request
 * with a batch that has no content.
 */
#include "r51core/assets/content/IAssetsContentManagerSeam.h"

#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"

namespace r51core::assets {

namespace {

void dropped(const std::string& request) {
    korvex::KorvexHub::log().verbose("IAssetsContentManagerSeam", "not built yet; dropped %s", request);
}

// Never reports completion, so a caller that checks complete() before taking content, as
// AssetWaiter does with its own batch, does not reach getContent, which throws in either state.
class NoBatch final : public IContentRequestBatchSeam {
public:
    [[nodiscard]] bool complete() const override { return false; }
    [[nodiscard]] bool failed() const override { return false; }
    [[nodiscard]] bool canceled() const override { return canceled_; }
    void cancel() override { canceled_ = true; }
    void dispose() override {}
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> getContent(const AssetDescriptorPtr& ad) override {
        if (canceled_) {
            throw platform::Error("attempting getContent from a canceled requestBatch");
        }
        throw platform::Error("Related content already retrieved, or not found [" +
                              (ad ? ad->assetID() : "") + "] [" + (ad ? ad->uniqueID() : "") + "]");
    }

private:
    bool canceled_ = false;
};

// Class mode: nobody asks it for instances, so a request here is a caller's mistake; it is
// answered at once with an empty batch so that the caller is not left waiting.
class ClassModeContent final : public IAssetsContentManagerSeam {
public:
    [[nodiscard]] bool treatExportNamesAsFrameLabels() const override { return false; }
    std::shared_ptr<IContentRequestBatchSeam>
    requestInstancesByFrameLabel(BatchCallback callback,
                                 const std::vector<AssetDescriptorPtr>& ads) override {
        dropped("requestInstancesByFrameLabel of " + std::to_string(ads.size()) + " descriptors");
        auto batch = std::make_shared<NoBatch>();
        // The callback runs before this function returns, so the caller must not rely on having
        // stored the returned batch by then. Both are the same object.
        if (callback) {
            callback(batch);
        }
        return batch;
    }
    void setAllowAutoBitmapCaching(bool on) override {
        dropped(std::string("allowAutoBitmapCaching ") + (on ? "true" : "false"));
    }
    void setRetrieveImmediately(bool on) override {
        dropped(std::string("retrieveImmediately ") + (on ? "true" : "false"));
    }
};

struct Slot {
    // Must stay declared before `current`: members are initialised in declaration order, and
    // `current` copies this pointer.
    const std::shared_ptr<IAssetsContentManagerSeam> fallback = std::make_shared<ClassModeContent>();
    std::shared_ptr<IAssetsContentManagerSeam> current = fallback;
};

Slot& slot() {
    static Slot s;
    // A static local, so the reset is registered once, on first use of the slot. The lambda needs
    // no capture because `s` is static too.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "r51core::assets::IAssetsContentManagerSeam", [] { s.current = s.fallback; },
        platform::ProcessReset::Scope::Process);
    return s;
}

} // namespace

// The reference is borrowed. Do not keep it across install(), since the replaced manager may die
// once the caller drops the returned pointer.
IAssetsContentManagerSeam& IAssetsContentManagerSeam::installed() {
    return *slot().current;
}

std::shared_ptr<IAssetsContentManagerSeam>
IAssetsContentManagerSeam::install(std::shared_ptr<IAssetsContentManagerSeam> manager) {
    auto& s = slot();
    auto previous = std::move(s.current);
    // `current` is null only between the move above and this line. For example, install(A) on a
    // fresh slot returns the default, and install(nullptr) then returns A and restores the
    // default.
    s.current = manager ? std::move(manager) : s.fallback;
    return previous;
}

} // namespace r51core::assets
