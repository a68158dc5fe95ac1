---@meta
-- Written by the build target `script-reference`.

---@class AndroidBehaviour: Lang.Object
---@field instance AndroidBehaviour # static # read-only
---@field CallStatic fun(self: AndroidBehaviour, a2: string, a3: string, ...: any)
---@field New fun(): AndroidBehaviour
AndroidBehaviour = {}

---@class AnimationClipEvent
AnimationClipEvent = {}

---@alias AnimationClipEvent.EventCallBack userdata|fun()
---@type fun(body: function?, self?: table): AnimationClipEvent.EventCallBack
AnimationClipEvent.EventCallBack = nil

---@class ChatSDKModule
---@field Awake fun(): integer
---@field Release fun(): integer
---@field CallSDK fun(a1: integer, a2: string)
ChatSDKModule = {}

---@class CustomCurveCfg: Engine.Component
---@field count integer # read-only
---@field GetCurve fun(self: CustomCurveCfg, a2: integer): Engine.AnimationCurve
CustomCurveCfg = {}

---@class DataReportUtils
---@field Report fun(a1: string?, a2?: string?, a3?: string?)
---@field SetUserId fun(a1: string)
---@field SetUserProperty fun(a1: string, a2: string)
---@field TrackRichEvent fun(a1: string, a2?: Lang.Array_string_|table)
---@field LogAppEvent fun(a1: string, a2?: Lang.Array_string_|table, a3?: string?)
DataReportUtils = {}

---@class Debugger
---@field Log fun(a1: string)
---@field LogWarning fun(a1: string)
---@field LogError fun(a1: string)
Debugger = {}

---@class Device: Lang.Object
---@field AddLocalNotification fun(a1: integer, a2: string, a3: string, a4: integer, a5?: boolean)
---@field SwitchLocalNotification fun(a1: integer, a2: boolean)
---@field CopyToPastBoard fun(a1: string)
---@field GetSDCardSelfPath fun(): string
---@field GetPushToken fun(): string
---@field OnRecvPushToken fun(a1: string)
---@field OnRequireFCMPermission fun(a1: boolean, a2: string)
---@field OnCheckFCMDependResult fun(a1: boolean)
---@field GetDeviceModel fun(): string
---@field GetDevicePlatform fun(): string
---@field GetAndroidID fun(): string
---@field GetGAID fun(): string
---@field GetIMEI fun(): string
---@field GetNetworkOperatorName fun(): string
---@field GetNetworkStatus fun(): string
---@field GetUDID fun(): string
---@field GetMacAddress fun(): string
---@field GetIDFA fun(): string
---@field GetOpenUDID fun(): string
---@field Is64bit fun(): boolean
---@field CheckFCMDependAsync fun(a1: Lang.Action_bool)
---@field RequireFCMPermissionAsync fun(a1: Lang.Action_bool_string)
---@field OpenWebView fun(a1: string)
---@field GetModel fun(): string
---@field GetPlatform fun(): string
---@field GetIPAddress fun(): Engine.Routine
---@field GetIP fun(): string
---@field BindGoogleAccount fun(a1: string, a2: Lang.Action_string, a3: Lang.Action_string)
---@field BindFBAccount fun(a1: Lang.Action_string, a2: Lang.Action_string)
---@field New fun(): Device
Device = {}

---@class DisType: Lang.Enum
---@field Initiative DisType
---@field ConnTimeout DisType
---@field ConnException DisType
---@field Exception DisType
---@field RecvError DisType
---@field IntToEnum fun(number: integer): DisType
DisType = {}

---@class DragButtonEx
DragButtonEx = {}

---@alias DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData userdata|fun(a: userdata): boolean
---@type fun(body: function?, self?: table): DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData
DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData = nil

---@class EmojiText
EmojiText = {}

---@alias EmojiText.VoidOnHrefClick userdata|fun(a: string)
---@type fun(body: function?, self?: table): EmojiText.VoidOnHrefClick
EmojiText.VoidOnHrefClick = nil

---@class Engine
Engine = {}

---@class Engine.AnimationCurve: Lang.Object
---@field keys Lang.Array_Engine_Keyframe_ # read-only
---@field New fun(...: Engine.Keyframe): Engine.AnimationCurve
---@field Linear fun(a1: number, a2: number, a3: number, a4: number): Engine.AnimationCurve
---@field EaseInOut fun(a1: number, a2: number, a3: number, a4: number): Engine.AnimationCurve
---@field Evaluate fun(self: Engine.AnimationCurve, a2: number): number
---@field AddKey fun(self: Engine.AnimationCurve, a2: Engine.Keyframe): integer
Engine.AnimationCurve = {}

---@class Engine.Application
---@field isFocused boolean # static # read-only
---@field targetFrameRate integer # static
---@field platform Engine.PlatformKind # static # read-only
---@field isEditor boolean # static # read-only
---@field isMobilePlatform boolean # static # read-only
---@field identifier string # static # read-only
---@field systemLanguage string # static # read-only
---@field internetReachability Engine.NetworkReachability # static # read-only
---@field persistentDataPath string # static # read-only
---@field streamingAssetsPath string # static # read-only
---@field dataPath string # static # read-only
---@field deviceName string # static # read-only
---@field deviceModel string # static # read-only
---@field operatingSystem string # static # read-only
---@field Quit fun(a1?: integer)
Engine.Application = {}

---@alias Engine.Application.AdvertisingIdentifierCallback userdata|fun(a: string, b: boolean, c: string)
---@type fun(body: function?, self?: table): Engine.Application.AdvertisingIdentifierCallback
Engine.Application.AdvertisingIdentifierCallback = nil

---@alias Engine.Application.LogCallback userdata|fun(a: string, b: string, c: Engine.LogType)
---@type fun(body: function?, self?: table): Engine.Application.LogCallback
Engine.Application.LogCallback = nil

---@alias Engine.Application.LowMemoryCallback userdata|fun()
---@type fun(body: function?, self?: table): Engine.Application.LowMemoryCallback
Engine.Application.LowMemoryCallback = nil

---@class Engine.AssetBundle: Engine.Object
---@field LoadFromFile fun(a1: string): Engine.AssetBundle
---@field LoadFromFileAsync fun(a1: string): Engine.AssetBundleCreateRequest
---@field GetAllLoaded fun(): Lang.Array_Engine_AssetBundle_
---@field GetAllAssetNames fun(self: Engine.AssetBundle): Lang.Array_string_
---@field LoadAsset fun(self: Engine.AssetBundle, a2: string, a3: table): Engine.Object
---@field LoadAsset fun(self: Engine.AssetBundle, a2: string): Engine.Object
---@field LoadAssetAsync fun(self: Engine.AssetBundle, a2: string, a3: table): Engine.AssetBundleRequest
---@field LoadAllAssets fun(self: Engine.AssetBundle, a2: table): Lang.Array_Engine_Object_
---@field Unload fun(self: Engine.AssetBundle, a2: boolean)
Engine.AssetBundle = {}

---@class Engine.AssetBundleCreateRequest: Engine.AsyncOperation
---@field assetBundle Engine.AssetBundle # read-only
Engine.AssetBundleCreateRequest = {}

---@class Engine.AssetBundleManifest: Engine.Object
---@field GetAllAssetBundles fun(self: Engine.AssetBundleManifest): Lang.Array_string_
---@field GetAllDependencies fun(self: Engine.AssetBundleManifest, a2: string): Lang.Array_string_
Engine.AssetBundleManifest = {}

---@class Engine.AssetBundleRequest: Engine.AsyncOperation
---@field asset Engine.Object # read-only
Engine.AssetBundleRequest = {}

---@class Engine.AsyncOperation: Lang.Object
---@field isDone boolean # read-only
---@field progress number # read-only
---@field OnCompleted fun(self: Engine.AsyncOperation, a2: Lang.Action_Engine_AsyncOperation)
Engine.AsyncOperation = {}

---@class Engine.AudioClip
Engine.AudioClip = {}

---@alias Engine.AudioClip.PCMReaderCallback userdata|fun(a: Lang.Array_number_)
---@type fun(body: function?, self?: table): Engine.AudioClip.PCMReaderCallback
Engine.AudioClip.PCMReaderCallback = nil

---@alias Engine.AudioClip.PCMSetPositionCallback userdata|fun(a: integer)
---@type fun(body: function?, self?: table): Engine.AudioClip.PCMSetPositionCallback
Engine.AudioClip.PCMSetPositionCallback = nil

---@class Engine.Bounds: Lang.Object
---@field center Vector3
---@field size Vector3
---@field extents Vector3 # read-only
---@field min Vector3 # read-only
---@field max Vector3 # read-only
---@field New fun(a1: Vector3, a2: Vector3): Engine.Bounds
---@field Encapsulate fun(self: Engine.Bounds, a2: Vector3)
---@field Encapsulate fun(self: Engine.Bounds, a2: Engine.Bounds)
---@field Contains fun(self: Engine.Bounds, a2: Vector3): boolean
---@field Intersects fun(self: Engine.Bounds, a2: Engine.Bounds): boolean
---@field ClosestPoint fun(self: Engine.Bounds, a2: Vector3): Vector3
---@field Raycast fun(self: Engine.Bounds, a2: Engine.Ray): number?
Engine.Bounds = {}

---@class Engine.BuiltinResources
---@field Load fun(a1: string): Engine.Object
---@field Load fun(a1: string, a2: table): Engine.Object
Engine.BuiltinResources = {}

---@class Engine.Camera
Engine.Camera = {}

---@alias Engine.Camera.CameraCallback userdata|fun(a: userdata)
---@type fun(body: function?, self?: table): Engine.Camera.CameraCallback
Engine.Camera.CameraCallback = nil

---@class Engine.Canvas
Engine.Canvas = {}

---@alias Engine.Canvas.WillRenderCanvases userdata|fun()
---@type fun(body: function?, self?: table): Engine.Canvas.WillRenderCanvases
Engine.Canvas.WillRenderCanvases = nil

---@class Engine.Color32: Lang.Object
---@field r integer
---@field g integer
---@field b integer
---@field a integer
---@field New fun(a1: integer, a2: integer, a3: integer, a4?: integer): Engine.Color32
---@field From fun(a1: Color): Engine.Color32
---@field ToColor fun(self: Engine.Color32): Color
Engine.Color32 = {}

