/*
 * Turns a batch of texture file requests into entries of the shared texture registry and reports
 * when the batch is settled. Starting the batch fixes its size and asks for every file; each
 * arriving file goes to upload, which picks a route by file extension and hands the content to
 * MasterTextureManager. The registry answers through addTexture or textureFailed. Each answer
 * moves one of two counters, and the batch is complete when their sum reaches the fixed size.
 * Requests must therefore be added before the start, and the loader must be owned by a shared_ptr.
 */
#include "assets/textures/TextureLoader.h"

#include "platform/amf/ByteArray.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/BitmapData.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"

namespace assets::textures {

using r51core::assets::AssetsLoaderManager;

void TextureLoader::addAssetToDownload(const r51core::assets::AssetDescriptorPtr& descriptor,
                                       bool mipMapped) {
    requests_.push_back({descriptor, mipMapped});
}

// The total is fixed here, so a request added later is neither downloaded nor waited for. The
// first check only fires for an empty batch, where 0 + 0 < 0 is false.
void TextureLoader::startDownloadingAssets() {
    total_ = requests_.size();
    checkComplete();
    // The callbacks hold the loader weakly, so a slow download does not keep it alive and an
    // answer after its end does nothing.
    std::weak_ptr<TextureLoader> weak = weak_from_this();
    // The loop walks a copy because a callback may run before requestFile returns, and a listener
    // it reaches may call dispose, which clears requests_.
    const auto batch = requests_;
    for (const auto& request : batch) {
        requestFile(
            request.descriptor,
            [weak, request] {
                if (auto self = weak.lock(); self && !self->disposed_) {
                    self->upload(request);
                }
            },
            [weak] {
                if (auto self = weak.lock(); self && !self->disposed_) {
                    self->countFailure("download failed");
                }
            });
    }
}

void TextureLoader::requestFile(const r51core::assets::AssetDescriptorPtr& descriptor,
                                std::function<void()> loaded, std::function<void()> failed) {
    AssetsLoaderManager::instance().getSingleAsset(
        descriptor, [loaded](platform::Event*) { loaded(); }, [failed](platform::Event*) { failed(); });
}

MasterTextureManager::TextureData
TextureLoader::contentOf(const r51core::assets::AssetDescriptorPtr& descriptor, bool asBytes) {
    auto& alm = AssetsLoaderManager::instance();
    MasterTextureManager::TextureData data;
    // An empty byte array leaves data without bytes, which upload then counts as a failure.
    if (asBytes) {
        if (auto bytes = alm.getContentbyType(descriptor, "Binary").asBytes(); bytes && bytes->length() > 0) {
            data = MasterTextureManager::TextureData::of(bytes->bytes());
        }
    } else {
        auto content = alm.getContentbyType(descriptor, "BitmapData");
        // The kind is tested before the cast, so content of another kind gives a null bitmap
        // instead of a wrong one.
        if (content.kind == r51core::assets::AssetContent::Kind::BitmapData) {
            data.bitmap = content.as<platform::BitmapData>();
        }
    }
    return data;
}

void TextureLoader::upload(const TextureLoadRequest& request) {
    const std::string& id = request.descriptor->assetID();
    const auto dot = id.rfind('.');
    // The last dot decides: "a.b.atf" gives ".atf". An id without a dot gives ".", which matches
    // no branch and ends as an unknown extension. The comparison is case-sensitive, so ".PNG" is
    // unknown too.
    const std::string extension = dot == std::string::npos ? "." : id.substr(dot);
    auto self = shared_from_this();
    if (extension == ".atf") {
        auto data = contentOf(request.descriptor, true);
        if (!data.bytes || data.bytes->empty()) {
            countFailure("Invalid asset data " + id);
            return;
        }
        // The size is tested first because indexing past the end of the vector is undefined; a
        // two-byte file stops there. A file without the three letters is still handed over, with
        // the flag false.
        const bool signature = data.bytes->size() >= 3 && (*data.bytes)[0] == 'A' &&
                               (*data.bytes)[1] == 'T' && (*data.bytes)[2] == 'F';
        if (!MasterTextureManager::instance().loadTexture(self, request.descriptor->uniqueID(), data,
                                                          signature)) {
            countFailure("refused by the texture registry: " + id);
        }
    } else if (extension == ".png" || extension == ".jpg" || extension == ".jxr") {
        auto data = contentOf(request.descriptor, false);
        if (!data.bitmap) {
            countFailure("Bitmap texture error: " + id);
            return;
        }
        // Only bitmaps carry the mipMapped wish on to the registry; the .atf branch does not pass
        // it.
        if (!MasterTextureManager::instance().loadTexture(self, request.descriptor->uniqueID(), data, false,
                                                          request.mipMapped)) {
            countFailure("refused by the texture registry: " + id);
        }
    } else {
        countFailure("Unknown texture extension " + extension);
    }
}

void TextureLoader::addTexture(const std::shared_ptr<platform::gpu::Texture>&, const std::string&) {
    if (disposed_) {
        return;
    }
    // The texture itself is not kept here; its arrival only counts towards completion.
    ++arrived_;
    checkComplete();
}

void TextureLoader::textureFailed(const std::string& key, const std::string& message) {
    if (!disposed_) {
        countFailure(message + " (" + key + ")");
    }
}

void TextureLoader::countFailure(const std::string& why) {
    platform::trace("[TextureLoader] " + why);
    // The count rises before the event, so an ERROR listener that reads failures() sees this one
    // included. The completion check comes last, so the final failure gives ERROR first and
    // COMPLETE after it.
    ++failed_;
    dispatchEventWith(ERROR);
    checkComplete();
}

void TextureLoader::checkComplete() {
    // With three requests, two arrivals and one failure give 2 + 1 = 3, which is no longer below
    // the total.
    if (completed_ || arrived_ + failed_ < total_) {
        return;
    }
    // Set before dispatching, so a listener that leads back here cannot cause a second COMPLETE.
    completed_ = true;
    dispatchEventWith(COMPLETE);
}

void TextureLoader::dispose() {
    // The flag goes up first, so answers that still come in are ignored. The references are then
    // released under the same unique ids that upload used, which needs the list intact until the
    // loop ends.
    disposed_ = true;
    for (const auto& r : requests_) {
        MasterTextureManager::instance().removeFromTextureReference(this, r.descriptor->uniqueID());
    }
    requests_.clear();
}

} // namespace assets::textures
