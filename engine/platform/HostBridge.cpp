/*
 * Keeps one process-wide bridge behind a mutex and hands it out as a plain reference or as a
 * shared owner. After setCurrent swaps it, whoever still holds a currentShared() result keeps the
 * old bridge alive.
 */
#include "engine/platform/HostBridge.h"

#include <mutex>

#include "engine/platform/RecordingHostBridge.h"

namespace engine {

namespace {

struct CurrentBridge {
    std::mutex mutex;
    std::shared_ptr<HostBridge> bridge = std::make_shared<RecordingHostBridge>();
};

CurrentBridge& currentBridge()
{
    // Built on the first call, so code that runs during static initialisation elsewhere already
    // finds a working bridge.
    static CurrentBridge current;
    return current;
}

} // namespace

HostBridge& HostBridge::current()
{
    return *currentShared();
}

std::shared_ptr<HostBridge> HostBridge::currentShared()
{
    CurrentBridge& current = currentBridge();
    std::lock_guard<std::mutex> lock(current.mutex);
    return current.bridge;
}

void HostBridge::setCurrent(std::shared_ptr<HostBridge> bridge)
{
    if (!bridge) {
        bridge = std::make_shared<RecordingHostBridge>();
    }
    std::shared_ptr<HostBridge> previous;
    {
        CurrentBridge& current = currentBridge();
        std::lock_guard<std::mutex> lock(current.mutex);
        previous = std::move(current.bridge);
        current.bridge = std::move(bridge);
    }
    // The old bridge goes outside the lock: its destructor may be slow or call back in.
}

} // namespace engine