---@class Engine.Component: Engine.Object
---@field gameObject Engine.SceneObject # read-only
---@field transform Engine.Transform # read-only
---@field enabled boolean
---@field isActiveAndEnabled boolean # read-only
---@field GetComponent fun(self: Engine.Component, a2: table): Engine.Component
---@field GetComponents fun(self: Engine.Component, a2: table): Lang.Array_Engine_Component_
---@field GetComponentInChildren fun(self: Engine.Component, a2: table, a3?: boolean): Engine.Component
---@field GetComponentsInChildren fun(self: Engine.Component, a2: table, a3?: boolean): Lang.Array_Engine_Component_
---@field GetComponentInParent fun(self: Engine.Component, a2: table, a3?: boolean): Engine.Component
---@field SendMessage fun(self: Engine.Component, a2: string, a3?: any): boolean
---@field StartRoutine fun(self: Engine.Component, a2: Engine.Routine): Engine.Routine
---@field StopAllRoutines fun(self: Engine.Component)
---@field Invoke fun(self: Engine.Component, a2: Lang.Action, a3: number): Engine.Routine
---@field CancelInvokes fun(self: Engine.Component)
Engine.Component = {}

---@class Engine.Events
Engine.Events = {}

---@alias Engine.Events.Listener userdata|fun()
---@type fun(body: function?, self?: table): Engine.Events.Listener
Engine.Events.Listener = nil

---@alias Engine.Events.Listener_Engine_EventSystem_BaseEventData userdata|fun(a: userdata)
---@type fun(body: function?, self?: table): Engine.Events.Listener_Engine_EventSystem_BaseEventData
Engine.Events.Listener_Engine_EventSystem_BaseEventData = nil

---@alias Engine.Events.Listener_Vector2 userdata|fun(a: Vector2)
---@type fun(body: function?, self?: table): Engine.Events.Listener_Vector2
Engine.Events.Listener_Vector2 = nil

---@alias Engine.Events.Listener_bool userdata|fun(a: boolean)
---@type fun(body: function?, self?: table): Engine.Events.Listener_bool
Engine.Events.Listener_bool = nil

---@alias Engine.Events.Listener_float userdata|fun(a: number)
---@type fun(body: function?, self?: table): Engine.Events.Listener_float
Engine.Events.Listener_float = nil

---@alias Engine.Events.Listener_int userdata|fun(a: integer)
---@type fun(body: function?, self?: table): Engine.Events.Listener_int
Engine.Events.Listener_int = nil

---@alias Engine.Events.Listener_string userdata|fun(a: string)
---@type fun(body: function?, self?: table): Engine.Events.Listener_string
Engine.Events.Listener_string = nil

---@class Engine.Keyframe: Lang.Object
---@field time number
---@field value number
---@field inTangent number
---@field outTangent number
---@field New fun(a1: number, a2: number, a3?: number, a4?: number): Engine.Keyframe
Engine.Keyframe = {}

---@class Engine.LoadSceneMode: Lang.Enum
---@field Single Engine.LoadSceneMode
---@field Additive Engine.LoadSceneMode
---@field IntToEnum fun(number: integer): Engine.LoadSceneMode
Engine.LoadSceneMode = {}

---@class Engine.LogType: Lang.Enum
---@field Message Engine.LogType
---@field Warning Engine.LogType
---@field Error Engine.LogType
---@field IntToEnum fun(number: integer): Engine.LogType
Engine.LogType = {}

---@class Engine.Matrix4x4: Lang.Object
---@field identity Engine.Matrix4x4 # static # read-only
---@field inverse Engine.Matrix4x4 # read-only
---@field transpose Engine.Matrix4x4 # read-only
---@field determinant number # read-only
---@field New fun(...: any): Engine.Matrix4x4
---@field TRS fun(a1: Vector3, a2: Quaternion, a3: Vector3): Engine.Matrix4x4
---@field Perspective fun(a1: number, a2: number, a3: number, a4: number): Engine.Matrix4x4
---@field Ortho fun(a1: number, a2: number, a3: number, a4: number, a5: number, a6: number): Engine.Matrix4x4
---@field MultiplyPoint fun(self: Engine.Matrix4x4, a2: Vector3): Vector3
---@field MultiplyVector fun(self: Engine.Matrix4x4, a2: Vector3): Vector3
---@field Get fun(self: Engine.Matrix4x4, a2: integer, a3: integer): number
---@field Set fun(self: Engine.Matrix4x4, a2: integer, a3: integer, a4: number)
---@field __mul fun(self: Engine.Matrix4x4, a2: Engine.Matrix4x4): Engine.Matrix4x4
Engine.Matrix4x4 = {}

---@class Engine.NetworkReachability: Lang.Enum
---@field NotReachable Engine.NetworkReachability
---@field ViaCarrierDataNetwork Engine.NetworkReachability
---@field ViaLocalAreaNetwork Engine.NetworkReachability
---@field IntToEnum fun(number: integer): Engine.NetworkReachability
Engine.NetworkReachability = {}

---@class Engine.Object: Lang.Object
---@field name string
---@field Instantiate fun(self: Engine.Object, a2?: Engine.Transform, a3?: boolean): any
---@field Instantiate fun(self: Engine.Object, a2: Vector3, a3: Quaternion, a4?: Engine.Transform): any
---@field Destroy fun(self: Engine.Object)
---@field DestroyImmediate fun(self: Engine.Object)
---@field IsAlive fun(self: Engine.Object): boolean
---@field GetInstanceID fun(self: Engine.Object): integer
Engine.Object = {}

---@class Engine.Plane: Lang.Object
---@field normal Vector3 # read-only
---@field distance number
---@field New fun(a1: Vector3, a2: number): Engine.Plane
---@field New fun(a1: Vector3, a2: Vector3): Engine.Plane
---@field GetDistanceToPoint fun(self: Engine.Plane, a2: Vector3): number
---@field Raycast fun(self: Engine.Plane, a2: Engine.Ray): number?
Engine.Plane = {}

---@class Engine.PlatformKind: Lang.Enum
---@field Desktop Engine.PlatformKind
---@field Android Engine.PlatformKind
---@field Ios Engine.PlatformKind
---@field Editor Engine.PlatformKind
---@field IntToEnum fun(number: integer): Engine.PlatformKind
Engine.PlatformKind = {}

---@class Engine.Random
---@field value number # static # read-only
---@field insideUnitCircle Vector2 # static # read-only
---@field insideUnitSphere Vector3 # static # read-only
---@field onUnitSphere Vector3 # static # read-only
---@field Seed fun(a1: integer)
---@field Range fun(a1: number, a2: number): number
---@field RangeInt fun(a1: integer, a2: integer): integer
Engine.Random = {}

---@class Engine.Ray: Lang.Object
---@field origin Vector3
---@field direction Vector3 # read-only
---@field New fun(a1: Vector3, a2: Vector3): Engine.Ray
---@field GetPoint fun(self: Engine.Ray, a2: number): Vector3
Engine.Ray = {}

---@class Engine.Rect: Lang.Object
---@field x number
---@field y number
---@field width number
---@field height number
---@field xMax number # read-only
---@field yMax number # read-only
---@field min Vector2 # read-only
---@field max Vector2 # read-only
---@field size Vector2 # read-only
---@field center Vector2 # read-only
---@field New fun(a1?: number, a2?: number, a3?: number, a4?: number): Engine.Rect
---@field FromMinMax fun(a1: Vector2, a2: Vector2): Engine.Rect
---@field Contains fun(self: Engine.Rect, a2: Vector2): boolean
---@field Overlaps fun(self: Engine.Rect, a2: Engine.Rect): boolean
Engine.Rect = {}

---@class Engine.RectOffset: Lang.Object
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
---@field horizontal number # read-only
---@field vertical number # read-only
---@field New fun(a1?: integer, a2?: integer, a3?: integer, a4?: integer): Engine.RectOffset
Engine.RectOffset = {}

---@class Engine.RectTransform
Engine.RectTransform = {}

---@alias Engine.RectTransform.ReapplyDrivenProperties userdata|fun(a: userdata)
---@type fun(body: function?, self?: table): Engine.RectTransform.ReapplyDrivenProperties
Engine.RectTransform.ReapplyDrivenProperties = nil

---@class Engine.Routine: Lang.Object
---@field isDone boolean # read-only
---@field Stop fun(self: Engine.Routine)
Engine.Routine = {}

---@class Engine.Scene: Lang.Object
---@field active Engine.Scene # static # read-only
---@field loaded Lang.Array_Engine_Scene_ # static # read-only
---@field name string # read-only
---@field isLoaded boolean # read-only
---@field MakeActive fun(self: Engine.Scene)
---@field Unload fun(self: Engine.Scene)
---@field GetRoots fun(self: Engine.Scene): Lang.Array_Engine_SceneObject_
---@field Load fun(a1: string, a2?: Engine.LoadSceneMode): Engine.Scene
---@field LoadAsync fun(a1: string, a2?: Engine.LoadSceneMode): Engine.AsyncOperation
---@field UnloadAsync fun(a1: string): Engine.AsyncOperation
---@field Find fun(a1: string): Engine.Scene
Engine.Scene = {}

---@class Engine.SceneObject: Engine.Object
---@field gameObject Engine.SceneObject # read-only
---@field transform Engine.Transform # read-only
---@field activeSelf boolean # read-only
---@field activeInHierarchy boolean # read-only
---@field layer integer
---@field tag string
---@field scene Engine.Scene # read-only
---@field GetComponent fun(self: Engine.SceneObject, a2: table): Engine.Component
---@field GetComponents fun(self: Engine.SceneObject, a2: table): Lang.Array_Engine_Component_
---@field GetComponentInChildren fun(self: Engine.SceneObject, a2: table, a3?: boolean): Engine.Component
---@field GetComponentsInChildren fun(self: Engine.SceneObject, a2: table, a3?: boolean): Lang.Array_Engine_Component_
---@field GetComponentInParent fun(self: Engine.SceneObject, a2: table, a3?: boolean): Engine.Component
---@field SendMessage fun(self: Engine.SceneObject, a2: string, a3?: any): boolean
---@field New fun(a1?: string, a2?: Engine.Transform): Engine.SceneObject
---@field Find fun(a1: string): Engine.SceneObject
---@field FindWithTag fun(a1: string): Engine.SceneObject
---@field AddComponent fun(self: Engine.SceneObject, a2: table): Engine.Component
---@field SetActive fun(self: Engine.SceneObject, a2: boolean)
---@field KeepAcrossScenes fun(self: Engine.SceneObject)
Engine.SceneObject = {}

---@class Engine.StoredSettings
---@field GetString fun(a1: string, a2?: string): string
---@field GetInt fun(a1: string, a2?: integer): integer
---@field HasKey fun(a1: string): boolean
---@field SetString fun(a1: string, a2: string)
---@field SetInt fun(a1: string, a2: integer)
---@field DeleteKey fun(a1: string)
---@field DeleteAll fun()
---@field Save fun()
Engine.StoredSettings = {}

---@class Engine.TextAsset: Engine.Object
---@field text string # read-only
Engine.TextAsset = {}

---@class Engine.Time
---@field deltaTime number # static # read-only
---@field unscaledDeltaTime number # static # read-only
---@field time number # static # read-only
---@field unscaledTime number # static # read-only
---@field realtimeSinceStartup number # static # read-only
---@field frameCount integer # static # read-only
---@field timeScale number # static
---@field fixedDeltaTime number # static
Engine.Time = {}

