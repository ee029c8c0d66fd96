#include "gui/framework/BitmapCache.h"

#include "platform/os/ModuleWide.h"

#include <map>
#include <mutex>

namespace sonadrift {

namespace {

// Editors are made and destroyed with their effects, which a host may do on any thread.
struct BitmapCache {
    std::mutex mutex;
    std::map<int, std::shared_ptr<CDIB>> bitmaps;
};

// The last editor, which empties it, may be destroyed by a host's exit handler.
os::ModuleWide<BitmapCache> cache;

} // namespace

std::shared_ptr<CDIB> getCachedBitmap(int resourceNumber) {
    if (resourceNumber == 0)
        return nullptr;
    const std::scoped_lock lock(cache->mutex);
    std::shared_ptr<CDIB>& bitmap = cache->bitmaps[resourceNumber];
    if (!bitmap)
        bitmap = std::make_shared<CDIB>(resourceNumber);
    return bitmap;
}

void releaseBitmapCache() {
    const std::scoped_lock lock(cache->mutex);
    cache->bitmaps.clear();
}

} // namespace sonadrift
