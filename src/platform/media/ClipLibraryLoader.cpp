/*
 * Runs a library load as a chain of main-loop steps around one shared Run: a posted step parses
 * the bytes and starts a decode per picture, and the last decode to arrive builds the library,
 * defines its classes and reports the root. `fail` and `finish` both end the run by releasing
 * run_. Each step locks its weak pointer first, which also guards the captured `this`, since the
 * Run goes when the loader does.
 */
#include "platform/media/ClipLibraryLoader.h"

#include "platform/core/MainLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/media/ClassDomain.h"
#include "platform/media/ClipLibrary.h"
#include "platform/media/ClipLibraryReader.h"
#include "platform/media/PictureLoader.h"

namespace platform::media {

// One load: the document and pictures collected so far. Held by the loader alone; the posted
// steps hold it weakly, so close() (or a new load) silences them.
struct ClipLibraryLoader::Run {
    std::string url;
    Callbacks callbacks;
    std::shared_ptr<ClassDomain> domain;
    ClipLibraryDocument document;
    std::vector<std::shared_ptr<BitmapData>> pictures;
    // Keeps whatever PictureLoader::decode() returned for as long as the run needs it.
    std::vector<std::shared_ptr<void>> decodes;
    std::size_t pending = 0;
    bool failed = false;
};

ClipLibraryLoader::~ClipLibraryLoader() = default;

void ClipLibraryLoader::close() {
    run_.reset();
}

void ClipLibraryLoader::load(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::string url,
                             Callbacks callbacks, std::shared_ptr<ClassDomain> domain) {
    close();
    // content() is null from here until a load succeeds, so a failed load leaves no old root
    // behind.
    content_.reset();
    auto run = std::make_shared<Run>();
    run->url = std::move(url);
    run->callbacks = std::move(callbacks);
    run->domain = domain ? std::move(domain) : std::make_shared<ClassDomain>(ClassDomain::application());
    run_ = run;
    std::weak_ptr<Run> weak = run;

    auto fail = [this, weak](const ClipLibraryError& error) {
        auto r = weak.lock();
        if (!r || r->failed) {
            return;
        }
        r->failed = true;
        r->decodes.clear();
        // Released before the callback, so that loading() is already false in onError and a load
        // started there is not dropped afterwards. The local `r` keeps the callbacks alive
        // meanwhile.
        run_.reset();
        if (r->callbacks.onError) {
            r->callbacks.onError(error);
        }
    };
    auto finish = [this, weak]() {
        auto r = weak.lock();
        if (!r) {
            return;
        }
        auto library = ClipLibrary::make(std::move(r->document), std::move(r->pictures), r->url);
        library->defineExports(*r->domain);
        auto root = library->makeRoot(r->domain);
        content_ = root;
        run_.reset();
        if (r->callbacks.onInit) {
            r->callbacks.onInit(root);
        }
        // The init listener may have closed or restarted the loader.
        if (content_ == root && r->callbacks.onComplete) {
            r->callbacks.onComplete(root);
        }
    };

    MainLoop::instance().post([weak, bytes = std::move(bytes), fail, finish]() {
        auto r = weak.lock();
        if (!r) {
            return;
        }
        try {
            r->document = bytes ? ClipLibraryReader::read(*bytes) : ClipLibraryReader::read(nullptr, 0);
        } catch (const ClipLibraryError& e) {
            fail(e);
            return;
        }
        r->pictures.resize(r->document.pictures.size());
        // Set in full before the first decode starts, so the count reaches zero only with the last
        // picture.
        r->pending = r->document.pictures.size();
        // Without pictures no decode callback would ever come, so the load is finished here.
        if (r->pending == 0) {
            finish();
            return;
        }
        for (std::size_t i = 0; i < r->document.pictures.size(); ++i) {
            auto& picture = r->document.pictures[i];
            auto png = std::make_shared<const std::vector<std::uint8_t>>(std::move(picture.png));
            // A moved-from vector has no specified content, so it is emptied explicitly. The
            // picture's size and offset stay for the check after decoding.
            picture.png.clear();
            r->decodes.push_back(PictureLoader::decode(
                png, [weak, i, fail, finish](std::shared_ptr<BitmapData> decoded, const std::string& why) {
                    auto r = weak.lock();
                    if (!r || r->failed) {
                        return;
                    }
                    const auto& expected = r->document.pictures[i];
                    // The reader's pixel limits were applied to the size in the PNG header, so a
                    // decoded picture of another size is refused as well.
                    if (!decoded || decoded->width() != expected.width ||
                        decoded->height() != expected.height) {
                        fail(ClipLibraryError(ClipLibraryError::Code::PictureUndecodable,
                                              "picture " + std::to_string(i) + " does not decode" +
                                                  (why.empty() ? std::string() : ": " + why),
                                              expected.offset));
                        return;
                    }
                    // Stored by index, not by arrival, because placements refer to pictures by
                    // their position in the document.
                    r->pictures[i] = std::move(decoded);
                    if (--r->pending == 0) {
                        finish();
                    }
                }));
        }
    });
}

} // namespace platform::media