---@class Engine.Transform: Engine.Component
---@field localPosition Vector3
---@field localRotation Quaternion
---@field localEulerAngles Vector3
---@field localScale Vector3
---@field position Vector3
---@field rotation Quaternion
---@field eulerAngles Vector3
---@field lossyScale Vector3 # read-only
---@field right Vector3
---@field up Vector3
---@field forward Vector3
---@field localToWorldMatrix Engine.Matrix4x4 # read-only
---@field worldToLocalMatrix Engine.Matrix4x4 # read-only
---@field parent Engine.Transform
---@field root Engine.Transform # read-only
---@field childCount integer # read-only
---@field SetParent fun(self: Engine.Transform, a2: Engine.Transform, a3?: boolean)
---@field GetChild fun(self: Engine.Transform, a2: integer): Engine.Transform
---@field Find fun(self: Engine.Transform, a2: string): Engine.Transform
---@field IsChildOf fun(self: Engine.Transform, a2: Engine.Transform): boolean
---@field GetSiblingIndex fun(self: Engine.Transform): integer
---@field SetSiblingIndex fun(self: Engine.Transform, a2: integer)
---@field SetAsFirstSibling fun(self: Engine.Transform)
---@field SetAsLastSibling fun(self: Engine.Transform)
---@field LookAt fun(self: Engine.Transform, a2: Vector3, a3?: Vector3)
---@field Translate fun(self: Engine.Transform, a2: Vector3)
---@field Rotate fun(self: Engine.Transform, a2: Vector3)
---@field TransformPoint fun(self: Engine.Transform, a2: Vector3): Vector3
---@field InverseTransformPoint fun(self: Engine.Transform, a2: Vector3): Vector3
---@field TransformDirection fun(self: Engine.Transform, a2: Vector3): Vector3
---@field InverseTransformDirection fun(self: Engine.Transform, a2: Vector3): Vector3
Engine.Transform = {}

---@class Engine.UI
Engine.UI = {}

---@class Engine.UI.InputField
Engine.UI.InputField = {}

---@alias Engine.UI.InputField.OnValidateInput userdata|fun(a: string, b: integer, c: integer): integer
---@type fun(body: function?, self?: table): Engine.UI.InputField.OnValidateInput
Engine.UI.InputField.OnValidateInput = nil

---@class Engine.Web
Engine.Web = {}

---@class Engine.Web.WebRequest: Engine.AsyncOperation
---@field url string # read-only
---@field responseCode integer # read-only
---@field text string # read-only
---@field error string? # read-only
---@field Get fun(a1: string): Engine.Web.WebRequest
---@field Head fun(a1: string): Engine.Web.WebRequest
---@field Post fun(a1: string, a2: string, a3?: string): Engine.Web.WebRequest
---@field Escape fun(a1: string): string
---@field SetRequestHeader fun(self: Engine.Web.WebRequest, a2: string, a3: string)
---@field SetTimeout fun(self: Engine.Web.WebRequest, a2: number)
---@field Send fun(self: Engine.Web.WebRequest): Engine.Web.WebRequest
---@field Abort fun(self: Engine.Web.WebRequest)
---@field GetResponseHeader fun(self: Engine.Web.WebRequest, a2: string): string?
Engine.Web.WebRequest = {}

---@class FacebookHelper
---@field GetFacebookResultCancelled fun(a1: Social.Result): boolean
---@field GetFacebookResultError fun(a1: Social.Result): string?
---@field GetFacebookResultRawResult fun(a1: Social.Result): string?
FacebookHelper = {}

---@class GameCenterHelper: Lang.Object
---@field SignIn fun(a1: Lang.Action_GameCenterSignature)
---@field New fun(): GameCenterHelper
GameCenterHelper = {}

---@class GameCenterSignature: Lang.Object
---@field id string
---@field playerName string
---@field publicKeyUrl string
---@field signature string
---@field salt string
---@field timestamp string
---@field error string?
---@field New fun(...: any): GameCenterSignature
GameCenterSignature = {}

---@class GameObjectPool: Lang.Object
---@field onCreateCall Lang.Action_PoolGameObject
---@field onReleaseCall Lang.Action_PoolGameObject
---@field onDestroyCall Lang.Action_PoolGameObject
---@field autoSetParent boolean
---@field SetCapacity fun(self: GameObjectPool, a2: integer, a3: integer)
---@field AddObjectToPool fun(self: GameObjectPool, a2: PoolGameObject)
---@field NextAvailableObject fun(self: GameObjectPool): PoolGameObject
---@field NextAvailableObject fun(self: GameObjectPool, a2: Vector3): PoolGameObject
---@field NextAvailableObjects fun(self: GameObjectPool, a2: integer): Lang.Array_PoolGameObject_
---@field Destroy fun(self: GameObjectPool, a2?: boolean)
---@field SetPoolRoot fun(self: GameObjectPool, a2: Engine.Transform)
---@field New fun(a1: string, a2: Engine.SceneObject, a3: Engine.Transform): GameObjectPool
GameObjectPool = {}

---@class HexMazeCreator
HexMazeCreator = {}

---@alias HexMazeCreator.CreateCall userdata|fun(a: integer, b: Engine.SceneObject)
---@type fun(body: function?, self?: table): HexMazeCreator.CreateCall
HexMazeCreator.CreateCall = nil

---@class HttpRequest
---@field queryString string # static
---@field Post fun(a1: string, a2: string, a3?: Lang.Action_string)
---@field PostAsync fun(a1: string, a2: string, a3?: Lang.Action_string)
---@field GetTextureMD5 fun(a1: Engine.Texture): string
---@field HttpUploadFile fun(a1: string, a2: string, a3: string, a4: string, a5: string, a6: string, a7: string, a8: string, a9: Lang.Action_string, a10: Engine.Texture)
---@field HttpUploadFileToAws fun(a1: string, a2: string, a3: string, a4: string, a5: string, a6: string, a7: string, a8: Lang.Action_string, a9: string, a10: Engine.Texture)
HttpRequest = {}

---@class IllegalWords
---@field Load fun(a1: string): boolean
---@field Replace fun(a1: string, a2?: integer): string
IllegalWords = {}

---@class InfinityGridLayoutGroup
InfinityGridLayoutGroup = {}

---@alias InfinityGridLayoutGroup.UpdateChildrenCallbackDelegate userdata|fun(a: integer, b: Engine.Transform)
---@type fun(body: function?, self?: table): InfinityGridLayoutGroup.UpdateChildrenCallbackDelegate
InfinityGridLayoutGroup.UpdateChildrenCallbackDelegate = nil

---@alias InfinityGridLayoutGroup.UpdateOverCallbackDelegate userdata|fun(a: Engine.Transform)
---@type fun(body: function?, self?: table): InfinityGridLayoutGroup.UpdateOverCallbackDelegate
InfinityGridLayoutGroup.UpdateOverCallbackDelegate = nil

---@class Lang
Lang = {}

---@alias Lang.Action userdata|fun()
---@type fun(body: function?, self?: table): Lang.Action
Lang.Action = nil

---@alias Lang.Action_Engine_AssetBundle userdata|fun(a: Engine.AssetBundle)
---@type fun(body: function?, self?: table): Lang.Action_Engine_AssetBundle
Lang.Action_Engine_AssetBundle = nil

---@alias Lang.Action_Engine_AsyncOperation userdata|fun(a: Engine.AsyncOperation)
---@type fun(body: function?, self?: table): Lang.Action_Engine_AsyncOperation
Lang.Action_Engine_AsyncOperation = nil

---@alias Lang.Action_Engine_AudioClip userdata|fun(a: userdata)
---@type fun(body: function?, self?: table): Lang.Action_Engine_AudioClip
Lang.Action_Engine_AudioClip = nil

---@alias Lang.Action_Engine_EventSystem_PointerEventData userdata|fun(a: userdata)
---@type fun(body: function?, self?: table): Lang.Action_Engine_EventSystem_PointerEventData
Lang.Action_Engine_EventSystem_PointerEventData = nil

---@alias Lang.Action_Engine_Object userdata|fun(a: Engine.Object)
---@type fun(body: function?, self?: table): Lang.Action_Engine_Object
Lang.Action_Engine_Object = nil

---@alias Lang.Action_Engine_Object_Engine_AssetBundle userdata|fun(a: Engine.Object, b: Engine.AssetBundle)
---@type fun(body: function?, self?: table): Lang.Action_Engine_Object_Engine_AssetBundle
Lang.Action_Engine_Object_Engine_AssetBundle = nil

---@alias Lang.Action_Engine_SceneObject userdata|fun(a: Engine.SceneObject)
---@type fun(body: function?, self?: table): Lang.Action_Engine_SceneObject
Lang.Action_Engine_SceneObject = nil

---@alias Lang.Action_Engine_Sprite userdata|fun(a: userdata)
---@type fun(body: function?, self?: table): Lang.Action_Engine_Sprite
Lang.Action_Engine_Sprite = nil

---@alias Lang.Action_Engine_Texture userdata|fun(a: userdata)
---@type fun(body: function?, self?: table): Lang.Action_Engine_Texture
Lang.Action_Engine_Texture = nil

---@alias Lang.Action_Engine_Texture2D userdata|fun(a: userdata)
---@type fun(body: function?, self?: table): Lang.Action_Engine_Texture2D
Lang.Action_Engine_Texture2D = nil

---@alias Lang.Action_GameCenterSignature userdata|fun(a: GameCenterSignature)
---@type fun(body: function?, self?: table): Lang.Action_GameCenterSignature
Lang.Action_GameCenterSignature = nil

---@alias Lang.Action_GameObjectPool userdata|fun(a: GameObjectPool)
---@type fun(body: function?, self?: table): Lang.Action_GameObjectPool
Lang.Action_GameObjectPool = nil

---@alias Lang.Action_LoopList_Item_object userdata|fun(a: LoopList.Item, b: any)
---@type fun(body: function?, self?: table): Lang.Action_LoopList_Item_object
Lang.Action_LoopList_Item_object = nil

---@alias Lang.Action_LoopList_View_LoopList_Item userdata|fun(a: LoopList.View, b: LoopList.Item)
---@type fun(body: function?, self?: table): Lang.Action_LoopList_View_LoopList_Item
Lang.Action_LoopList_View_LoopList_Item = nil

---@alias Lang.Action_PoolGameObject userdata|fun(a: PoolGameObject)
---@type fun(body: function?, self?: table): Lang.Action_PoolGameObject
Lang.Action_PoolGameObject = nil

---@alias Lang.Action_SdfText_TextInfo userdata|fun(a: userdata)
---@type fun(body: function?, self?: table): Lang.Action_SdfText_TextInfo
Lang.Action_SdfText_TextInfo = nil

