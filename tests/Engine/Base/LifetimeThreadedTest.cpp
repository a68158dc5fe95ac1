#include "Engine/Base/Asset.h"
#include "Engine/Base/Handle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A worker makes and drops assets, so that their slots pass from one to the next, while the main
// thread asks the handles of the older ones what they point to.
TEST(LifetimeThreaded, AHandleNeverFindsTheNextObjectOfItsSlot) {
    struct Made {
        Handle<Object> handle;
        const Object* object;
    };
    std::mutex mutex;
    std::vector<Made> made;
    std::atomic<bool> done = false;

    std::thread worker([&] {
        for (int i = 0; i < 20'000; ++i) {
            Ref<Asset> asset = MakeRef<Asset>();
            {
                const std::lock_guard lock(mutex);
                made.push_back({Handle<Object>(asset.Get()), asset.Get()});
                if (made.size() > 32) {
                    made.erase(made.begin());
                }
            }
            asset = nullptr;
        }
        done = true;
    });
    int asked = 0;
    while (!done) {
        std::vector<Made> seen;
        {
            const std::lock_guard lock(mutex);
            seen = made;
        }
        for (const Made& each : seen) {
            const Object* const found = each.handle.GetRoot();
            ASSERT_TRUE(found == nullptr || found == each.object);
            ++asked;
        }
    }
    worker.join();
    EXPECT_GT(asked, 0);
}

} // namespace
