local Object, SceneObject = Engine.Object, Engine.SceneObject
local hero, sheet, words = "Assets/Hero/Hero.prefab", "Assets/Art/sheet.png", "Assets/Text/a.txt"

local helper = useResources {
    [hero] = '{"children": [{"name": "Hand"}]}',
    [sheet] = Test.Png(8, 8),
    [sheet .. ".json"] = '{"sprites": [{"name": "walk", "rect": [0, 0, 4, 8]}, {"name": "run"}]}',
    [words] = "hello:world\n",
    ["Assets/Levels/Town.scene"] = '{"objects": [{"name": "Gate"}]}',
}

-- The results of `start`'s callback.
local function await(start)
    local results
    start(function(...) results = { ... } end)
    waitUntil(function() return results end)
    return unpack(results)
end

case("a node owns what it loads, and calls back when it has given that back", function()
    local instance = helper:LoadGameObject(hero, Vector3(1, 2, 3), Quaternion.identity)
    near(instance.transform:Find("Hand").position, Vector3(1, 2, 3))
    local node = instance:GetComponent(ResourceNode)
    equal(helper:LoadGameObject(hero, node):GetComponent(ResourceNode), nil)
    equal(node:LoadSubSprite(sheet, "run").name, "run")
    equal(await(function(done) node:LoadObjectAsync(words, done) end).text, "hello:world\n")
    equal(ResourceCache.DumpCacheInfo(), "RefCount:1|| assets/art.bundle\n"
        .. "RefCount:2|| assets/hero.bundle\nRefCount:1|| assets/text.bundle\n")

    local cachedThen
    node:AddDestroyCall(function() cachedThen = ResourceCache.GetCacheCount() end)
    Object.DestroyImmediate(instance)
    equal(cachedThen, 0)
end)

case("scripts give back ownerless references by name, record or path", function()
    equal(helper:LoadTextAssetToDic(words).hello, "world")
    local _, bundle = await(function(done) helper:LoadObjectAsync(words, done) end)
    local record = ResourceCache.AddBundelRef(bundle)
    ResourceCache.RemoveBundelRef(record, -2)
    raises("invalid arguments to method: ResourceCache.RemoveBundelRef",
        ResourceCache.RemoveBundelRef, bundle.name, "2")
    ResourceCache.RemoveBundelRef(bundle.name, 3)
    ResourceCache.RemoveBundelRef(record)
    assert(Object.IsAlive(bundle))
    helper:RemoveRefWithResPath(words)
    assert(not Object.IsAlive(bundle))
end)

case("a bundle unloaded behind the cache's back is opened again", function()
    helper:LoadTexture(sheet)
    ResourceCache.GetBundle(helper:ResPathToABName(sheet)):Unload(true)
    equal(helper:LoadTexture(sheet).name, "sheet")
    ResourceCache.RemoveBundelRef(helper:ResPathToABName(sheet), 5)
    equal(Engine.AssetBundle.GetAllLoaded().Length, 0)
end)

case("listeners hear nothing while dynamic sort order is off", function()
    helper:RegistCreateGameObjectListener(error)
    Object.DestroyImmediate(helper:LoadGameObject(hero))
    helper:UnRegistCreateGameObjectListener(error)
end)

case("a named pool keeps to its limit and stays usable", function()
    local pools, made = ObjectPoolManager.GetInstance(), 0
    local pool = await(function(done) pools:CreatePoolAsync("heroes", hero, nil, done) end)
    local root = SceneObject.New("Root").transform
    pool:SetPoolRoot(root)
    pool.onCreateCall = function(item)
        made = made + 1
        item.userData = { number = made }
    end
    pool:SetCapacity(3, 2)
    equal(root.childCount, 3)
    local items = pool:NextAvailableObjects(4)
    equal(items[0].userData.number, 3)
    equal(items[3], nil)
    Test.ExpectWarning("No object available in pool. Consider setting fixedSize to false.: heroes")
    equal(pools:Get("heroes"), nil)

    pools:Release({ items[0], items[1] })
    near(pool:NextAvailableObject(Vector3.up)._tr.position, Vector3.up)
    pool:Destroy(false)
    equal(items[0].poolName, nil)
    pool:SetCapacity(0, 4)
    equal(pools:Get("heroes").userData.number, 4)

    pools:DestroyPool("heroes")
    Test.ExpectWarning("No pool available with name: heroes")
    pools:Release(items[2])
    waitFrames()
    assert(not Object.IsAlive(root))
    assert(pools:CreatePool("again", hero, nil):NextAvailableObject())
    assert(not pcall(pools.Release, pools, nil))
end)

case("an object that a release callback destroys is not parked", function()
    local pool = GameObjectPool.New("p", helper:LoadPrefab(hero), nil)
    local item = pool:NextAvailableObject()
    pool.onReleaseCall = function() Object.DestroyImmediate(item._go) end
    pool:AddObjectToPool(item)
    assert(pool:NextAvailableObject())
end)

case("the engine's own bundles and scenes need no loader", function()
    local request = Engine.AssetBundle.LoadFromFileAsync(PathUtils.assetBundleRoot .. "assets/levels.bundle")
    WaitFor(request)
    equal(request.assetBundle:GetAllAssetNames()[0], "Assets/Levels/Town.scene")
    WaitFor(Engine.Scene.LoadAsync("Town", Engine.LoadSceneMode.Additive))
    equal(Engine.Scene.Find("Town"):GetRoots()[0].name, "Gate")
    request.assetBundle:Unload(false)
    equal(Engine.BuiltinResources.Load("Meshes/Cube").name, "Cube")
end)

case("a progress callback that fails does not leave the scene loader busy", function()
    Test.ExpectError("progress failed", -1)
    local finished = false
    SceneLoader.LoadSceneAsync("Town", nil, function(progress)
        finished = progress == 1
        error("progress failed")
    end)
    waitUntil(function() return finished end)
    SceneLoader.LoadSceneAsync("Town")
end)