---@alias Lang.Action_Social_SignInTask userdata|fun(a: Social.SignInTask)
---@type fun(body: function?, self?: table): Lang.Action_Social_SignInTask
Lang.Action_Social_SignInTask = nil

---@alias Lang.Action_Vector2 userdata|fun(a: Vector2)
---@type fun(body: function?, self?: table): Lang.Action_Vector2
Lang.Action_Vector2 = nil

---@alias Lang.Action_Vector3 userdata|fun(a: Vector3)
---@type fun(body: function?, self?: table): Lang.Action_Vector3
Lang.Action_Vector3 = nil

---@alias Lang.Action_Zip_ZipFileList userdata|fun(a: ZipFileList)
---@type fun(body: function?, self?: table): Lang.Action_Zip_ZipFileList
Lang.Action_Zip_ZipFileList = nil

---@alias Lang.Action_bool userdata|fun(a: boolean)
---@type fun(body: function?, self?: table): Lang.Action_bool
Lang.Action_bool = nil

---@alias Lang.Action_bool_string userdata|fun(a: boolean, b: string)
---@type fun(body: function?, self?: table): Lang.Action_bool_string
Lang.Action_bool_string = nil

---@alias Lang.Action_float userdata|fun(a: number)
---@type fun(body: function?, self?: table): Lang.Action_float
Lang.Action_float = nil

---@alias Lang.Action_int userdata|fun(a: integer)
---@type fun(body: function?, self?: table): Lang.Action_int
Lang.Action_int = nil

---@alias Lang.Action_int_Engine_SceneObject userdata|fun(a: integer, b: Engine.SceneObject)
---@type fun(body: function?, self?: table): Lang.Action_int_Engine_SceneObject
Lang.Action_int_Engine_SceneObject = nil

---@alias Lang.Action_int_bool userdata|fun(a: integer, b: boolean)
---@type fun(body: function?, self?: table): Lang.Action_int_bool
Lang.Action_int_bool = nil

---@alias Lang.Action_string userdata|fun(a: string)
---@type fun(body: function?, self?: table): Lang.Action_string
Lang.Action_string = nil

---@alias Lang.Action_string_Engine_SceneObject userdata|fun(a: string, b: Engine.SceneObject)
---@type fun(body: function?, self?: table): Lang.Action_string_Engine_SceneObject
Lang.Action_string_Engine_SceneObject = nil

---@alias Lang.Action_string_string userdata|fun(a: string, b: string)
---@type fun(body: function?, self?: table): Lang.Action_string_string
Lang.Action_string_string = nil

---@class Lang.Array_Engine_AssetBundle_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_AssetBundle_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_AssetBundle_|table, a2: integer): Engine.AssetBundle
---@field set_Item fun(self: Lang.Array_Engine_AssetBundle_|table, a2: integer, a3: Engine.AssetBundle)
---@field ToTable fun(self: Lang.Array_Engine_AssetBundle_|table): Engine.AssetBundle[]

---@class Lang.Array_Engine_Component_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Component_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Component_|table, a2: integer): Engine.Component
---@field set_Item fun(self: Lang.Array_Engine_Component_|table, a2: integer, a3: Engine.Component)
---@field ToTable fun(self: Lang.Array_Engine_Component_|table): Engine.Component[]

---@class Lang.Array_Engine_Keyframe_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Keyframe_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Keyframe_|table, a2: integer): Engine.Keyframe
---@field set_Item fun(self: Lang.Array_Engine_Keyframe_|table, a2: integer, a3: Engine.Keyframe)
---@field ToTable fun(self: Lang.Array_Engine_Keyframe_|table): Engine.Keyframe[]

---@class Lang.Array_Engine_Object_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Object_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Object_|table, a2: integer): Engine.Object
---@field set_Item fun(self: Lang.Array_Engine_Object_|table, a2: integer, a3: Engine.Object)
---@field ToTable fun(self: Lang.Array_Engine_Object_|table): Engine.Object[]

---@class Lang.Array_Engine_SceneObject_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_SceneObject_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_SceneObject_|table, a2: integer): Engine.SceneObject
---@field set_Item fun(self: Lang.Array_Engine_SceneObject_|table, a2: integer, a3: Engine.SceneObject)
---@field ToTable fun(self: Lang.Array_Engine_SceneObject_|table): Engine.SceneObject[]

---@class Lang.Array_Engine_Scene_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Scene_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Scene_|table, a2: integer): Engine.Scene
---@field set_Item fun(self: Lang.Array_Engine_Scene_|table, a2: integer, a3: Engine.Scene)
---@field ToTable fun(self: Lang.Array_Engine_Scene_|table): Engine.Scene[]

---@class Lang.Array_PoolGameObject_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_PoolGameObject_|table): integer
---@field get_Item fun(self: Lang.Array_PoolGameObject_|table, a2: integer): PoolGameObject
---@field set_Item fun(self: Lang.Array_PoolGameObject_|table, a2: integer, a3: PoolGameObject)
---@field ToTable fun(self: Lang.Array_PoolGameObject_|table): PoolGameObject[]

---@class Lang.Array_Vector2_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Vector2_|table): integer
---@field get_Item fun(self: Lang.Array_Vector2_|table, a2: integer): Vector2
---@field set_Item fun(self: Lang.Array_Vector2_|table, a2: integer, a3: Vector2)
---@field ToTable fun(self: Lang.Array_Vector2_|table): Vector2[]

---@class Lang.Array_Vector3_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Vector3_|table): integer
---@field get_Item fun(self: Lang.Array_Vector3_|table, a2: integer): Vector3
---@field set_Item fun(self: Lang.Array_Vector3_|table, a2: integer, a3: Vector3)
---@field ToTable fun(self: Lang.Array_Vector3_|table): Vector3[]

---@class Lang.Array_integer_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_integer_|table): integer
---@field get_Item fun(self: Lang.Array_integer_|table, a2: integer): integer
---@field set_Item fun(self: Lang.Array_integer_|table, a2: integer, a3: integer)
---@field ToTable fun(self: Lang.Array_integer_|table): integer[]

---@class Lang.Array_string_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_string_|table): integer
---@field get_Item fun(self: Lang.Array_string_|table, a2: integer): string
---@field set_Item fun(self: Lang.Array_string_|table, a2: integer, a3: string)
---@field ToTable fun(self: Lang.Array_string_|table): string[]

---@alias Lang.Comparison_Vector2 userdata|fun(a: Vector2, b: Vector2): integer
---@type fun(body: function?, self?: table): Lang.Comparison_Vector2
Lang.Comparison_Vector2 = nil

---@alias Lang.Comparison_Vector3 userdata|fun(a: Vector3, b: Vector3): integer
---@type fun(body: function?, self?: table): Lang.Comparison_Vector3
Lang.Comparison_Vector3 = nil

---@alias Lang.Comparison_int userdata|fun(a: integer, b: integer): integer
---@type fun(body: function?, self?: table): Lang.Comparison_int
Lang.Comparison_int = nil

---@alias Lang.Comparison_string userdata|fun(a: string, b: string): integer
---@type fun(body: function?, self?: table): Lang.Comparison_string
Lang.Comparison_string = nil

---@class Lang.Delegate: Lang.Object
---@field __add fun(self: Lang.Delegate, a2: function): Lang.Delegate
---@field __sub fun(self: Lang.Delegate, a2: function): Lang.Delegate
Lang.Delegate = {}

---@class Lang.Dictionary_string__ResourceCache__BundleCache_: Lang.Object
---@field Count integer # read-only
---@field Keys string[] # read-only
---@field get_Item fun(self: Lang.Dictionary_string__ResourceCache__BundleCache_, a2: string): ResourceCache.BundleCache?
---@field set_Item fun(self: Lang.Dictionary_string__ResourceCache__BundleCache_, a2: string, a3: ResourceCache.BundleCache)
---@field ContainsKey fun(self: Lang.Dictionary_string__ResourceCache__BundleCache_, a2: string): boolean
---@field Remove fun(self: Lang.Dictionary_string__ResourceCache__BundleCache_, a2: string): boolean
---@field Clear fun(self: Lang.Dictionary_string__ResourceCache__BundleCache_)

---@class Lang.Dictionary_string_string: Lang.Object
---@field Count integer # read-only
---@field Keys string[] # read-only
---@field get_Item fun(self: Lang.Dictionary_string_string, a2: string): string?
---@field set_Item fun(self: Lang.Dictionary_string_string, a2: string, a3: string)
---@field ContainsKey fun(self: Lang.Dictionary_string_string, a2: string): boolean
---@field Remove fun(self: Lang.Dictionary_string_string, a2: string): boolean
---@field Clear fun(self: Lang.Dictionary_string_string)
---@field New fun(): Lang.Dictionary_string_string
Lang.Dictionary_string_string = {}

---@class Lang.Enum: Lang.Object
---@field ToInt fun(self: Lang.Enum): integer
Lang.Enum = {}

---@class Lang.Event: Lang.Object
---@field __add fun(self: Lang.Event, a2: function): Lang.Event
---@field __sub fun(self: Lang.Event, a2: function): Lang.Event
Lang.Event = {}

---@alias Lang.Func_Engine_LogType_object_bool userdata|fun(a: Engine.LogType, b: any): boolean
---@type fun(body: function?, self?: table): Lang.Func_Engine_LogType_object_bool
Lang.Func_Engine_LogType_object_bool = nil

---@alias Lang.Func_LoopList_View_int_LoopList_Item userdata|fun(a: LoopList.View, b: integer): LoopList.Item
---@type fun(body: function?, self?: table): Lang.Func_LoopList_View_int_LoopList_Item
Lang.Func_LoopList_View_int_LoopList_Item = nil

---@alias Lang.Func_bool userdata|fun(): boolean
---@type fun(body: function?, self?: table): Lang.Func_bool
Lang.Func_bool = nil

---@alias Lang.Func_int_int userdata|fun(a: integer): integer
---@type fun(body: function?, self?: table): Lang.Func_int_int
Lang.Func_int_int = nil

---@class Lang.Int64: Lang.Object
---@field New fun(self: Lang.Int64): Lang.Int64
---@field Unsigned fun(self: Lang.Int64): Lang.Int64
---@field ToNumber fun(self: Lang.Int64): number
---@field __add fun(self: Lang.Int64, a2: Lang.Int64): Lang.Int64
---@field __sub fun(self: Lang.Int64, a2: Lang.Int64): Lang.Int64
---@field __mul fun(self: Lang.Int64, a2: Lang.Int64): Lang.Int64
---@field __div fun(self: Lang.Int64, a2: Lang.Int64): Lang.Int64
---@field __mod fun(self: Lang.Int64, a2: Lang.Int64): Lang.Int64
---@field __unm fun(self: Lang.Int64): Lang.Int64
---@field __lt fun(self: Lang.Int64, a2: Lang.Int64): boolean
---@field __le fun(self: Lang.Int64, a2: Lang.Int64): boolean
---@field __concat fun(a1: any, a2: any): string
Lang.Int64 = {}

