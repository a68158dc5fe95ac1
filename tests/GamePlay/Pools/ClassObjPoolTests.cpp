/*
 * Checks that an object released to ClassObjPool is not the one in use after the next Get.
 */
#include "GamePlay/Pools/ClassObjPool.h"

#include <gtest/gtest.h>

namespace {

struct Revealer : PooledClassObject {
    void OnInit() override { active = true; }
    void OnRelease() override { active = false; }

    bool active = false;
};

TEST(ClassObjPool, NeverHandsOutAReleasedObject) {
    const Ref<Revealer> first = ClassObjPool<Revealer>::Get();
    first->Release();
    const Ref<Revealer> second = ClassObjPool<Revealer>::Get();
    // The first reference is still held and inactive while the second is active, so the two cannot
    // be the same object.
    EXPECT_TRUE(second->active && !first->active);
    EXPECT_EQ(second->GetUsingSeq(), 2u);
}

} // namespace
