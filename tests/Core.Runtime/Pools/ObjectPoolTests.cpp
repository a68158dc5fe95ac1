#include "Core.Runtime/FakeGameClient.h"
#include "Core.Runtime/Pools/GameObjectPools.h"
#include "Core.Runtime/Pools/ListPool.h"
#include "Support/Frames.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectPool, TrimsOnlyAfterIdlingSinceARelease) {
    Testing::FakeGameClient::Install();
    int trimmed = 0;
    Core::ObjectPool<std::unique_ptr<int>> pool({.create = [] { return std::make_unique<int>(); },
                                                 .onTrim = [&](const auto&) { ++trimmed; }});
    std::vector<std::unique_ptr<int>> held(15);
    std::ranges::generate(held, [&] { return pool.Get(); });
    for (auto& element : held) {
        pool.Release(std::move(element));
    }
    pool.Release(nullptr);

    auto busy = pool.Get();
    Testing::RunSeconds(2);
    pool.GC(1);
    pool.Release(std::move(busy));
    pool.GC(1);
    EXPECT_EQ(pool.GetCountInactive(), 15);

    Testing::RunSeconds(2);
    pool.GC(1);
    EXPECT_EQ(trimmed, 5);
    EXPECT_EQ(pool.GetCountAll(), 10);
}

TEST(ListPool, AListComesBackEmptyWithItsMemory) {
    Core::ListPool<int>::Get()->assign(100, 1);
    const auto reused = Core::ListPool<int>::Get();
    EXPECT_TRUE(reused->empty());
    EXPECT_GE(reused->capacity(), 100u);
    EXPECT_NE(Core::ListPool<int>::Get(), reused);
}

TEST(GameObjectPools, ParksFarAwayUnderTheRootAndReuses) {
    const auto root = SceneObject::Create("Root");
    const auto tree = SceneObject::Create("Tree");
    root->GetTransform().SetPosition({5, 0, 0});
    Core::GameObjectPools pools(root);

    const auto instance = pools.Get(tree);
    pools.Release(tree, instance);
    EXPECT_TRUE(pools.Contain(tree, instance) && instance->IsActiveInHierarchy());
    EXPECT_EQ(instance->GetParent(), root.Get());

    EXPECT_EQ(pools.Get(tree), instance);
    EXPECT_EQ(instance->GetParent(), nullptr);
    EXPECT_EQ(instance->GetTransform().GetPosition(), Vector3::One() * 10000);
}

TEST(GameObjectPools, NeverHandsOutADestroyedInstanceNorDestroysOneInUse) {
    const auto tree = SceneObject::Create("Tree");
    Core::GameObjectPools pools(SceneObject::Create("Root"));
    const auto lost = pools.Get(tree);
    pools.Release(tree, lost);
    Object::DestroyImmediate(lost);

    const auto inUse = pools.Get(tree);
    const auto parked = pools.Get(tree);
    pools.Release(tree, parked);
    pools.Dispose();
    Testing::RunFrames();
    EXPECT_TRUE(inUse);
    EXPECT_FALSE(parked);
}

} // namespace