---@class Lang.List_ResourceCache__BundleCache_: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_ResourceCache__BundleCache_): integer
---@field get_Item fun(self: Lang.List_ResourceCache__BundleCache_, a2: integer): ResourceCache.BundleCache
---@field set_Item fun(self: Lang.List_ResourceCache__BundleCache_, a2: integer, a3: ResourceCache.BundleCache)
---@field ToTable fun(self: Lang.List_ResourceCache__BundleCache_): ResourceCache.BundleCache[]
---@field Add fun(self: Lang.List_ResourceCache__BundleCache_, a2: ResourceCache.BundleCache)
---@field Insert fun(self: Lang.List_ResourceCache__BundleCache_, a2: integer, a3: ResourceCache.BundleCache)
---@field RemoveAt fun(self: Lang.List_ResourceCache__BundleCache_, a2: integer)
---@field Clear fun(self: Lang.List_ResourceCache__BundleCache_)

---@class Lang.List_Vector2: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_Vector2): integer
---@field get_Item fun(self: Lang.List_Vector2, a2: integer): Vector2
---@field set_Item fun(self: Lang.List_Vector2, a2: integer, a3: Vector2)
---@field ToTable fun(self: Lang.List_Vector2): Vector2[]
---@field Add fun(self: Lang.List_Vector2, a2: Vector2)
---@field Insert fun(self: Lang.List_Vector2, a2: integer, a3: Vector2)
---@field RemoveAt fun(self: Lang.List_Vector2, a2: integer)
---@field Clear fun(self: Lang.List_Vector2)
---@field New fun(a1?: Lang.Array_Vector2_|table): Lang.List_Vector2
---@field Contains fun(self: Lang.List_Vector2, a2: Vector2): boolean
---@field IndexOf fun(self: Lang.List_Vector2, a2: Vector2): integer
---@field Remove fun(self: Lang.List_Vector2, a2: Vector2): boolean
---@field FindIndex fun(self: Lang.List_Vector2, a2: Lang.Predicate_Vector2): integer
---@field RemoveAll fun(self: Lang.List_Vector2, a2: Lang.Predicate_Vector2): integer
---@field Sort fun(self: Lang.List_Vector2, a2: Lang.Comparison_Vector2)
---@field Reverse fun(self: Lang.List_Vector2)
---@field ToArray fun(self: Lang.List_Vector2): Lang.Array_Vector2_
Lang.List_Vector2 = {}

---@class Lang.List_Vector3: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_Vector3): integer
---@field get_Item fun(self: Lang.List_Vector3, a2: integer): Vector3
---@field set_Item fun(self: Lang.List_Vector3, a2: integer, a3: Vector3)
---@field ToTable fun(self: Lang.List_Vector3): Vector3[]
---@field Add fun(self: Lang.List_Vector3, a2: Vector3)
---@field Insert fun(self: Lang.List_Vector3, a2: integer, a3: Vector3)
---@field RemoveAt fun(self: Lang.List_Vector3, a2: integer)
---@field Clear fun(self: Lang.List_Vector3)
---@field New fun(a1?: Lang.Array_Vector3_|table): Lang.List_Vector3
---@field Contains fun(self: Lang.List_Vector3, a2: Vector3): boolean
---@field IndexOf fun(self: Lang.List_Vector3, a2: Vector3): integer
---@field Remove fun(self: Lang.List_Vector3, a2: Vector3): boolean
---@field FindIndex fun(self: Lang.List_Vector3, a2: Lang.Predicate_Vector3): integer
---@field RemoveAll fun(self: Lang.List_Vector3, a2: Lang.Predicate_Vector3): integer
---@field Sort fun(self: Lang.List_Vector3, a2: Lang.Comparison_Vector3)
---@field Reverse fun(self: Lang.List_Vector3)
---@field ToArray fun(self: Lang.List_Vector3): Lang.Array_Vector3_
Lang.List_Vector3 = {}

---@class Lang.List_int: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_int): integer
---@field get_Item fun(self: Lang.List_int, a2: integer): integer
---@field set_Item fun(self: Lang.List_int, a2: integer, a3: integer)
---@field ToTable fun(self: Lang.List_int): integer[]
---@field Add fun(self: Lang.List_int, a2: integer)
---@field Insert fun(self: Lang.List_int, a2: integer, a3: integer)
---@field RemoveAt fun(self: Lang.List_int, a2: integer)
---@field Clear fun(self: Lang.List_int)
---@field New fun(a1?: Lang.Array_integer_|table): Lang.List_int
---@field Contains fun(self: Lang.List_int, a2: integer): boolean
---@field IndexOf fun(self: Lang.List_int, a2: integer): integer
---@field Remove fun(self: Lang.List_int, a2: integer): boolean
---@field FindIndex fun(self: Lang.List_int, a2: Lang.Predicate_int): integer
---@field RemoveAll fun(self: Lang.List_int, a2: Lang.Predicate_int): integer
---@field Sort fun(self: Lang.List_int, a2: Lang.Comparison_int)
---@field Reverse fun(self: Lang.List_int)
---@field ToArray fun(self: Lang.List_int): Lang.Array_integer_
Lang.List_int = {}

---@class Lang.List_string: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_string): integer
---@field get_Item fun(self: Lang.List_string, a2: integer): string
---@field set_Item fun(self: Lang.List_string, a2: integer, a3: string)
---@field ToTable fun(self: Lang.List_string): string[]
---@field Add fun(self: Lang.List_string, a2: string)
---@field Insert fun(self: Lang.List_string, a2: integer, a3: string)
---@field RemoveAt fun(self: Lang.List_string, a2: integer)
---@field Clear fun(self: Lang.List_string)
---@field New fun(a1?: Lang.Array_string_|table): Lang.List_string
---@field Contains fun(self: Lang.List_string, a2: string): boolean
---@field IndexOf fun(self: Lang.List_string, a2: string): integer
---@field Remove fun(self: Lang.List_string, a2: string): boolean
---@field FindIndex fun(self: Lang.List_string, a2: Lang.Predicate_string): integer
---@field RemoveAll fun(self: Lang.List_string, a2: Lang.Predicate_string): integer
---@field Sort fun(self: Lang.List_string, a2: Lang.Comparison_string)
---@field Reverse fun(self: Lang.List_string)
---@field ToArray fun(self: Lang.List_string): Lang.Array_string_
Lang.List_string = {}

---@class Lang.Object
---@field ToString fun(self: Lang.Object): string
Lang.Object = {}

---@alias Lang.Predicate_Vector2 userdata|fun(a: Vector2): boolean
---@type fun(body: function?, self?: table): Lang.Predicate_Vector2
Lang.Predicate_Vector2 = nil

---@alias Lang.Predicate_Vector3 userdata|fun(a: Vector3): boolean
---@type fun(body: function?, self?: table): Lang.Predicate_Vector3
Lang.Predicate_Vector3 = nil

---@alias Lang.Predicate_int userdata|fun(a: integer): boolean
---@type fun(body: function?, self?: table): Lang.Predicate_int
Lang.Predicate_int = nil

---@alias Lang.Predicate_string userdata|fun(a: string): boolean
---@type fun(body: function?, self?: table): Lang.Predicate_string
Lang.Predicate_string = nil

---@class LuaConst
---@field luaDir string # static # read-only
---@field luaResDir string # static # read-only
---@field useReleaseLua boolean # static # read-only
---@field useReleaseResource boolean # static # read-only
---@field useReleaseConfig boolean # static # read-only
LuaConst = {}

---@class Network
Network = {}

---@class Network.ProtoMessage: Lang.Object
---@field op integer
---@field isGameServer boolean
---@field data string
---@field IsShapeMessage fun(self: Network.ProtoMessage): boolean
---@field New fun(): Network.ProtoMessage
Network.ProtoMessage = {}

---@class NetworkManager: Lang.Object
---@field onInternetChangedCall Lang.Action # static
---@field GetInstance fun(): NetworkManager
---@field Init fun(self: NetworkManager)
---@field Update fun(self: NetworkManager)
---@field ProcessMessage fun(self: NetworkManager)
---@field OnConnected fun(self: NetworkManager, a2: string, a3: integer, a4: boolean)
---@field OnDisconnect fun(self: NetworkManager, a2: string, a3: integer, a4: DisType, a5: string)
---@field SendConnect fun(self: NetworkManager, a2: string, a3: integer, a4?: boolean)
---@field SendMessage fun(self: NetworkManager, a2: string, a3: integer, a4: string)
---@field Disconnect fun(self: NetworkManager, a2: string, a3: integer)
---@field DebugDisconnect fun(self: NetworkManager, a2: string, a3: integer, a4: DisType)
---@field OnDestroy fun(self: NetworkManager)
---@field New fun(): NetworkManager
NetworkManager = {}

---@class ObjectPoolManager: Lang.Object
---@field GetInstance fun(): ObjectPoolManager
---@field CreatePool fun(self: ObjectPoolManager, a2: string, a3: Engine.SceneObject): GameObjectPool
---@field CreatePool fun(self: ObjectPoolManager, a2: string, a3: Engine.SceneObject, a4: Engine.Transform): GameObjectPool
---@field CreatePool fun(self: ObjectPoolManager, a2: string, a3: string, a4: Engine.Transform): GameObjectPool
---@field CreatePoolAsync fun(self: ObjectPoolManager, a2: string, a3: string, a4: Engine.Transform, a5: Lang.Action_GameObjectPool)
---@field DestroyPool fun(self: ObjectPoolManager, a2: string, a3?: boolean)
---@field GetPool fun(self: ObjectPoolManager, a2: string): GameObjectPool
---@field Get fun(self: ObjectPoolManager, a2: string): PoolGameObject
---@field Release fun(self: ObjectPoolManager, a2: PoolGameObject)
---@field Release fun(self: ObjectPoolManager, a2: Lang.Array_PoolGameObject_|table)
---@field Release fun(self: ObjectPoolManager, a2: string, a3: PoolGameObject)
---@field New fun(): ObjectPoolManager
ObjectPoolManager = {}

---@class PathUtils: Lang.Object
---@field versoinRoot string # static
---@field assetBundleRoot string # static
---@field obbName string # static
---@field SetVersoinRoot fun(a1: string)
---@field GetVersionPath fun(a1: string): string
---@field GetAssetBundlePath fun(a1: string): string
---@field GetPersistentPath fun(a1: string): string
---@field SteamingAssetsPath fun(a1?: string): string
---@field ConvertToStreamingURL fun(a1: string): string
---@field New fun(): PathUtils
PathUtils = {}

---@class PoolGameObject: Lang.Object
---@field _go Engine.SceneObject
---@field _tr Engine.Transform
---@field userData any
---@field poolName string?
---@field New fun(): PoolGameObject
PoolGameObject = {}

---@class PrivateTools: AndroidBehaviour
---@field onApplicationFocusCallback Lang.Action_bool
---@field onApplicationPauseCallback Lang.Action_bool
---@field onPhotoImageCallback Lang.Action_Engine_Texture2D
---@field GetInstance fun(): PrivateTools
---@field GetPhotoImage fun(self: PrivateTools, a2: string, a3?: boolean)
---@field QuitGame fun(self: PrivateTools)
---@field MeeeageToLua fun(self: PrivateTools, a2: Engine.Texture2D)
---@field onApplicationFocusToLua fun(self: PrivateTools, a2: boolean)
---@field onApplicationPauseToLua fun(self: PrivateTools, a2: boolean)
---@field GetDeviceinfo fun(self: PrivateTools, a2: string): string
---@field ServerImgPhoto fun(self: PrivateTools, a2: string): boolean
---@field SaveImageToLocal fun(self: PrivateTools, a2: Engine.Texture2D, a3: string)
---@field AddImageBuffer fun(self: PrivateTools, a2: Engine.Texture2D, a3: string)
---@field IsFileExistTexture fun(self: PrivateTools, a2: string): boolean
---@field GetNotchWidth fun(self: PrivateTools): integer
---@field ShowAppinput fun(self: PrivateTools)
---@field ShowDebug fun(self: PrivateTools, a2: boolean)
---@field New fun(): PrivateTools
PrivateTools = {}

---@class Quaternion
---@field Euler fun(a1: number, a2: number, a3: number): Quaternion
---@field Euler fun(a1: Vector3): Quaternion
---@field AngleAxis fun(a1: number, a2: Vector3): Quaternion
---@field LookRotation fun(a1: Vector3, a2?: Vector3): Quaternion
---@field FromToRotation fun(a1: Vector3, a2: Vector3): Quaternion
---@field Slerp fun(a1: Quaternion, a2: Quaternion, a3: number): Quaternion
---@field Angle fun(a1: Quaternion, a2: Quaternion): number
---@field ToEulerAngles fun(a1: Quaternion): Vector3
Quaternion = {}

---@class ResourceCache: Lang.Object
---@field GetBundle fun(a1: string): Engine.AssetBundle
---@field AddBundelRef fun(a1: Engine.AssetBundle): ResourceCache.BundleCache
---@field AddBundelDepenRef fun(a1: Engine.AssetBundle, a2: Lang.List_ResourceCache__BundleCache_): ResourceCache.BundleCache
---@field RemoveBundelRef fun(a1: string, a2?: integer)
---@field RemoveBundelRef fun(self: ResourceCache.BundleCache, a2?: integer)
---@field GetCacheCount fun(): integer
---@field DumpCacheInfo fun(): string
---@field GetDict fun(): Lang.Dictionary_string__ResourceCache__BundleCache_
---@field AddGlobalCache fun(a1: string, a2: string)
---@field RemoveGlobalCache fun(a1: string)
---@field New fun(): ResourceCache
ResourceCache = {}

---@class ResourceHelper: Lang.Object
---@field GetInstance fun(): ResourceHelper
---@field Setup fun(self: ResourceHelper): boolean
---@field RegistCreateGameObjectListener fun(self: ResourceHelper, a2: Lang.Action_string_Engine_SceneObject)
---@field UnRegistCreateGameObjectListener fun(self: ResourceHelper, a2: Lang.Action_string_Engine_SceneObject)
---@field LoadPrefab fun(self: ResourceHelper, a2: string, a3?: ResourceNode): Engine.SceneObject
---@field LoadGameObject fun(self: ResourceHelper, a2: string, a3?: ResourceNode): Engine.SceneObject
---@field LoadGameObject fun(self: ResourceHelper, a2: string, a3: Vector3, a4: Quaternion, a5?: ResourceNode): Engine.SceneObject
---@field CheckFilesExist fun(self: ResourceHelper, a2: string, a3: Lang.List_string): boolean
---@field LoadMaterial fun(self: ResourceHelper, a2: string): Engine.Material
---@field LoadTextAssetToDic fun(self: ResourceHelper, a2: string): Lang.Dictionary_string_string
---@field LoadTexture fun(self: ResourceHelper, a2: string, a3?: ResourceNode): Engine.Texture
---@field LoadShader fun(self: ResourceHelper, a2: string): Engine.Shader
---@field LoadSprite fun(self: ResourceHelper, a2: string, a3?: ResourceNode): Engine.Sprite
---@field LoadGameObjectAsync fun(self: ResourceHelper, a2: string, a3: boolean, a4: Lang.Action_Engine_SceneObject)
---@field LoadGameObjectAsync fun(self: ResourceHelper, a2: string, a3: Vector3, a4: Quaternion, a5: boolean, a6: Lang.Action_Engine_SceneObject)
---@field LoadObjectAsync fun(self: ResourceHelper, a2: string, a3: Lang.Action_Engine_Object_Engine_AssetBundle)
---@field LoadLevelAssetBundle fun(self: ResourceHelper, a2: string): Engine.AssetBundle
---@field LoadLevelAssetBundleAsync fun(self: ResourceHelper, a2: string, a3: Lang.Action_Engine_AssetBundle)
---@field Update fun(self: ResourceHelper)
---@field UseReleaseResource fun(self: ResourceHelper): boolean
---@field ResPathToABName fun(self: ResourceHelper, a2: string?): string?
---@field RemoveRefWithResPath fun(self: ResourceHelper, a2: string)
---@field IsValidResource fun(self: ResourceHelper, a2: string): boolean
---@field KillAllRequest fun(self: ResourceHelper)
---@field New fun(): ResourceHelper
ResourceHelper = {}

---@class ResourceNode: Engine.Component
---@field onDestroyCall Lang.Action
---@field AddAssetRef fun(self: ResourceNode, a2: string)
---@field LoadObject fun(self: ResourceNode, a2: string): Engine.Object
---@field LoadGameObject fun(self: ResourceNode, a2: string): Engine.SceneObject
---@field LoadObjectAsync fun(self: ResourceNode, a2: string, a3?: Lang.Action_Engine_Object)
---@field LoadGameObjectAsync fun(self: ResourceNode, a2: string, a3?: Lang.Action_Engine_SceneObject)
---@field LoadSprite fun(self: ResourceNode, a2: string): Engine.Sprite
---@field LoadSubSprite fun(self: ResourceNode, a2: string, a3: string): Engine.Sprite
---@field LoadSpriteAsync fun(self: ResourceNode, a2: string, a3: Lang.Action_Engine_Sprite)
---@field RemoveAssetRef fun(self: ResourceNode, a2: string)
---@field LoadTexture fun(self: ResourceNode, a2: string): Engine.Texture
---@field LoadTextureAsync fun(self: ResourceNode, a2: string, a3: Lang.Action_Engine_Texture)
---@field AddDestroyCall fun(self: ResourceNode, a2: Lang.Action)
ResourceNode = {}

---@class SDKInterface: Lang.Object
---@field packageName string # static
---@field Init fun(self: SDKInterface)
---@field GetInstance fun(): SDKInterface
---@field Running fun(self: SDKInterface): boolean
---@field SDKCall fun(self: SDKInterface, a2: string, a3: string?)
---@field SDKCall_Bool fun(self: SDKInterface, a2: string, a3: string?): boolean
---@field SDKCall_Float fun(self: SDKInterface, a2: string, a3: string?): number
---@field SDKCall_Int fun(self: SDKInterface, a2: string, a3: string?): integer
---@field SDKCall_String fun(self: SDKInterface, a2: string, a3: string?): string?
---@field Login fun(self: SDKInterface, a2: string?)
---@field Logout fun(self: SDKInterface, a2: string?)
---@field SwitchAccount fun(self: SDKInterface, a2: string?)
---@field IsInitSuccess fun(self: SDKInterface): boolean
---@field InitIAP fun(self: SDKInterface, a2: string?)
---@field BuyProduct fun(self: SDKInterface, a2: string?)
---@field GetProductsInfo fun(self: SDKInterface, a2: string?)
---@field GetPurchasesResult fun(self: SDKInterface, a2: string?)
---@field SendGameEvent fun(self: SDKInterface, a2: string?)
---@field GetSDKInfo fun(self: SDKInterface, a2: string?): string?
---@field GetIMEI fun(self: SDKInterface, a2: string?): string?
---@field GetApplicationMation fun(self: SDKInterface, a2: string, a3?: string?): string
---@field GetPermission fun(self: SDKInterface, a2: string): string
---@field GetDiskFreeSpace fun(self: SDKInterface, a2: string?): Lang.Int64
---@field GetObbPath fun(self: SDKInterface): string
SDKInterface = {}

---@class SDKListener: Engine.Component
---@field SDKCallBack fun(self: SDKListener, a2: string)
SDKListener = {}

---@class SceneLoader: Lang.Object
---@field LoadScene fun(a1: string)
---@field DeacitveScene fun(a1: string)
---@field LoadSceneAdd fun(a1: string)
---@field LoadAssetBundle fun(a1: string)
---@field LoadSceneAsync fun(a1: string, a2?: Lang.Action, a3?: Lang.Action_float)
---@field LoadSceneAsyncAdd fun(a1: string, a2?: Lang.Action, a3?: Lang.Action_float)
---@field New fun(): SceneLoader
SceneLoader = {}

---@class SdfText
SdfText = {}

---@class SdfText.InputField
SdfText.InputField = {}

---@alias SdfText.InputField.OnValidateInput userdata|fun(a: string, b: integer, c: integer): integer
---@type fun(body: function?, self?: table): SdfText.InputField.OnValidateInput
SdfText.InputField.OnValidateInput = nil

---@class Skeletal
Skeletal = {}

---@class Skeletal.AnimationState
Skeletal.AnimationState = {}

---@alias Skeletal.AnimationState.TrackEntryCallback userdata|fun(a: Skeletal.TrackEntry)
---@type fun(body: function?, self?: table): Skeletal.AnimationState.TrackEntryCallback
Skeletal.AnimationState.TrackEntryCallback = nil

---@alias Skeletal.AnimationState.TrackEntryEventCallback userdata|fun(a: Skeletal.TrackEntry, b: Skeletal.Event)
---@type fun(body: function?, self?: table): Skeletal.AnimationState.TrackEntryEventCallback
Skeletal.AnimationState.TrackEntryEventCallback = nil

---@class Skeletal.Engine
Skeletal.Engine = {}

---@alias Skeletal.Engine.MeshGeneratorCallback userdata|fun(a: Engine.Boxed_Skeletal__MeshBuffers_)
---@type fun(body: function?, self?: table): Skeletal.Engine.MeshGeneratorCallback
Skeletal.Engine.MeshGeneratorCallback = nil

---@alias Skeletal.Engine.UpdateBonesCallback userdata|fun(a: Skeletal.Animation)
---@type fun(body: function?, self?: table): Skeletal.Engine.UpdateBonesCallback
Skeletal.Engine.UpdateBonesCallback = nil

---@class SkillManager
SkillManager = {}

---@alias SkillManager.OnDamageCall userdata|fun(a: Engine.Transform)
---@type fun(body: function?, self?: table): SkillManager.OnDamageCall
SkillManager.OnDamageCall = nil

---@class Social
Social = {}

---@class Social.Client
---@field isInitialized boolean # static # read-only
---@field Init fun(a1?: Social.InitCallback, a2?: Social.HideCallback)
---@field ActivateApp fun()
---@field LogInWithReadPermissions fun(a1: Lang.Array_string_|table, a2: Social.ResultCallback_Social_SignInResult)
Social.Client = {}

---@alias Social.HideCallback userdata|fun(a: boolean)
---@type fun(body: function?, self?: table): Social.HideCallback
Social.HideCallback = nil

---@alias Social.InitCallback userdata|fun()
---@type fun(body: function?, self?: table): Social.InitCallback
Social.InitCallback = nil

---@class Social.Result: Lang.Object
---@field cancelled boolean # read-only
---@field error string # read-only
---@field rawResult string # read-only
Social.Result = {}

---@alias Social.ResultCallback_Social_AppLinkResult userdata|fun(a: Sdk.AppLinkResult)
---@type fun(body: function?, self?: table): Social.ResultCallback_Social_AppLinkResult
Social.ResultCallback_Social_AppLinkResult = nil

---@alias Social.ResultCallback_Social_AppRequestResult userdata|fun(a: Sdk.AppRequestResult)
---@type fun(body: function?, self?: table): Social.ResultCallback_Social_AppRequestResult
Social.ResultCallback_Social_AppRequestResult = nil

---@alias Social.ResultCallback_Social_GraphResult userdata|fun(a: Sdk.GraphResult)
---@type fun(body: function?, self?: table): Social.ResultCallback_Social_GraphResult
Social.ResultCallback_Social_GraphResult = nil

---@alias Social.ResultCallback_Social_ShareResult userdata|fun(a: Sdk.ShareResult)
---@type fun(body: function?, self?: table): Social.ResultCallback_Social_ShareResult
Social.ResultCallback_Social_ShareResult = nil

---@alias Social.ResultCallback_Social_SignInResult userdata|fun(a: Social.SignInResult)
---@type fun(body: function?, self?: table): Social.ResultCallback_Social_SignInResult
Social.ResultCallback_Social_SignInResult = nil

---@class Social.SignInResult: Social.Result
---@field accessToken string # read-only
Social.SignInResult = {}

---@class Social.SignInTask: Lang.Object
---@field isCanceled boolean # read-only
---@field isFaulted boolean # read-only
---@field error string # read-only
---@field userId string # read-only
---@field email string # read-only
---@field idToken string # read-only
Social.SignInTask = {}

---@class Support
Support = {}

---@class Support.Client
---@field Init fun(a1: string, a2: string, a3: string)
---@field SetOnInitialized fun(a1: Support.Definitions.OnInitialized)
---@field SetOnNetworkCheckResult fun(a1: Support.Definitions.OnNetworkCheckResult)
---@field StartUnreadMessagePolling fun(a1: Support.Definitions.OnMessageCountArrived)
Support.Client = {}

---@class Support.Definitions
Support.Definitions = {}

---@alias Support.Definitions.OnInitialized userdata|fun()
---@type fun(body: function?, self?: table): Support.Definitions.OnInitialized
Support.Definitions.OnInitialized = nil

---@alias Support.Definitions.OnMessageCountArrived userdata|fun(a: integer)
---@type fun(body: function?, self?: table): Support.Definitions.OnMessageCountArrived
Support.Definitions.OnMessageCountArrived = nil

---@alias Support.Definitions.OnNetworkCheckResult userdata|fun(a: string)
---@type fun(body: function?, self?: table): Support.Definitions.OnNetworkCheckResult
Support.Definitions.OnNetworkCheckResult = nil

---@class Tween
Tween = {}

---@class Tween.Core
Tween.Core = {}

---@alias Tween.Core.Getter_Color userdata|fun(): Color
---@type fun(body: function?, self?: table): Tween.Core.Getter_Color
Tween.Core.Getter_Color = nil

---@alias Tween.Core.Getter_Engine_Rect userdata|fun(): Engine.Rect
---@type fun(body: function?, self?: table): Tween.Core.Getter_Engine_Rect
Tween.Core.Getter_Engine_Rect = nil

---@alias Tween.Core.Getter_Engine_RectOffset userdata|fun(): Engine.RectOffset
---@type fun(body: function?, self?: table): Tween.Core.Getter_Engine_RectOffset
Tween.Core.Getter_Engine_RectOffset = nil

---@alias Tween.Core.Getter_Quaternion userdata|fun(): Quaternion
---@type fun(body: function?, self?: table): Tween.Core.Getter_Quaternion
Tween.Core.Getter_Quaternion = nil

---@alias Tween.Core.Getter_Vector2 userdata|fun(): Vector2
---@type fun(body: function?, self?: table): Tween.Core.Getter_Vector2
Tween.Core.Getter_Vector2 = nil

---@alias Tween.Core.Getter_Vector3 userdata|fun(): Vector3
---@type fun(body: function?, self?: table): Tween.Core.Getter_Vector3
Tween.Core.Getter_Vector3 = nil

---@alias Tween.Core.Getter_Vector4 userdata|fun(): Vector4
---@type fun(body: function?, self?: table): Tween.Core.Getter_Vector4
Tween.Core.Getter_Vector4 = nil

---@alias Tween.Core.Getter_double userdata|fun(): number
---@type fun(body: function?, self?: table): Tween.Core.Getter_double
Tween.Core.Getter_double = nil

---@alias Tween.Core.Getter_float userdata|fun(): number
---@type fun(body: function?, self?: table): Tween.Core.Getter_float
Tween.Core.Getter_float = nil

---@alias Tween.Core.Getter_int userdata|fun(): integer
---@type fun(body: function?, self?: table): Tween.Core.Getter_int
Tween.Core.Getter_int = nil

---@alias Tween.Core.Getter_long userdata|fun(): Lang.Int64
---@type fun(body: function?, self?: table): Tween.Core.Getter_long
Tween.Core.Getter_long = nil

---@alias Tween.Core.Getter_string userdata|fun(): string
---@type fun(body: function?, self?: table): Tween.Core.Getter_string
Tween.Core.Getter_string = nil

---@alias Tween.Core.Getter_uint userdata|fun(): integer
---@type fun(body: function?, self?: table): Tween.Core.Getter_uint
Tween.Core.Getter_uint = nil

---@alias Tween.Core.Getter_ulong userdata|fun(): Lang.Int64
---@type fun(body: function?, self?: table): Tween.Core.Getter_ulong
Tween.Core.Getter_ulong = nil

---@alias Tween.Core.Setter_Color userdata|fun(a: Color)
---@type fun(body: function?, self?: table): Tween.Core.Setter_Color
Tween.Core.Setter_Color = nil

---@alias Tween.Core.Setter_Engine_Rect userdata|fun(a: Engine.Rect)
---@type fun(body: function?, self?: table): Tween.Core.Setter_Engine_Rect
Tween.Core.Setter_Engine_Rect = nil

---@alias Tween.Core.Setter_Engine_RectOffset userdata|fun(a: Engine.RectOffset)
---@type fun(body: function?, self?: table): Tween.Core.Setter_Engine_RectOffset
Tween.Core.Setter_Engine_RectOffset = nil

---@alias Tween.Core.Setter_Quaternion userdata|fun(a: Quaternion)
---@type fun(body: function?, self?: table): Tween.Core.Setter_Quaternion
Tween.Core.Setter_Quaternion = nil

---@alias Tween.Core.Setter_Vector2 userdata|fun(a: Vector2)
---@type fun(body: function?, self?: table): Tween.Core.Setter_Vector2
Tween.Core.Setter_Vector2 = nil

---@alias Tween.Core.Setter_Vector3 userdata|fun(a: Vector3)
---@type fun(body: function?, self?: table): Tween.Core.Setter_Vector3
Tween.Core.Setter_Vector3 = nil

---@alias Tween.Core.Setter_Vector4 userdata|fun(a: Vector4)
---@type fun(body: function?, self?: table): Tween.Core.Setter_Vector4
Tween.Core.Setter_Vector4 = nil

---@alias Tween.Core.Setter_double userdata|fun(a: number)
---@type fun(body: function?, self?: table): Tween.Core.Setter_double
Tween.Core.Setter_double = nil

---@alias Tween.Core.Setter_float userdata|fun(a: number)
---@type fun(body: function?, self?: table): Tween.Core.Setter_float
Tween.Core.Setter_float = nil

---@alias Tween.Core.Setter_int userdata|fun(a: integer)
---@type fun(body: function?, self?: table): Tween.Core.Setter_int
Tween.Core.Setter_int = nil

---@alias Tween.Core.Setter_long userdata|fun(a: Lang.Int64)
---@type fun(body: function?, self?: table): Tween.Core.Setter_long
Tween.Core.Setter_long = nil

---@alias Tween.Core.Setter_string userdata|fun(a: string)
---@type fun(body: function?, self?: table): Tween.Core.Setter_string
Tween.Core.Setter_string = nil

---@alias Tween.Core.Setter_uint userdata|fun(a: integer)
---@type fun(body: function?, self?: table): Tween.Core.Setter_uint
Tween.Core.Setter_uint = nil

---@alias Tween.Core.Setter_ulong userdata|fun(a: Lang.Int64)
---@type fun(body: function?, self?: table): Tween.Core.Setter_ulong
Tween.Core.Setter_ulong = nil

---@class Tween.Ease: Lang.Enum
---@field Linear Tween.Ease
---@field InSine Tween.Ease
---@field OutSine Tween.Ease
---@field InOutSine Tween.Ease
---@field InQuad Tween.Ease
---@field OutQuad Tween.Ease
---@field InOutQuad Tween.Ease
---@field InCubic Tween.Ease
---@field OutCubic Tween.Ease
---@field InOutCubic Tween.Ease
---@field InQuart Tween.Ease
---@field OutQuart Tween.Ease
---@field InOutQuart Tween.Ease
---@field InQuint Tween.Ease
---@field OutQuint Tween.Ease
---@field InOutQuint Tween.Ease
---@field InExpo Tween.Ease
---@field OutExpo Tween.Ease
---@field InOutExpo Tween.Ease
---@field InCirc Tween.Ease
---@field OutCirc Tween.Ease
---@field InOutCirc Tween.Ease
---@field InElastic Tween.Ease
---@field OutElastic Tween.Ease
---@field InOutElastic Tween.Ease
---@field InBack Tween.Ease
---@field OutBack Tween.Ease
---@field InOutBack Tween.Ease
---@field InBounce Tween.Ease
---@field OutBounce Tween.Ease
---@field InOutBounce Tween.Ease
---@field IntToEnum fun(number: integer): Tween.Ease
Tween.Ease = {}

---@class Tween.LoopType: Lang.Enum
---@field Restart Tween.LoopType
---@field Yoyo Tween.LoopType
---@field IntToEnum fun(number: integer): Tween.LoopType
Tween.LoopType = {}

---@class Tween.RotateMode: Lang.Enum
---@field Shortest Tween.RotateMode
---@field Full Tween.RotateMode
---@field IntToEnum fun(number: integer): Tween.RotateMode
Tween.RotateMode = {}

---@class Tween.Sequence: Tween.Tween
---@field New fun(): Tween.Sequence
---@field Append fun(self: Tween.Sequence, a2: Tween.Tween): Tween.Sequence
---@field AppendCallback fun(self: Tween.Sequence, a2: Tween.TweenCallback): Tween.Sequence
---@field AppendInterval fun(self: Tween.Sequence, a2: number): Tween.Sequence
---@field Join fun(self: Tween.Sequence, a2: Tween.Tween): Tween.Sequence
---@field Insert fun(self: Tween.Sequence, a2: number, a3: Tween.Tween): Tween.Sequence
---@field InsertCallback fun(self: Tween.Sequence, a2: number, a3: Tween.TweenCallback): Tween.Sequence
Tween.Sequence = {}

---@class Tween.Tween: Lang.Object
---@field duration number # read-only
---@field elapsed number # read-only
---@field SetEase fun(self: Tween.Tween, a2: Tween.Ease, a3?: number): Tween.Tween
---@field SetEase fun(self: Tween.Tween, a2: Engine.AnimationCurve): Tween.Tween
---@field SetDelay fun(self: Tween.Tween, a2: number): Tween.Tween
---@field SetLoops fun(self: Tween.Tween, a2: integer, a3?: Tween.LoopType): Tween.Tween
---@field SetIgnoreTimeScale fun(self: Tween.Tween, a2?: boolean): Tween.Tween
---@field SetTarget fun(self: Tween.Tween, a2: Engine.Object): Tween.Tween
---@field OnStart fun(self: Tween.Tween, a2: Tween.TweenCallback): Tween.Tween
---@field OnUpdate fun(self: Tween.Tween, a2: Tween.TweenCallback): Tween.Tween
---@field OnComplete fun(self: Tween.Tween, a2: Tween.TweenCallback): Tween.Tween
---@field OnKill fun(self: Tween.Tween, a2: Tween.TweenCallback): Tween.Tween
---@field Pause fun(self: Tween.Tween)
---@field Play fun(self: Tween.Tween)
---@field Complete fun(self: Tween.Tween)
---@field Kill fun(self: Tween.Tween, a2?: boolean)
---@field IsActive fun(self: Tween.Tween): boolean
---@field IsPlaying fun(self: Tween.Tween): boolean
---@field IsComplete fun(self: Tween.Tween): boolean
Tween.Tween = {}

---@alias Tween.TweenCallback userdata|fun()
---@type fun(body: function?, self?: table): Tween.TweenCallback
Tween.TweenCallback = nil

---@alias Tween.TweenCallback_float userdata|fun(a: number)
---@type fun(body: function?, self?: table): Tween.TweenCallback_float
Tween.TweenCallback_float = nil

---@alias Tween.TweenCallback_int userdata|fun(a: integer)
---@type fun(body: function?, self?: table): Tween.TweenCallback_int
Tween.TweenCallback_int = nil

---@class Tween.Tweens
---@field Value fun(a1: number, a2: number, a3: number, a4: Tween.TweenCallback_float): Tween.Tween
---@field ToFloat fun(a1: Tween.Core.Getter_float, a2: Tween.Core.Setter_float, a3: number, a4: number): Tween.Tween
---@field ToDouble fun(a1: Tween.Core.Getter_double, a2: Tween.Core.Setter_double, a3: number, a4: number): Tween.Tween
---@field ToInt fun(a1: Tween.Core.Getter_int, a2: Tween.Core.Setter_int, a3: integer, a4: number): Tween.Tween
---@field ToUInt fun(a1: Tween.Core.Getter_uint, a2: Tween.Core.Setter_uint, a3: integer, a4: number): Tween.Tween
---@field ToLong fun(a1: Tween.Core.Getter_long, a2: Tween.Core.Setter_long, a3: Lang.Int64, a4: number): Tween.Tween
---@field ToULong fun(a1: Tween.Core.Getter_ulong, a2: Tween.Core.Setter_ulong, a3: Lang.Int64, a4: number): Tween.Tween
---@field ToText fun(a1: Tween.Core.Getter_string, a2: Tween.Core.Setter_string, a3: string, a4: number): Tween.Tween
---@field ToVector2 fun(a1: Tween.Core.Getter_Vector2, a2: Tween.Core.Setter_Vector2, a3: Vector2, a4: number): Tween.Tween
---@field ToVector3 fun(a1: Tween.Core.Getter_Vector3, a2: Tween.Core.Setter_Vector3, a3: Vector3, a4: number): Tween.Tween
---@field ToVector4 fun(a1: Tween.Core.Getter_Vector4, a2: Tween.Core.Setter_Vector4, a3: Vector4, a4: number): Tween.Tween
---@field ToQuaternion fun(a1: Tween.Core.Getter_Quaternion, a2: Tween.Core.Setter_Quaternion, a3: Quaternion, a4: number): Tween.Tween
---@field ToColor fun(a1: Tween.Core.Getter_Color, a2: Tween.Core.Setter_Color, a3: Color, a4: number): Tween.Tween
---@field ToRect fun(a1: Tween.Core.Getter_Engine_Rect, a2: Tween.Core.Setter_Engine_Rect, a3: Engine.Rect, a4: number): Tween.Tween
---@field ToRectOffset fun(a1: Tween.Core.Getter_Engine_RectOffset, a2: Tween.Core.Setter_Engine_RectOffset, a3: Engine.RectOffset, a4: number): Tween.Tween
---@field Move fun(a1: Engine.Transform, a2: Vector3, a3: number): Tween.Tween
---@field LocalMove fun(a1: Engine.Transform, a2: Vector3, a3: number): Tween.Tween
---@field Scale fun(a1: Engine.Transform, a2: Vector3, a3: number): Tween.Tween
---@field Rotate fun(a1: Engine.Transform, a2: Vector3, a3: number, a4?: Tween.RotateMode): Tween.Tween
---@field LocalRotate fun(a1: Engine.Transform, a2: Vector3, a3: number, a4?: Tween.RotateMode): Tween.Tween
---@field Path fun(a1: Engine.Transform, a2: Lang.Array_Vector3_|table, a3: number, a4?: integer): Tween.Tween
---@field AnchoredMove fun(a1: Engine.RectTransform, a2: Vector2, a3: number): Tween.Tween
---@field Resize fun(a1: Engine.RectTransform, a2: Vector2, a3: number): Tween.Tween
---@field Fade fun(a1: Engine.CanvasGroup, a2: number, a3: number): Tween.Tween
---@field Fade fun(a1: Engine.Graphic, a2: number, a3: number): Tween.Tween
---@field Fade fun(a1: Engine.SpriteRenderer, a2: number, a3: number): Tween.Tween
---@field Tint fun(a1: Engine.Graphic, a2: Color, a3: number): Tween.Tween
---@field Tint fun(a1: Engine.SpriteRenderer, a2: Color, a3: number): Tween.Tween
---@field DelayedCall fun(a1: number, a2: Tween.TweenCallback, a3?: boolean): Tween.Tween
---@field Kill fun(a1: Engine.Object, a2?: boolean): integer
---@field KillAll fun()
Tween.Tweens = {}

---@class UIExpand
UIExpand = {}

---@class UIExpand.TableView
UIExpand.TableView = {}

---@alias UIExpand.TableView.CellCall userdata|fun(a: userdata, b: userdata)
---@type fun(body: function?, self?: table): UIExpand.TableView.CellCall
UIExpand.TableView.CellCall = nil

---@alias UIExpand.TableView.MoveCellCall userdata|fun(a: integer)
---@type fun(body: function?, self?: table): UIExpand.TableView.MoveCellCall
UIExpand.TableView.MoveCellCall = nil

---@alias UIExpand.TableView.SizeCall userdata|fun(a: integer, b: userdata): Vector2
---@type fun(body: function?, self?: table): UIExpand.TableView.SizeCall
UIExpand.TableView.SizeCall = nil

---@class UIExpand.UIMask
UIExpand.UIMask = {}

---@alias UIExpand.UIMask.eventFun userdata|fun()
---@type fun(body: function?, self?: table): UIExpand.UIMask.eventFun
UIExpand.UIMask.eventFun = nil

---@class UIExpand.UnfixedTableView
UIExpand.UnfixedTableView = {}

---@alias UIExpand.UnfixedTableView.CellCall userdata|fun(a: userdata, b: userdata)
---@type fun(body: function?, self?: table): UIExpand.UnfixedTableView.CellCall
UIExpand.UnfixedTableView.CellCall = nil

---@class UpdateManager: Lang.Object
---@field GetInstance fun(): UpdateManager
---@field Init fun(self: UpdateManager, a2: Lang.Action_string, a3: Lang.Action_string, a4: Lang.Action_string)
---@field OnFinish fun(self: UpdateManager)
---@field BeginDownload fun(self: UpdateManager, a2: string, a3: string, a4: string, a5: string, a6: integer)
---@field New fun(): UpdateManager
UpdateManager = {}

---@class Vector3
---@field Angle fun(a1: Vector3, a2: Vector3): number
---@field SignedAngle fun(a1: Vector3, a2: Vector3, a3: Vector3): number
Vector3 = {}

---@class Zip: Lang.Object
---@field GetZipFileInfo fun(a1: string, a2: Lang.Action_Zip_ZipFileList): Engine.Routine
---@field UnZipFiles fun(self: ZipFileList, a2: Lang.Action_float, a3: Lang.Action_string)
---@field UnzipStreamingAsset fun(a1: string, a2: string, a3: Lang.Action_float, a4: Lang.Action_string)
---@field DoUnObbStreamingAsset fun(a1: string, a2: string, a3: Lang.Action_float, a4: Lang.Action_string)
---@field Compress fun(a1: string, a2: string, a3: string, a4?: Lang.Int64)
---@field ZipAssets fun(a1: string, a2: string, a3: string, a4?: Lang.Int64, a5?: string)
---@field ZipAll fun(a1: string, a2: string, a3: string)
---@field New fun(): Zip
Zip = {}
