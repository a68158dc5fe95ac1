---@meta
-- Written by the build target `script-reference`.

---@class AndroidBehaviour: Lang.Object
---@field instance AndroidBehaviour # static # read-only
---@field CallStatic fun(self: AndroidBehaviour, javaClassName: string, methodName: string, ...: any)
---@field New fun(): AndroidBehaviour
AndroidBehaviour = {}

---@class AnimationClipEvent: Engine.Component
---@field animation Engine.Animation
---@field SetCallBack fun(self: AnimationClipEvent, callback: AnimationClipEvent.EventCallBack, en: string)
AnimationClipEvent = {}

---@alias AnimationClipEvent.EventCallBack userdata|fun()
---@type fun(body: function?, self?: table): AnimationClipEvent.EventCallBack
AnimationClipEvent.EventCallBack = nil

---@class AnimationEventListener: Engine.Component
AnimationEventListener = {}

---@class AnimationEventMgr: Lang.Object
---@field AddAnimationEvent fun(com: Engine.Component, callback: Lang.Action_string_string)
---@field RemoveAnimationEvent fun(com: Engine.Component)
---@field BroadcastEvent fun(com: Engine.Component, eventName: string, eventParam: string)
---@field New fun(): AnimationEventMgr
AnimationEventMgr = {}

---@class AudioManager: Lang.Object
---@field maxCountPerClip integer
---@field maxRunningAudio integer
---@field minDistance integer
---@field maxDistance integer
---@field bgmPath string
---@field volumeScaleBGM number
---@field volumeScale2D number
---@field volumeScale3D number
---@field volumeSettingBGM number
---@field volumeSetting2D number
---@field volumeSetting3D number
---@field GetInstance fun(): AudioManager
---@field Init fun(self: AudioManager)
---@field PlayHitAudio fun(self: AudioManager, position: Vector3, audioType: integer, materialType: integer)
---@field SetMusicVolume fun(self: AudioManager, percent: number)
---@field GetMusicVolume fun(self: AudioManager): number
---@field SetEffectVolume fun(self: AudioManager, percent: number)
---@field PlayAudioSpeech fun(self: AudioManager, path: string, volume?: number)
---@field StopSpeech fun(self: AudioManager)
---@field PlayLoopAudio fun(self: AudioManager, path: string, volume?: number): integer
---@field StopLoopAudio fun(self: AudioManager, id: integer)
---@field PlayAudio2D fun(self: AudioManager, path: string, volume?: number)
---@field PlayAudioOverride2D fun(self: AudioManager, path: string, volume?: number)
---@field PlayAudio3D fun(self: AudioManager, path: string, position: Vector3, isLoop?: boolean, logicGroup?: integer): Engine.AudioSource
---@field FadeInBGM fun(self: AudioManager, index: integer, callback?: Lang.Action_float)
---@field FadeOutBGM fun(self: AudioManager, index: integer, onStopped?: Lang.Action)
---@field PlayCGBGM fun(self: AudioManager, path: string)
---@field StopCGBGM fun(self: AudioManager)
---@field PlayBGM fun(self: AudioManager, index: integer, path: string, nextBgmCall?: Lang.Action_float)
---@field Update fun(self: AudioManager)
---@field StopBGM fun(self: AudioManager)
---@field PlayClick fun()
---@field New fun(): AudioManager
AudioManager = {}

---@class AutoDestroyer: Engine.Component
---@field lifeTime number
AutoDestroyer = {}

---@class BaseController: Lang.Object
---@field Update fun(self: BaseController)
---@field New fun(): BaseController
BaseController = {}

---@class BezierPath: Engine.Component
---@field transformList Lang.Array_Engine_Transform_
---@field GetBezierPath fun(self: BezierPath, resolution?: integer): Lang.Array_Vector3_
---@field GetBezierPath fun(positionList: Lang.Array_Vector3_|table, resolution?: integer): Lang.Array_Vector3_
BezierPath = {}

---@class BuffBar: Engine.Component
---@field lookTarget Engine.Transform
---@field baseBuffIcon Engine.SceneObject
---@field width number
---@field space number
---@field AddBuffIcon fun(self: BuffBar, sp: Engine.Sprite): Engine.SceneObject
---@field RemoveBuffIcon fun(self: BuffBar, go: Engine.SceneObject)
---@field RefreshBuffPos fun(self: BuffBar)
BuffBar = {}

---@class BuildingNode: Engine.Component
---@field IsVisible boolean # read-only
BuildingNode = {}

---@class ButtonEx: Engine.UI.Button
---@field controlText SdfText.Text
---@field textNormalColor Color
---@field textDisableColor Color
---@field textShadow Engine.UI.Shadow
---@field textShadowNormalColor Color
---@field textShadowDisableColor Color
---@field textShadow2 Engine.UI.Shadow
---@field textShadow2NormalColor Color
---@field textShadow2DisableColor Color
---@field bounceWhenEnable boolean
---@field tweenWhenClick boolean
---@field clickSound string
---@field disableClickSound string
---@field clickSoundVolume number
---@field clickInterval number
---@field state integer
---@field interactable boolean
---@field onInteractableChanged Lang.Action_bool
---@field SetScale fun(self: ButtonEx, scale: Vector3)
---@field AddClickEvent fun(self: ButtonEx, _action: Engine.Events.Listener, _actionDisable?: Lang.Action)
---@field AddPointerDownUpEvent fun(self: ButtonEx, action: Lang.Action, action2?: Lang.Action)
---@field AddPointerDownUpExitEvent fun(self: ButtonEx, action: Lang.Action, action2?: Lang.Action, action3?: Lang.Action)
---@field AddPointerClickEvent fun(self: ButtonEx, action: Lang.Action)
---@field RemovePointClickEvent fun(self: ButtonEx)
---@field OnPointerClick fun(self: ButtonEx, event: Engine.EventSystem.PointerEventData)
---@field OnPointerDown fun(self: ButtonEx, event: Engine.EventSystem.PointerEventData)
---@field OnPointerUp fun(self: ButtonEx, event: Engine.EventSystem.PointerEventData)
---@field OnPointerExit fun(self: ButtonEx, event: Engine.EventSystem.PointerEventData)
ButtonEx = {}

---@class CTerritoryHelper: Lang.Object
---@field SetCfgData fun(self: CTerritoryHelper, grid_length: integer)
---@field CreateTerritory fun(self: CTerritoryHelper, mesh: Engine.Mesh, points: Lang.Array_integer_|table, type: integer, isRound: boolean)
---@field New fun(): CTerritoryHelper
CTerritoryHelper = {}

---@class CameraController: Engine.Component
---@field canOperate boolean
---@field lockY boolean
---@field OnBeginMove Lang.Action
---@field OnMove Lang.Action
---@field OnClick Lang.Action_Engine_EventSystem_PointerEventData
---@field scrollAble boolean
---@field touch Engine.SceneObject
---@field StopInertia fun(self: CameraController)
---@field OnPointerDown fun(self: CameraController, e: Engine.EventSystem.PointerEventData)
---@field OnPointerUp fun(self: CameraController, e: Engine.EventSystem.PointerEventData)
---@field OnPointerClick fun(self: CameraController, e: Engine.EventSystem.PointerEventData)
---@field OnScroll fun(self: CameraController, e: Engine.EventSystem.PointerEventData)
---@field OnBeginDrag fun(self: CameraController, e: Engine.EventSystem.PointerEventData)
---@field OnDrag fun(self: CameraController, e: Engine.EventSystem.PointerEventData)
---@field OnEndDrag fun(self: CameraController, e: Engine.EventSystem.PointerEventData)
---@field LookAt fun(self: CameraController, pos: Vector3, isLerp?: boolean)
CameraController = {}

---@class ChatSDKModule
---@field Awake fun(): integer
---@field Release fun(): integer
---@field CallSDK fun(type: integer, json: string)
ChatSDKModule = {}

---@class ChineseConvertLetter: Lang.Object
---@field GetInstance fun(): ChineseConvertLetter
---@field GetSpellCode fun(text: string): string
---@field New fun(): ChineseConvertLetter
ChineseConvertLetter = {}

---@class CityPeopleController: Lang.Object
---@field _go Engine.SceneObject # read-only
---@field _transform Engine.Transform # read-only
---@field _spriteTrans Engine.Transform # read-only
---@field _animator Engine.Animator # read-only
---@field _sprite Engine.SpriteRenderer # read-only
---@field _shadow Engine.MeshRenderer # read-only
---@field isMoving boolean # read-only
---@field isSimpleMove boolean # read-only
---@field moveType integer # read-only
---@field stopDistance number # read-only
---@field moveSpeed number # read-only
---@field SetProperty fun(self: CityPeopleController, isSimpleMove: boolean, moveSpeed: number, stopDistance: number)
---@field SetSpriteRenderQueue fun(self: CityPeopleController, queue: integer)
---@field SetShadowRenderQueue fun(self: CityPeopleController, queue: integer)
---@field SetGameObject fun(self: CityPeopleController, go: Engine.SceneObject)
---@field MoveTo fun(self: CityPeopleController, point: Vector3, type: integer, speed: number): boolean
---@field LookAt fun(self: CityPeopleController, point: Vector3)
---@field UpdateMove fun(self: CityPeopleController): boolean
---@field Destroy fun(self: CityPeopleController)
---@field SetColor fun(self: CityPeopleController, color: Color)
---@field SetMoveState fun(self: CityPeopleController, moving: boolean, type?: integer)
---@field PlayAnimation fun(self: CityPeopleController, name: string)
---@field StopAnimation fun(self: CityPeopleController, name: string)
---@field New fun(): CityPeopleController
CityPeopleController = {}

---@class ColliderButton: Engine.Component
---@field meshCollider Engine.MeshCollider
---@field meshVertices Lang.Array_Vector3_
---@field meshTriangles Lang.Array_integer_
---@field AddClickEvent fun(self: ColliderButton, action: Engine.Events.Listener)
---@field OnClick fun(self: ColliderButton)
ColliderButton = {}

---@class ControllerManager: Lang.Object
---@field GetInstance fun(): ControllerManager
---@field Init fun(self: ControllerManager)
---@field InitValues fun(self: ControllerManager)
---@field Update fun(self: ControllerManager)
---@field Add fun(self: ControllerManager, id: string, role: BaseController)
---@field Find fun(self: ControllerManager, id: string, includeAgent?: boolean): BaseController
---@field Remove fun(self: ControllerManager, id: string)
---@field New fun(): ControllerManager
ControllerManager = {}

---@class CustomCurveCfg: Engine.Component
---@field count integer # read-only
---@field GetCurve fun(self: CustomCurveCfg, index: integer): Engine.AnimationCurve
CustomCurveCfg = {}

---@class DataReportUtils
---@field Report fun(eventKey: string?, parameterName?: string?, parameterValue?: string?)
---@field SetUserId fun(userId: string)
---@field SetUserProperty fun(name: string, property: string)
---@field TrackRichEvent fun(eventName: string, keyValueList?: Lang.Array_string_|table)
---@field LogAppEvent fun(eventName: string, keyValueList?: Lang.Array_string_|table, valueToSum?: string?)
DataReportUtils = {}

---@class Debugger
---@field Log fun(text: string)
---@field LogWarning fun(text: string)
---@field LogError fun(text: string)
Debugger = {}

---@class Device: Lang.Object
---@field AddLocalNotification fun(type: integer, title: string, message: string, delayMs: integer, isRepeatDaily?: boolean)
---@field SwitchLocalNotification fun(type: integer, enable: boolean)
---@field CopyToPastBoard fun(txt: string)
---@field GetSDCardSelfPath fun(): string
---@field GetPushToken fun(): string
---@field OnRecvPushToken fun(token: string)
---@field OnRequireFCMPermission fun(complete: boolean, msg: string)
---@field OnCheckFCMDependResult fun(available: boolean)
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
---@field CheckFCMDependAsync fun(cb: Lang.Action_bool)
---@field RequireFCMPermissionAsync fun(cb: Lang.Action_bool_string)
---@field OpenWebView fun(url: string)
---@field GetModel fun(): string
---@field GetPlatform fun(): string
---@field GetIPAddress fun(): Engine.Routine
---@field GetIP fun(): string
---@field BindGoogleAccount fun(clientId: string, successCallback: Lang.Action_string, failedCallback: Lang.Action_string)
---@field BindFBAccount fun(successCallback: Lang.Action_string, failedCallback: Lang.Action_string)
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

---@class DragButtonEx: ButtonEx
---@field parentScrollRect Engine.UI.ScrollRect
---@field OnPointerClick fun(self: DragButtonEx, event: Engine.EventSystem.PointerEventData)
---@field AddDragEvent fun(self: DragButtonEx, beginDrag: DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData, drag: DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData, endDrag: DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData)
---@field OnBeginDrag fun(self: DragButtonEx, event: Engine.EventSystem.PointerEventData)
---@field OnDrag fun(self: DragButtonEx, event: Engine.EventSystem.PointerEventData)
---@field OnEndDrag fun(self: DragButtonEx, event: Engine.EventSystem.PointerEventData)
DragButtonEx = {}

---@alias DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData userdata|fun(a: Engine.EventSystem.PointerEventData): boolean
---@type fun(body: function?, self?: table): DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData
DragButtonEx.dragEvent_Engine_EventSystem_PointerEventData = nil

---@class EffectSyncAnimatorSpeed: Engine.Component
---@field animatorCtrl StepDrivenAnimatorController
---@field particleCtrls Lang.List_StepDrivenParticleSystemController_
---@field AddParticleCtrl fun(self: EffectSyncAnimatorSpeed, c: StepDrivenParticleSystemController)
EffectSyncAnimatorSpeed = {}

---@class EmojiText: Engine.UI.Text
---@field s_HrefRegex EmojiText.HrefPattern # static # read-only
---@field onHrefClick EmojiText.VoidOnHrefClick
---@field emojiText string # read-only
---@field preferredWidth number # read-only
---@field preferredHeight number # read-only
---@field SetVerticesDirty fun(self: EmojiText)
---@field SetTextAlignment fun(self: EmojiText)
---@field SetUITextThatHasEmoji fun(self: EmojiText, inputString: string): string
---@field OnPointerClick fun(self: EmojiText, eventData: Engine.EventSystem.PointerEventData)
EmojiText = {}

---@alias EmojiText.VoidOnHrefClick userdata|fun(a: string)
---@type fun(body: function?, self?: table): EmojiText.VoidOnHrefClick
EmojiText.VoidOnHrefClick = nil

---@class Engine
Engine = {}

---@class Engine.AmbientMode: Lang.Enum
---@field Trilight Engine.AmbientMode
---@field Flat Engine.AmbientMode
---@field IntToEnum fun(number: integer): Engine.AmbientMode
Engine.AmbientMode = {}

---@class Engine.Animation: Engine.Component
---@field states Lang.Array_Engine_AnimationState_ # read-only
---@field clip Engine.AnimationClip
---@field playAutomatically boolean
---@field Play fun(self: Engine.Animation, name?: string): boolean
---@field Stop fun(self: Engine.Animation, name?: string)
---@field IsPlaying fun(self: Engine.Animation, name?: string): boolean
---@field Sample fun(self: Engine.Animation)
---@field AddClip fun(self: Engine.Animation, added: Engine.AnimationClip, name: string)
---@field GetState fun(self: Engine.Animation, name: string): Engine.AnimationState
---@field GetClipCount fun(self: Engine.Animation): integer
Engine.Animation = {}

---@class Engine.AnimationClip: Engine.Object
---@field events Lang.Array_Engine_AnimationEvent_ # read-only
---@field length number # read-only
---@field wrapMode Engine.WrapMode
---@field AddEvent fun(self: Engine.AnimationClip, event: Engine.AnimationEvent)
Engine.AnimationClip = {}

---@class Engine.AnimationCurve: Lang.Object
---@field keys Lang.Array_Engine_Keyframe_ # read-only
---@field New fun(...: Engine.Keyframe): Engine.AnimationCurve
---@field Linear fun(startTime: number, startValue: number, endTime: number, endValue: number): Engine.AnimationCurve
---@field EaseInOut fun(startTime: number, startValue: number, endTime: number, endValue: number): Engine.AnimationCurve
---@field Evaluate fun(self: Engine.AnimationCurve, time: number): number
---@field AddKey fun(self: Engine.AnimationCurve, key: Engine.Keyframe): integer
Engine.AnimationCurve = {}

---@class Engine.AnimationEvent: Lang.Object
---@field time number
---@field functionName string
---@field stringParameter string
---@field New fun(time: number, functionName: string, stringParameter?: string): Engine.AnimationEvent
Engine.AnimationEvent = {}

---@class Engine.AnimationState: Lang.Object
---@field name string # read-only
---@field clip Engine.AnimationClip # read-only
---@field length number # read-only
---@field time number
---@field normalizedTime number
---@field wrapMode Engine.WrapMode
---@field speed number
---@field enabled boolean
Engine.AnimationState = {}

---@class Engine.Animator: Engine.Component
---@field controller Engine.AnimatorController
---@field speed number
---@field cullingMode Engine.AnimatorCullingMode
---@field GetBool fun(self: Engine.Animator, name: string): boolean
---@field SetBool fun(self: Engine.Animator, name: string, value: boolean)
---@field GetInteger fun(self: Engine.Animator, name: string): integer
---@field SetInteger fun(self: Engine.Animator, name: string, value: integer)
---@field GetFloat fun(self: Engine.Animator, name: string): number
---@field SetFloat fun(self: Engine.Animator, name: string, value: number)
---@field SetTrigger fun(self: Engine.Animator, name: string)
---@field ResetTrigger fun(self: Engine.Animator, name: string)
---@field HasState fun(self: Engine.Animator, name: string): boolean
---@field Play fun(self: Engine.Animator, state: string, normalizedTime?: number?)
---@field CrossFade fun(self: Engine.Animator, state: string, normalizedDuration: number, normalizedTime?: number?)
---@field GetCurrentStateInfo fun(self: Engine.Animator): Engine.AnimatorStateInfo
---@field IsInTransition fun(self: Engine.Animator): boolean
---@field Advance fun(self: Engine.Animator, seconds: number)
---@field Rebind fun(self: Engine.Animator)
Engine.Animator = {}

---@class Engine.AnimatorController: Engine.Object
---@field animationClips Lang.Array_Engine_AnimationClip_ # read-only
Engine.AnimatorController = {}

---@class Engine.AnimatorCullingMode: Lang.Enum
---@field AlwaysAnimate Engine.AnimatorCullingMode
---@field CullUpdateTransforms Engine.AnimatorCullingMode
---@field CullCompletely Engine.AnimatorCullingMode
---@field IntToEnum fun(number: integer): Engine.AnimatorCullingMode
Engine.AnimatorCullingMode = {}

---@class Engine.AnimatorStateInfo: Lang.Object
---@field name string # read-only
---@field length number # read-only
---@field normalizedTime number # read-only
---@field loop boolean # read-only
---@field New fun(...: any): Engine.AnimatorStateInfo
---@field IsName fun(self: Engine.AnimatorStateInfo, wanted: string): boolean
Engine.AnimatorStateInfo = {}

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
---@field Quit fun(exitCode?: integer)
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
---@field LoadFromFile fun(path: string): Engine.AssetBundle
---@field LoadFromFileAsync fun(path: string): Engine.AssetBundleCreateRequest
---@field GetAllLoaded fun(): Lang.Array_Engine_AssetBundle_
---@field GetAllAssetNames fun(self: Engine.AssetBundle): Lang.Array_string_
---@field LoadAsset fun(self: Engine.AssetBundle, name: string, type: table): Engine.Object
---@field LoadAsset fun(self: Engine.AssetBundle, name: string): Engine.Object
---@field LoadAssetAsync fun(self: Engine.AssetBundle, name: string, type: table): Engine.AssetBundleRequest
---@field LoadAllAssets fun(self: Engine.AssetBundle, type: table): Lang.Array_Engine_Object_
---@field Unload fun(self: Engine.AssetBundle, unloadAllLoadedObjects: boolean)
Engine.AssetBundle = {}

---@class Engine.AssetBundleCreateRequest: Engine.AsyncOperation
---@field assetBundle Engine.AssetBundle # read-only
Engine.AssetBundleCreateRequest = {}

---@class Engine.AssetBundleManifest: Engine.Object
---@field GetAllAssetBundles fun(self: Engine.AssetBundleManifest): Lang.Array_string_
---@field GetAllDependencies fun(self: Engine.AssetBundleManifest, bundleName: string): Lang.Array_string_
Engine.AssetBundleManifest = {}

---@class Engine.AssetBundleRequest: Engine.AsyncOperation
---@field asset Engine.Object # read-only
Engine.AssetBundleRequest = {}

---@class Engine.AsyncOperation: Lang.Object
---@field isDone boolean # read-only
---@field progress number # read-only
---@field OnCompleted fun(self: Engine.AsyncOperation, callback: Lang.Action_Engine_AsyncOperation)
Engine.AsyncOperation = {}

---@class Engine.AudioClip: Engine.Object
---@field length number # read-only
---@field samples integer # read-only
---@field channels integer # read-only
---@field frequency integer # read-only
---@field Create fun(name: string, frames: integer, channels: integer, frequency: integer, read: Engine.AudioClip.PCMReaderCallback, setPosition?: Engine.AudioClip.PCMSetPositionCallback): Engine.AudioClip
Engine.AudioClip = {}

---@alias Engine.AudioClip.PCMReaderCallback userdata|fun(a: Lang.Array_number_)
---@type fun(body: function?, self?: table): Engine.AudioClip.PCMReaderCallback
Engine.AudioClip.PCMReaderCallback = nil

---@alias Engine.AudioClip.PCMSetPositionCallback userdata|fun(a: integer)
---@type fun(body: function?, self?: table): Engine.AudioClip.PCMSetPositionCallback
Engine.AudioClip.PCMSetPositionCallback = nil

---@class Engine.AudioListener: Engine.Component
Engine.AudioListener = {}

---@class Engine.AudioRolloffMode: Lang.Enum
---@field Logarithmic Engine.AudioRolloffMode
---@field Linear Engine.AudioRolloffMode
---@field IntToEnum fun(number: integer): Engine.AudioRolloffMode
Engine.AudioRolloffMode = {}

---@class Engine.AudioSource: Engine.Component
---@field isPlaying boolean # read-only
---@field clip Engine.AudioClip
---@field time number
---@field volume number
---@field playOnAwake boolean
---@field loop boolean
---@field mute boolean
---@field pitch number
---@field spatialBlend number
---@field rolloffMode Engine.AudioRolloffMode
---@field minDistance number
---@field maxDistance number
---@field spread number
---@field Play fun(self: Engine.AudioSource)
---@field PlayOneShot fun(self: Engine.AudioSource, shot: Engine.AudioClip, volumeScale?: number)
---@field Pause fun(self: Engine.AudioSource)
---@field UnPause fun(self: Engine.AudioSource)
---@field Stop fun(self: Engine.AudioSource)
Engine.AudioSource = {}

---@class Engine.Bounds: Lang.Object
---@field center Vector3
---@field size Vector3
---@field extents Vector3 # read-only
---@field min Vector3 # read-only
---@field max Vector3 # read-only
---@field New fun(center: Vector3, size: Vector3): Engine.Bounds
---@field Encapsulate fun(self: Engine.Bounds, point: Vector3)
---@field Encapsulate fun(self: Engine.Bounds, other: Engine.Bounds)
---@field Contains fun(self: Engine.Bounds, point: Vector3): boolean
---@field Intersects fun(self: Engine.Bounds, other: Engine.Bounds): boolean
---@field ClosestPoint fun(self: Engine.Bounds, point: Vector3): Vector3
---@field Raycast fun(self: Engine.Bounds, ray: Engine.Ray): number?
Engine.Bounds = {}

---@class Engine.BoxCollider: Engine.Collider
---@field size Vector3
Engine.BoxCollider = {}

---@class Engine.BoxCollider2D: Engine.Collider2D
---@field size Vector2
Engine.BoxCollider2D = {}

---@class Engine.BuiltinResources
---@field Load fun(name: string): Engine.Object
---@field Load fun(name: string, type: table): Engine.Object
Engine.BuiltinResources = {}

---@class Engine.Camera: Engine.Component
---@field main Engine.Camera # static # read-only
---@field onPreRender Engine.Camera.CameraCallback # static
---@field onPostRender Engine.Camera.CameraCallback # static
---@field clearFlags Engine.CameraClearFlags
---@field backgroundColor Color
---@field cullingMask integer
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearClipPlane number
---@field farClipPlane number
---@field depth number
---@field targetTexture Engine.RenderTexture
---@field pixelWidth integer # read-only
---@field pixelHeight integer # read-only
---@field aspect number # read-only
---@field WorldToScreenPoint fun(self: Engine.Camera, point: Vector3): Vector3
---@field ScreenToWorldPoint fun(self: Engine.Camera, point: Vector3): Vector3
---@field WorldToViewportPoint fun(self: Engine.Camera, point: Vector3): Vector3
---@field ViewportToWorldPoint fun(self: Engine.Camera, point: Vector3): Vector3
---@field ScreenPointToRay fun(self: Engine.Camera, point: Vector2): Engine.Ray
---@field Render fun(self: Engine.Camera)
Engine.Camera = {}

---@alias Engine.Camera.CameraCallback userdata|fun(a: Engine.Camera)
---@type fun(body: function?, self?: table): Engine.Camera.CameraCallback
Engine.Camera.CameraCallback = nil

---@class Engine.CameraClearFlags: Lang.Enum
---@field SolidColor Engine.CameraClearFlags
---@field Depth Engine.CameraClearFlags
---@field Nothing Engine.CameraClearFlags
---@field IntToEnum fun(number: integer): Engine.CameraClearFlags
Engine.CameraClearFlags = {}

---@class Engine.Canvas: Engine.UI.UIComponent
---@field renderMode Engine.RenderMode
---@field worldCamera Engine.Camera
---@field planeDistance number
---@field pixelPerfect boolean
---@field overrideSorting boolean
---@field sortingLayerName string
---@field sortingOrder integer
---@field scaleFactor number # read-only
---@field referencePixelsPerUnit number # read-only
---@field rootCanvas Engine.Canvas # read-only
---@field isRootCanvas boolean # read-only
---@field willRenderCanvases Engine.Canvas.WillRenderCanvases # static
---@field Flush fun()
Engine.Canvas = {}

---@alias Engine.Canvas.WillRenderCanvases userdata|fun()
---@type fun(body: function?, self?: table): Engine.Canvas.WillRenderCanvases
Engine.Canvas.WillRenderCanvases = nil

---@class Engine.CanvasGroup: Engine.UI.UIComponent
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
---@field ignoreParentGroups boolean
Engine.CanvasGroup = {}

---@class Engine.CapsuleCollider: Engine.Collider
---@field radius number
---@field height number
Engine.CapsuleCollider = {}

---@class Engine.CircleCollider2D: Engine.Collider2D
---@field radius number
Engine.CircleCollider2D = {}

---@class Engine.Collider: Engine.Component
---@field bounds Engine.Bounds # read-only
---@field center Vector3
---@field isTrigger boolean
Engine.Collider = {}

---@class Engine.Collider2D: Engine.Component
---@field offset Vector2
---@field OverlapPoint fun(self: Engine.Collider2D, point: Vector2): boolean
Engine.Collider2D = {}

---@class Engine.Color32: Lang.Object
---@field r integer
---@field g integer
---@field b integer
---@field a integer
---@field New fun(r: integer, g: integer, b: integer, a?: integer): Engine.Color32
---@field From fun(c: Color): Engine.Color32
---@field ToColor fun(self: Engine.Color32): Color
Engine.Color32 = {}

---@class Engine.Component: Engine.Object
---@field gameObject Engine.SceneObject # read-only
---@field transform Engine.Transform # read-only
---@field enabled boolean
---@field isActiveAndEnabled boolean # read-only
---@field SetActiveGO fun(self: Engine.Component, active: boolean)
---@field RequireComponent fun(self: Engine.Component, kind: table): Engine.Component
---@field GetComponent fun(self: Engine.Component, type: table): Engine.Component
---@field GetComponents fun(self: Engine.Component, type: table): Lang.Array_Engine_Component_
---@field GetComponentInChildren fun(self: Engine.Component, type: table, includeInactive?: boolean): Engine.Component
---@field GetComponentsInChildren fun(self: Engine.Component, type: table, includeInactive?: boolean): Lang.Array_Engine_Component_
---@field GetComponentInParent fun(self: Engine.Component, type: table, includeInactive?: boolean): Engine.Component
---@field SendMessage fun(self: Engine.Component, method: string, argument?: any): boolean
---@field StartRoutine fun(self: Engine.Component, routine: Engine.Routine): Engine.Routine
---@field StopAllRoutines fun(self: Engine.Component)
---@field Invoke fun(self: Engine.Component, action: Lang.Action, seconds: number): Engine.Routine
---@field CancelInvokes fun(self: Engine.Component)
Engine.Component = {}

---@class Engine.EventSystem
Engine.EventSystem = {}

---@class Engine.EventSystem.AxisEventData: Engine.EventSystem.BaseEventData
---@field moveVector Vector2
---@field moveDir Engine.EventSystem.MoveDirection
Engine.EventSystem.AxisEventData = {}

---@class Engine.EventSystem.BaseEventData: Lang.Object
---@field used boolean # read-only
---@field Use fun(self: Engine.EventSystem.BaseEventData)
---@field Reset fun(self: Engine.EventSystem.BaseEventData)
---@field New fun(): Engine.EventSystem.BaseEventData
Engine.EventSystem.BaseEventData = {}

---@class Engine.EventSystem.CustomInputModule: Engine.Component
---@field horizontalAxis string
---@field verticalAxis string
---@field submitButton string
---@field cancelButton string
---@field inputActionsPerSecond number
---@field repeatDelay number
---@field forceModuleActive boolean
---@field allowActivationOnMobileDevice boolean
---@field inputMode Engine.EventSystem.CustomInputModule.InputMode # read-only
---@field focusedObject Engine.SceneObject # read-only
Engine.EventSystem.CustomInputModule = {}

---@class Engine.EventSystem.CustomInputModule.InputMode: Lang.Enum
---@field Mouse Engine.EventSystem.CustomInputModule.InputMode
---@field Buttons Engine.EventSystem.CustomInputModule.InputMode
---@field IntToEnum fun(number: integer): Engine.EventSystem.CustomInputModule.InputMode
Engine.EventSystem.CustomInputModule.InputMode = {}

---@class Engine.EventSystem.EventSystem: Engine.Component
---@field current Engine.EventSystem.EventSystem # static # read-only
---@field selected Engine.SceneObject # read-only
---@field firstSelected Engine.SceneObject
---@field sendNavigationEvents boolean
---@field dragThreshold integer
---@field SetSelected fun(self: Engine.EventSystem.EventSystem, object: Engine.SceneObject, cause?: Engine.EventSystem.BaseEventData)
---@field IsPointerOverObject fun(self: Engine.EventSystem.EventSystem, pointerId?: integer): boolean
---@field RaycastAll fun(point: Vector2): Lang.Array_Engine_EventSystem_RaycastResult_
Engine.EventSystem.EventSystem = {}

---@class Engine.EventSystem.EventTrigger: Engine.Component
---@field triggers Lang.List_Engine_EventSystem_EventTrigger_Entry_ # read-only
---@field GetEvent fun(self: Engine.EventSystem.EventTrigger, type: Engine.EventSystem.EventTriggerType): Engine.Events.Event_BaseEventData
Engine.EventSystem.EventTrigger = {}

---@class Engine.EventSystem.EventTrigger.Entry: Lang.Object
---@field eventID Engine.EventSystem.EventTriggerType
---@field callback Engine.Events.Event_BaseEventData # read-only
---@field New fun(): Engine.EventSystem.EventTrigger.Entry
Engine.EventSystem.EventTrigger.Entry = {}

---@class Engine.EventSystem.EventTriggerType: Lang.Enum
---@field PointerEnter Engine.EventSystem.EventTriggerType
---@field PointerExit Engine.EventSystem.EventTriggerType
---@field PointerDown Engine.EventSystem.EventTriggerType
---@field PointerUp Engine.EventSystem.EventTriggerType
---@field PointerClick Engine.EventSystem.EventTriggerType
---@field Drag Engine.EventSystem.EventTriggerType
---@field Drop Engine.EventSystem.EventTriggerType
---@field Scroll Engine.EventSystem.EventTriggerType
---@field UpdateSelected Engine.EventSystem.EventTriggerType
---@field Select Engine.EventSystem.EventTriggerType
---@field Deselect Engine.EventSystem.EventTriggerType
---@field Move Engine.EventSystem.EventTriggerType
---@field InitializePotentialDrag Engine.EventSystem.EventTriggerType
---@field BeginDrag Engine.EventSystem.EventTriggerType
---@field EndDrag Engine.EventSystem.EventTriggerType
---@field Submit Engine.EventSystem.EventTriggerType
---@field Cancel Engine.EventSystem.EventTriggerType
---@field IntToEnum fun(number: integer): Engine.EventSystem.EventTriggerType
Engine.EventSystem.EventTriggerType = {}

---@class Engine.EventSystem.GraphicRaycaster: Engine.UI.UIComponent
---@field Raycast fun(self: Engine.EventSystem.GraphicRaycaster, point: Vector2): Lang.Array_Engine_EventSystem_RaycastResult_
Engine.EventSystem.GraphicRaycaster = {}

---@class Engine.EventSystem.MoveDirection: Lang.Enum
---@field Left Engine.EventSystem.MoveDirection
---@field Up Engine.EventSystem.MoveDirection
---@field Right Engine.EventSystem.MoveDirection
---@field Down Engine.EventSystem.MoveDirection
---@field None Engine.EventSystem.MoveDirection
---@field IntToEnum fun(number: integer): Engine.EventSystem.MoveDirection
Engine.EventSystem.MoveDirection = {}

---@class Engine.EventSystem.PointerButton: Lang.Enum
---@field Left Engine.EventSystem.PointerButton
---@field Right Engine.EventSystem.PointerButton
---@field Middle Engine.EventSystem.PointerButton
---@field IntToEnum fun(number: integer): Engine.EventSystem.PointerButton
Engine.EventSystem.PointerButton = {}

---@class Engine.EventSystem.PointerEventData: Engine.EventSystem.BaseEventData
---@field pointerId integer # read-only
---@field button Engine.EventSystem.PointerButton
---@field position Vector2
---@field delta Vector2
---@field pressPosition Vector2
---@field scrollDelta Vector2
---@field clickTime number
---@field clickCount integer
---@field eligibleForClick boolean
---@field dragging boolean
---@field useDragThreshold boolean
---@field pointerEnter Engine.SceneObject # read-only
---@field pointerPress Engine.SceneObject
---@field lastPress Engine.SceneObject # read-only
---@field pointerDrag Engine.SceneObject
---@field pointerCurrentRaycast Engine.EventSystem.RaycastResult
---@field pointerPressRaycast Engine.EventSystem.RaycastResult
---@field hovered Lang.Array_Engine_SceneObject_ # read-only
---@field enterEventCamera Engine.Camera # read-only
---@field pressEventCamera Engine.Camera # read-only
---@field New fun(): Engine.EventSystem.PointerEventData
Engine.EventSystem.PointerEventData = {}

---@class Engine.EventSystem.RaycastResult: Lang.Object
---@field gameObject Engine.SceneObject
---@field camera Engine.Camera
---@field screenPosition Vector2
---@field worldPosition Vector3
---@field New fun(...: any): Engine.EventSystem.RaycastResult
Engine.EventSystem.RaycastResult = {}

---@class Engine.Events
Engine.Events = {}

---@class Engine.Events.Event: Lang.Object
---@field AddListener fun(self: Engine.Events.Event, listener: Engine.Events.Listener)
---@field RemoveListener fun(self: Engine.Events.Event, listener: Engine.Events.Listener)
---@field RemoveAllListeners fun(self: Engine.Events.Event)
---@field Invoke fun(self: Engine.Events.Event)
Engine.Events.Event = {}

---@class Engine.Events.Event_BaseEventData: Lang.Object
---@field AddListener fun(self: Engine.Events.Event_BaseEventData, listener: Engine.Events.Listener_Engine_EventSystem_BaseEventData)
---@field RemoveListener fun(self: Engine.Events.Event_BaseEventData, listener: Engine.Events.Listener_Engine_EventSystem_BaseEventData)
---@field RemoveAllListeners fun(self: Engine.Events.Event_BaseEventData)
---@field Invoke fun(self: Engine.Events.Event_BaseEventData, value: Engine.EventSystem.BaseEventData)
Engine.Events.Event_BaseEventData = {}

---@class Engine.Events.Event_Vector2: Lang.Object
---@field AddListener fun(self: Engine.Events.Event_Vector2, listener: Engine.Events.Listener_Vector2)
---@field RemoveListener fun(self: Engine.Events.Event_Vector2, listener: Engine.Events.Listener_Vector2)
---@field RemoveAllListeners fun(self: Engine.Events.Event_Vector2)
---@field Invoke fun(self: Engine.Events.Event_Vector2, value: Vector2)
Engine.Events.Event_Vector2 = {}

---@class Engine.Events.Event_bool: Lang.Object
---@field AddListener fun(self: Engine.Events.Event_bool, listener: Engine.Events.Listener_bool)
---@field RemoveListener fun(self: Engine.Events.Event_bool, listener: Engine.Events.Listener_bool)
---@field RemoveAllListeners fun(self: Engine.Events.Event_bool)
---@field Invoke fun(self: Engine.Events.Event_bool, value: boolean)
Engine.Events.Event_bool = {}

---@class Engine.Events.Event_float: Lang.Object
---@field AddListener fun(self: Engine.Events.Event_float, listener: Engine.Events.Listener_float)
---@field RemoveListener fun(self: Engine.Events.Event_float, listener: Engine.Events.Listener_float)
---@field RemoveAllListeners fun(self: Engine.Events.Event_float)
---@field Invoke fun(self: Engine.Events.Event_float, value: number)
Engine.Events.Event_float = {}

---@class Engine.Events.Event_string: Lang.Object
---@field AddListener fun(self: Engine.Events.Event_string, listener: Engine.Events.Listener_string)
---@field RemoveListener fun(self: Engine.Events.Event_string, listener: Engine.Events.Listener_string)
---@field RemoveAllListeners fun(self: Engine.Events.Event_string)
---@field Invoke fun(self: Engine.Events.Event_string, value: string)
Engine.Events.Event_string = {}

---@alias Engine.Events.Listener userdata|fun()
---@type fun(body: function?, self?: table): Engine.Events.Listener
Engine.Events.Listener = nil

---@alias Engine.Events.Listener_Engine_EventSystem_BaseEventData userdata|fun(a: Engine.EventSystem.BaseEventData)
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

---@class Engine.FilterMode: Lang.Enum
---@field Point Engine.FilterMode
---@field Bilinear Engine.FilterMode
---@field IntToEnum fun(number: integer): Engine.FilterMode
Engine.FilterMode = {}

---@class Engine.Font: Engine.Object
---@field default Engine.Font # static # read-only
---@field HasCharacter fun(self: Engine.Font, codePoint: integer): boolean
Engine.Font = {}

---@class Engine.FontStyle: Lang.Enum
---@field Normal Engine.FontStyle
---@field Bold Engine.FontStyle
---@field Italic Engine.FontStyle
---@field BoldAndItalic Engine.FontStyle
---@field IntToEnum fun(number: integer): Engine.FontStyle
Engine.FontStyle = {}

---@class Engine.Graphics
---@field Blit fun(source: Engine.Texture, target: Engine.RenderTexture, material?: Engine.Material, pass?: integer)
---@field Clear fun(clearDepth: boolean, clearColor: boolean, color: Color)
Engine.Graphics = {}

---@class Engine.Input
---@field anyKey boolean # static # read-only
---@field anyKeyDown boolean # static # read-only
---@field inputString string # static # read-only
---@field mousePosition Vector2 # static # read-only
---@field mouseScrollDelta Vector2 # static # read-only
---@field touchCount integer # static # read-only
---@field GetKey fun(key: Engine.KeyCode): boolean
---@field GetKeyDown fun(key: Engine.KeyCode): boolean
---@field GetKeyUp fun(key: Engine.KeyCode): boolean
---@field GetMouseButton fun(button: integer): boolean
---@field GetMouseButtonDown fun(button: integer): boolean
---@field GetMouseButtonUp fun(button: integer): boolean
---@field GetTouch fun(index: integer): Engine.Touch
---@field GetAxis fun(name: string): number
---@field GetButton fun(name: string): boolean
---@field GetButtonDown fun(name: string): boolean
---@field GetButtonUp fun(name: string): boolean
Engine.Input = {}

---@class Engine.KeyCode: Lang.Enum
---@field None Engine.KeyCode
---@field Backspace Engine.KeyCode
---@field Tab Engine.KeyCode
---@field Return Engine.KeyCode
---@field Escape Engine.KeyCode
---@field Space Engine.KeyCode
---@field Alpha0 Engine.KeyCode
---@field Alpha1 Engine.KeyCode
---@field Alpha2 Engine.KeyCode
---@field Alpha3 Engine.KeyCode
---@field Alpha4 Engine.KeyCode
---@field Alpha5 Engine.KeyCode
---@field Alpha6 Engine.KeyCode
---@field Alpha7 Engine.KeyCode
---@field Alpha8 Engine.KeyCode
---@field Alpha9 Engine.KeyCode
---@field A Engine.KeyCode
---@field B Engine.KeyCode
---@field C Engine.KeyCode
---@field D Engine.KeyCode
---@field E Engine.KeyCode
---@field F Engine.KeyCode
---@field G Engine.KeyCode
---@field H Engine.KeyCode
---@field I Engine.KeyCode
---@field J Engine.KeyCode
---@field K Engine.KeyCode
---@field L Engine.KeyCode
---@field M Engine.KeyCode
---@field N Engine.KeyCode
---@field O Engine.KeyCode
---@field P Engine.KeyCode
---@field Q Engine.KeyCode
---@field R Engine.KeyCode
---@field S Engine.KeyCode
---@field T Engine.KeyCode
---@field U Engine.KeyCode
---@field V Engine.KeyCode
---@field W Engine.KeyCode
---@field X Engine.KeyCode
---@field Y Engine.KeyCode
---@field Z Engine.KeyCode
---@field Delete Engine.KeyCode
---@field KeypadEnter Engine.KeyCode
---@field UpArrow Engine.KeyCode
---@field DownArrow Engine.KeyCode
---@field RightArrow Engine.KeyCode
---@field LeftArrow Engine.KeyCode
---@field Insert Engine.KeyCode
---@field Home Engine.KeyCode
---@field End Engine.KeyCode
---@field PageUp Engine.KeyCode
---@field PageDown Engine.KeyCode
---@field F1 Engine.KeyCode
---@field F2 Engine.KeyCode
---@field F3 Engine.KeyCode
---@field F4 Engine.KeyCode
---@field F5 Engine.KeyCode
---@field F6 Engine.KeyCode
---@field F7 Engine.KeyCode
---@field F8 Engine.KeyCode
---@field F9 Engine.KeyCode
---@field F10 Engine.KeyCode
---@field F11 Engine.KeyCode
---@field F12 Engine.KeyCode
---@field F13 Engine.KeyCode
---@field F14 Engine.KeyCode
---@field F15 Engine.KeyCode
---@field RightShift Engine.KeyCode
---@field LeftShift Engine.KeyCode
---@field RightControl Engine.KeyCode
---@field LeftControl Engine.KeyCode
---@field RightAlt Engine.KeyCode
---@field LeftAlt Engine.KeyCode
---@field IntToEnum fun(number: integer): Engine.KeyCode
Engine.KeyCode = {}

---@class Engine.Keyframe: Lang.Object
---@field time number
---@field value number
---@field inTangent number
---@field outTangent number
---@field New fun(time: number, value: number, inTangent?: number, outTangent?: number): Engine.Keyframe
Engine.Keyframe = {}

---@class Engine.Light: Engine.Component
---@field color Color
---@field intensity number
Engine.Light = {}

---@class Engine.LineRenderer: Engine.RibbonRenderer
---@field positionCount integer
---@field useWorldSpace boolean
---@field GetPosition fun(self: Engine.LineRenderer, index: integer): Vector3
---@field SetPosition fun(self: Engine.LineRenderer, index: integer, point: Vector3)
---@field SetPositions fun(self: Engine.LineRenderer, points: Lang.Array_Vector3_|table)
Engine.LineRenderer = {}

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

---@class Engine.Material: Engine.Object
---@field shader Engine.Shader
---@field renderQueue integer
---@field color Color
---@field mainTexture Engine.Texture
---@field GetFloat fun(self: Engine.Material, id: string|integer): number
---@field SetFloat fun(self: Engine.Material, id: string|integer, value: number)
---@field GetColor fun(self: Engine.Material, id: string|integer): Color
---@field SetColor fun(self: Engine.Material, id: string|integer, color: Color)
---@field GetVector fun(self: Engine.Material, id: string|integer): Vector4
---@field SetVector fun(self: Engine.Material, id: string|integer, value: Vector4)
---@field GetVectorArray fun(self: Engine.Material, id: string|integer): Lang.Array_Vector4_
---@field SetVectorArray fun(self: Engine.Material, id: string|integer, values: Lang.Array_Vector4_|table)
---@field GetTexture fun(self: Engine.Material, id: string|integer): Engine.Texture
---@field SetTexture fun(self: Engine.Material, id: string|integer, texture: Engine.Texture)
---@field GetTextureScale fun(self: Engine.Material, id: string|integer): Vector2
---@field SetTextureScale fun(self: Engine.Material, id: string|integer, scale: Vector2)
---@field GetTextureOffset fun(self: Engine.Material, id: string|integer): Vector2
---@field SetTextureOffset fun(self: Engine.Material, id: string|integer, offset: Vector2)
---@field New fun(shader: Engine.Shader): Engine.Material
---@field New fun(self: Engine.Material): Engine.Material
---@field HasProperty fun(self: Engine.Material, id: string|integer): boolean
Engine.Material = {}

---@class Engine.MaterialPropertyBlock: Lang.Object
---@field isEmpty boolean # read-only
---@field GetFloat fun(self: Engine.MaterialPropertyBlock, id: string|integer): number
---@field SetFloat fun(self: Engine.MaterialPropertyBlock, id: string|integer, value: number)
---@field GetColor fun(self: Engine.MaterialPropertyBlock, id: string|integer): Color
---@field SetColor fun(self: Engine.MaterialPropertyBlock, id: string|integer, color: Color)
---@field GetVector fun(self: Engine.MaterialPropertyBlock, id: string|integer): Vector4
---@field SetVector fun(self: Engine.MaterialPropertyBlock, id: string|integer, value: Vector4)
---@field GetVectorArray fun(self: Engine.MaterialPropertyBlock, id: string|integer): Lang.Array_Vector4_
---@field SetVectorArray fun(self: Engine.MaterialPropertyBlock, id: string|integer, values: Lang.Array_Vector4_|table)
---@field GetTexture fun(self: Engine.MaterialPropertyBlock, id: string|integer): Engine.Texture
---@field SetTexture fun(self: Engine.MaterialPropertyBlock, id: string|integer, texture: Engine.Texture)
---@field GetTextureScale fun(self: Engine.MaterialPropertyBlock, id: string|integer): Vector2
---@field SetTextureScale fun(self: Engine.MaterialPropertyBlock, id: string|integer, scale: Vector2)
---@field GetTextureOffset fun(self: Engine.MaterialPropertyBlock, id: string|integer): Vector2
---@field SetTextureOffset fun(self: Engine.MaterialPropertyBlock, id: string|integer, offset: Vector2)
---@field New fun(): Engine.MaterialPropertyBlock
---@field Clear fun(self: Engine.MaterialPropertyBlock)
Engine.MaterialPropertyBlock = {}

---@class Engine.Matrix4x4: Lang.Object
---@field identity Engine.Matrix4x4 # static # read-only
---@field inverse Engine.Matrix4x4 # read-only
---@field transpose Engine.Matrix4x4 # read-only
---@field determinant number # read-only
---@field New fun(...: any): Engine.Matrix4x4
---@field TRS fun(position: Vector3, rotation: Quaternion, scale: Vector3): Engine.Matrix4x4
---@field Perspective fun(fieldOfView: number, aspect: number, near: number, far: number): Engine.Matrix4x4
---@field Ortho fun(left: number, right: number, bottom: number, top: number, near: number, far: number): Engine.Matrix4x4
---@field MultiplyPoint fun(self: Engine.Matrix4x4, point: Vector3): Vector3
---@field MultiplyVector fun(self: Engine.Matrix4x4, v: Vector3): Vector3
---@field Get fun(self: Engine.Matrix4x4, row: integer, column: integer): number
---@field Set fun(self: Engine.Matrix4x4, row: integer, column: integer, value: number)
---@field __mul fun(self: Engine.Matrix4x4, b: Engine.Matrix4x4): Engine.Matrix4x4
Engine.Matrix4x4 = {}

---@class Engine.Mesh: Engine.Object
---@field vertices Lang.Array_Vector3_
---@field normals Lang.Array_Vector3_
---@field colors Lang.Array_Color_
---@field vertexCount integer # read-only
---@field subMeshCount integer # read-only
---@field bounds Engine.Bounds # read-only
---@field New fun(): Engine.Mesh
---@field CreatePrimitive fun(type: Engine.PrimitiveType): Engine.Mesh
---@field GetUVs fun(self: Engine.Mesh, channel: integer): Lang.Array_Vector2_
---@field SetUVs fun(self: Engine.Mesh, channel: integer, value: Lang.Array_Vector2_|table)
---@field GetTriangles fun(self: Engine.Mesh, subMesh?: integer): Lang.Array_integer_
---@field SetTriangles fun(self: Engine.Mesh, value: Lang.Array_integer_|table, subMesh?: integer)
---@field Clear fun(self: Engine.Mesh)
---@field RecalculateNormals fun(self: Engine.Mesh)
Engine.Mesh = {}

---@class Engine.MeshCollider: Engine.Collider
---@field sharedMesh Engine.Mesh
Engine.MeshCollider = {}

---@class Engine.MeshFilter: Engine.Component
---@field mesh Engine.Mesh
---@field sharedMesh Engine.Mesh
Engine.MeshFilter = {}

---@class Engine.MeshRenderer: Engine.Renderer
Engine.MeshRenderer = {}

---@class Engine.NavMesh
---@field Raycast fun(source: Vector3, target: Vector3): Engine.NavMeshHit?
---@field CalculatePath fun(source: Vector3, target: Vector3): Lang.Array_Vector3_
---@field SamplePosition fun(source: Vector3, maxDistance: number): Engine.NavMeshHit?
---@field FindClosestEdge fun(source: Vector3): Engine.NavMeshHit?
Engine.NavMesh = {}

---@class Engine.NavMeshData: Engine.Object
Engine.NavMeshData = {}

---@class Engine.NavMeshHit: Lang.Object
---@field position Vector3 # read-only
---@field distance number # read-only
---@field New fun(...: any): Engine.NavMeshHit
Engine.NavMeshHit = {}

---@class Engine.NavMeshSurface: Engine.Component
---@field data Engine.NavMeshData
Engine.NavMeshSurface = {}

---@class Engine.NetworkReachability: Lang.Enum
---@field NotReachable Engine.NetworkReachability
---@field ViaCarrierDataNetwork Engine.NetworkReachability
---@field ViaLocalAreaNetwork Engine.NetworkReachability
---@field IntToEnum fun(number: integer): Engine.NetworkReachability
Engine.NetworkReachability = {}

---@class Engine.Object: Lang.Object
---@field name string
---@field Instantiate fun(self: Engine.Object, parent?: Engine.Transform, keepWorldPose?: boolean): any
---@field Instantiate fun(self: Engine.Object, position: Vector3, rotation: Quaternion, parent?: Engine.Transform): any
---@field Destroy fun(self: Engine.Object)
---@field DestroyImmediate fun(self: Engine.Object)
---@field IsAlive fun(self: Engine.Object): boolean
---@field GetInstanceID fun(self: Engine.Object): integer
Engine.Object = {}

---@class Engine.Particle: Lang.Object
---@field position Vector3
---@field velocity Vector3
---@field remainingLifetime number
---@field startLifetime number
---@field startSize number
---@field rotation number
---@field angularVelocity number
---@field startColor Color
---@field New fun(...: any): Engine.Particle
Engine.Particle = {}

---@class Engine.ParticleFacing: Lang.Enum
---@field Camera Engine.ParticleFacing
---@field Up Engine.ParticleFacing
---@field IntToEnum fun(number: integer): Engine.ParticleFacing
Engine.ParticleFacing = {}

---@class Engine.ParticleSpace: Lang.Enum
---@field Local Engine.ParticleSpace
---@field World Engine.ParticleSpace
---@field IntToEnum fun(number: integer): Engine.ParticleSpace
Engine.ParticleSpace = {}

---@class Engine.ParticleSystem: Engine.Renderer
---@field particleCount integer # read-only
---@field isPlaying boolean # read-only
---@field isPaused boolean # read-only
---@field isEmitting boolean # read-only
---@field startColor Color
---@field startSize number
---@field startSpeed number
---@field startLifetime number
---@field playOnAwake boolean
---@field simulationSpeed number
---@field useAutoRandomSeed boolean
---@field randomSeed integer
---@field duration number
---@field loop boolean
---@field startDelay number
---@field emissionRate number
---@field maxParticles integer
---@field gravityModifier number
---@field simulationSpace Engine.ParticleSpace
---@field facing Engine.ParticleFacing
---@field Play fun(self: Engine.ParticleSystem, withChildren?: boolean)
---@field Pause fun(self: Engine.ParticleSystem, withChildren?: boolean)
---@field Stop fun(self: Engine.ParticleSystem, withChildren?: boolean)
---@field Clear fun(self: Engine.ParticleSystem, withChildren?: boolean)
---@field Simulate fun(self: Engine.ParticleSystem, seconds: number, withChildren?: boolean, restart?: boolean)
---@field Emit fun(self: Engine.ParticleSystem, count: integer)
---@field GetParticles fun(self: Engine.ParticleSystem): Lang.Array_Engine_Particle_
---@field SetParticles fun(self: Engine.ParticleSystem, particles: Lang.Array_Engine_Particle_|table)
Engine.ParticleSystem = {}

---@class Engine.Physics
---@field AllLayers any
---@field DefaultRaycastLayers any
---@field Raycast fun(ray: Engine.Ray, maxDistance?: number, layerMask?: integer): Engine.RaycastHit?
---@field RaycastAll fun(ray: Engine.Ray, maxDistance?: number, layerMask?: integer): Lang.Array_Engine_RaycastHit_
---@field OverlapSphere fun(center: Vector3, radius: number, layerMask?: integer): Lang.Array_Engine_Collider_
---@field OverlapBox fun(center: Vector3, halfSize: Vector3, rotation?: Quaternion, layerMask?: integer): Lang.Array_Engine_Collider_
Engine.Physics = {}

---@class Engine.Physics2D
---@field Raycast fun(origin: Vector2, direction: Vector2, maxDistance?: number, layerMask?: integer): Engine.RaycastHit2D?
---@field OverlapPoint fun(point: Vector2, layerMask?: integer): Engine.Collider2D
Engine.Physics2D = {}

---@class Engine.Plane: Lang.Object
---@field normal Vector3 # read-only
---@field distance number
---@field New fun(normal: Vector3, distance: number): Engine.Plane
---@field New fun(normal: Vector3, point: Vector3): Engine.Plane
---@field GetDistanceToPoint fun(self: Engine.Plane, point: Vector3): number
---@field Raycast fun(self: Engine.Plane, ray: Engine.Ray): number?
Engine.Plane = {}

---@class Engine.PlatformKind: Lang.Enum
---@field Desktop Engine.PlatformKind
---@field Android Engine.PlatformKind
---@field Ios Engine.PlatformKind
---@field Editor Engine.PlatformKind
---@field IntToEnum fun(number: integer): Engine.PlatformKind
Engine.PlatformKind = {}

---@class Engine.PolygonCollider2D: Engine.Collider2D
---@field points Lang.Array_Vector2_
Engine.PolygonCollider2D = {}

---@class Engine.PrimitiveType: Lang.Enum
---@field Quad Engine.PrimitiveType
---@field Plane Engine.PrimitiveType
---@field Cube Engine.PrimitiveType
---@field Sphere Engine.PrimitiveType
---@field Cylinder Engine.PrimitiveType
---@field IntToEnum fun(number: integer): Engine.PrimitiveType
Engine.PrimitiveType = {}

---@class Engine.Random
---@field value number # static # read-only
---@field insideUnitCircle Vector2 # static # read-only
---@field insideUnitSphere Vector3 # static # read-only
---@field onUnitSphere Vector3 # static # read-only
---@field Seed fun(seed: integer)
---@field Range fun(min: number, max: number): number
---@field RangeInt fun(min: integer, max: integer): integer
---@field ColorHSV fun(): Color
Engine.Random = {}

---@class Engine.Ray: Lang.Object
---@field origin Vector3
---@field direction Vector3 # read-only
---@field New fun(origin: Vector3, direction: Vector3): Engine.Ray
---@field GetPoint fun(self: Engine.Ray, distance: number): Vector3
Engine.Ray = {}

---@class Engine.RaycastHit: Lang.Object
---@field collider Engine.Collider # read-only
---@field point Vector3 # read-only
---@field normal Vector3 # read-only
---@field distance number # read-only
---@field New fun(...: any): Engine.RaycastHit
Engine.RaycastHit = {}

---@class Engine.RaycastHit2D: Lang.Object
---@field collider Engine.Collider2D # read-only
---@field point Vector2 # read-only
---@field normal Vector2 # read-only
---@field distance number # read-only
---@field New fun(...: any): Engine.RaycastHit2D
Engine.RaycastHit2D = {}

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
---@field New fun(x?: number, y?: number, width?: number, height?: number): Engine.Rect
---@field FromMinMax fun(min: Vector2, max: Vector2): Engine.Rect
---@field Contains fun(self: Engine.Rect, point: Vector2): boolean
---@field Overlaps fun(self: Engine.Rect, other: Engine.Rect): boolean
Engine.Rect = {}

---@class Engine.RectOffset: Lang.Object
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
---@field horizontal number # read-only
---@field vertical number # read-only
---@field New fun(left?: integer, right?: integer, top?: integer, bottom?: integer): Engine.RectOffset
Engine.RectOffset = {}

---@class Engine.RectTransform: Engine.Transform
---@field rect Engine.Rect # read-only
---@field anchorMin Vector2
---@field anchorMax Vector2
---@field pivot Vector2
---@field anchoredPosition Vector2
---@field anchoredPosition3D Vector3
---@field sizeDelta Vector2
---@field offsetMin Vector2
---@field offsetMax Vector2
---@field SetAnchors fun(self: Engine.RectTransform, min: Vector2, max: Vector2)
---@field SetWidth fun(self: Engine.RectTransform, width: number)
---@field SetHeight fun(self: Engine.RectTransform, height: number)
---@field GetLocalCorners fun(self: Engine.RectTransform): Lang.Array_Vector3_
---@field GetWorldCorners fun(self: Engine.RectTransform): Lang.Array_Vector3_
---@field WorldToScreen fun(point: Vector3, camera?: Engine.Camera): Vector2
---@field ScreenToWorld fun(self: Engine.RectTransform, point: Vector2, camera?: Engine.Camera): Vector3?
---@field ScreenToLocal fun(self: Engine.RectTransform, point: Vector2, camera?: Engine.Camera): Vector2?
---@field ContainsScreenPoint fun(self: Engine.RectTransform, point: Vector2, camera?: Engine.Camera): boolean
Engine.RectTransform = {}

---@alias Engine.RectTransform.ReapplyDrivenProperties userdata|fun(a: Engine.RectTransform)
---@type fun(body: function?, self?: table): Engine.RectTransform.ReapplyDrivenProperties
Engine.RectTransform.ReapplyDrivenProperties = nil

---@class Engine.RenderMode: Lang.Enum
---@field ScreenSpaceOverlay Engine.RenderMode
---@field ScreenSpaceCamera Engine.RenderMode
---@field WorldSpace Engine.RenderMode
---@field IntToEnum fun(number: integer): Engine.RenderMode
Engine.RenderMode = {}

---@class Engine.RenderSettings
---@field ambientMode Engine.AmbientMode # static
---@field ambientLight Color # static
---@field ambientSkyColor Color # static
---@field ambientEquatorColor Color # static
---@field ambientGroundColor Color # static
---@field fog boolean # static
---@field fogColor Color # static
---@field fogStartDistance number # static
---@field fogEndDistance number # static
Engine.RenderSettings = {}

---@class Engine.RenderTexture: Engine.Texture
---@field active Engine.RenderTexture # static
---@field New fun(width: integer, height: integer, depthBits?: integer): Engine.RenderTexture
---@field GetTemporary fun(width: integer, height: integer, depthBits?: integer): Engine.RenderTexture
---@field ReleaseTemporary fun(self: Engine.RenderTexture)
---@field Release fun(self: Engine.RenderTexture)
Engine.RenderTexture = {}

---@class Engine.Renderer: Engine.Component
---@field material Engine.Material
---@field materials Lang.Array_Engine_Material_
---@field sharedMaterial Engine.Material
---@field sharedMaterials Lang.Array_Engine_Material_
---@field sortingLayerName string
---@field sortingOrder integer
---@field lightmapIndex integer
---@field lightmapScaleOffset Vector4
---@field bounds Engine.Bounds # read-only
---@field isVisible boolean # read-only
---@field SetPropertyBlock fun(self: Engine.Renderer, block: Engine.MaterialPropertyBlock)
---@field GetPropertyBlock fun(self: Engine.Renderer, block: Engine.MaterialPropertyBlock)
Engine.Renderer = {}

---@class Engine.RibbonRenderer: Engine.Renderer
---@field startWidth number
---@field endWidth number
---@field startColor Color
---@field endColor Color
---@field BakeMesh fun(self: Engine.RibbonRenderer, mesh: Engine.Mesh, camera?: Engine.Camera, useTransform?: boolean)
Engine.RibbonRenderer = {}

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
---@field Load fun(name: string, mode?: Engine.LoadSceneMode): Engine.Scene
---@field LoadAsync fun(name: string, mode?: Engine.LoadSceneMode): Engine.AsyncOperation
---@field UnloadAsync fun(name: string): Engine.AsyncOperation
---@field Find fun(name: string): Engine.Scene
Engine.Scene = {}

---@class Engine.SceneObject: Engine.Object
---@field gameObject Engine.SceneObject # read-only
---@field transform Engine.Transform # read-only
---@field activeSelf boolean # read-only
---@field activeInHierarchy boolean # read-only
---@field layer integer
---@field tag string
---@field scene Engine.Scene # read-only
---@field SetActiveGO fun(self: Engine.SceneObject, active: boolean)
---@field RequireComponent fun(self: Engine.SceneObject, kind: table): Engine.Component
---@field GetComponent fun(self: Engine.SceneObject, type: table): Engine.Component
---@field GetComponents fun(self: Engine.SceneObject, type: table): Lang.Array_Engine_Component_
---@field GetComponentInChildren fun(self: Engine.SceneObject, type: table, includeInactive?: boolean): Engine.Component
---@field GetComponentsInChildren fun(self: Engine.SceneObject, type: table, includeInactive?: boolean): Lang.Array_Engine_Component_
---@field GetComponentInParent fun(self: Engine.SceneObject, type: table, includeInactive?: boolean): Engine.Component
---@field SendMessage fun(self: Engine.SceneObject, method: string, argument?: any): boolean
---@field New fun(name?: string, parent?: Engine.Transform): Engine.SceneObject
---@field Find fun(path: string): Engine.SceneObject
---@field FindWithTag fun(tag: string): Engine.SceneObject
---@field AddComponent fun(self: Engine.SceneObject, type: table): Engine.Component
---@field SetActive fun(self: Engine.SceneObject, active: boolean)
---@field KeepAcrossScenes fun(self: Engine.SceneObject)
Engine.SceneObject = {}

---@class Engine.Screen
---@field width integer # static # read-only
---@field height integer # static # read-only
---@field SetResolution fun(width: integer, height: integer)
Engine.Screen = {}

---@class Engine.Shader: Engine.Object
---@field renderQueue integer # read-only
---@field passCount integer # read-only
---@field Find fun(name: string): Engine.Shader
---@field PropertyToID fun(name: string): integer
---@field GetGlobalFloat fun(id: string|integer): number
---@field SetGlobalFloat fun(id: string|integer, value: number)
---@field GetGlobalColor fun(id: string|integer): Color
---@field SetGlobalColor fun(id: string|integer, color: Color)
---@field GetGlobalVector fun(id: string|integer): Vector4
---@field SetGlobalVector fun(id: string|integer, value: Vector4)
---@field GetGlobalTexture fun(id: string|integer): Engine.Texture
---@field SetGlobalTexture fun(id: string|integer, texture: Engine.Texture)
Engine.Shader = {}

---@class Engine.SkinnedMeshRenderer: Engine.Renderer
---@field sharedMesh Engine.Mesh
Engine.SkinnedMeshRenderer = {}

---@class Engine.SortingLayer
---@field SetNames fun(names: Lang.Array_string_|table)
---@field GetValue fun(name: string): integer
Engine.SortingLayer = {}

---@class Engine.SphereCollider: Engine.Collider
---@field radius number
Engine.SphereCollider = {}

---@class Engine.Sprite: Engine.Object
---@field texture Engine.Texture2D # read-only
---@field rect Engine.Rect # read-only
---@field pivot Vector2 # read-only
---@field pixelsPerUnit number # read-only
---@field border Vector4 # read-only
---@field bounds Engine.Bounds # read-only
---@field Create fun(texture: Engine.Texture2D, rect: Engine.Rect, pivot?: Vector2, pixelsPerUnit?: number, border?: Vector4): Engine.Sprite
---@field SetOutline fun(self: Engine.Sprite, points: Lang.Array_Vector2_|table, triangles: Lang.Array_integer_|table)
Engine.Sprite = {}

---@class Engine.SpriteAtlas: Engine.Object
---@field spriteCount integer # read-only
---@field GetSprite fun(self: Engine.SpriteAtlas, name: string): Engine.Sprite
Engine.SpriteAtlas = {}

---@class Engine.SpriteRenderer: Engine.Renderer
---@field sprite Engine.Sprite
---@field color Color
---@field flipX boolean
---@field flipY boolean
Engine.SpriteRenderer = {}

---@class Engine.StoredSettings
---@field GetString fun(key: string, fallback?: string): string
---@field GetInt fun(key: string, fallback?: integer): integer
---@field HasKey fun(key: string): boolean
---@field SetString fun(key: string, value: string)
---@field SetInt fun(key: string, value: integer)
---@field DeleteKey fun(key: string)
---@field DeleteAll fun()
---@field Save fun()
Engine.StoredSettings = {}

---@class Engine.TextAnchor: Lang.Enum
---@field UpperLeft Engine.TextAnchor
---@field UpperCenter Engine.TextAnchor
---@field UpperRight Engine.TextAnchor
---@field MiddleLeft Engine.TextAnchor
---@field MiddleCenter Engine.TextAnchor
---@field MiddleRight Engine.TextAnchor
---@field LowerLeft Engine.TextAnchor
---@field LowerCenter Engine.TextAnchor
---@field LowerRight Engine.TextAnchor
---@field IntToEnum fun(number: integer): Engine.TextAnchor
Engine.TextAnchor = {}

---@class Engine.TextAsset: Engine.Object
---@field text string # read-only
Engine.TextAsset = {}

---@class Engine.TextOverflow: Lang.Enum
---@field Overflow Engine.TextOverflow
---@field Ellipsis Engine.TextOverflow
---@field Truncate Engine.TextOverflow
---@field IntToEnum fun(number: integer): Engine.TextOverflow
Engine.TextOverflow = {}

---@class Engine.Texture: Engine.Object
---@field width integer # read-only
---@field height integer # read-only
---@field filterMode Engine.FilterMode
---@field wrapMode Engine.TextureWrapMode
Engine.Texture = {}

---@class Engine.Texture2D: Engine.Texture
---@field format Engine.TextureFormat # read-only
---@field New fun(width: integer, height: integer, format?: Engine.TextureFormat, mipMaps?: boolean, linear?: boolean): Engine.Texture2D
---@field Resize fun(self: Engine.Texture2D, width: integer, height: integer)
---@field LoadImage fun(self: Engine.Texture2D, bytes: string): boolean
---@field GetPixel fun(self: Engine.Texture2D, x: integer, y: integer): Color
---@field SetPixel fun(self: Engine.Texture2D, x: integer, y: integer, color: Color)
---@field GetPixels fun(self: Engine.Texture2D): Lang.Array_Color_
---@field SetPixels fun(self: Engine.Texture2D, colors: Lang.Array_Color_|table)
---@field ReadPixels fun(self: Engine.Texture2D, area: Engine.Rect, x?: integer, y?: integer)
---@field EncodeToPNG fun(self: Engine.Texture2D): string
---@field EncodeToJPG fun(self: Engine.Texture2D, quality?: integer): string
Engine.Texture2D = {}

---@class Engine.TextureFormat: Lang.Enum
---@field RGBA32 Engine.TextureFormat
---@field ARGB32 Engine.TextureFormat
---@field RGB24 Engine.TextureFormat
---@field Alpha8 Engine.TextureFormat
---@field IntToEnum fun(number: integer): Engine.TextureFormat
Engine.TextureFormat = {}

---@class Engine.TextureWrapMode: Lang.Enum
---@field Repeat Engine.TextureWrapMode
---@field Clamp Engine.TextureWrapMode
---@field IntToEnum fun(number: integer): Engine.TextureWrapMode
Engine.TextureWrapMode = {}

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

---@class Engine.Touch: Lang.Object
---@field fingerId integer # read-only
---@field phase Engine.TouchPhase # read-only
---@field position Vector2 # read-only
---@field deltaPosition Vector2 # read-only
---@field New fun(...: any): Engine.Touch
Engine.Touch = {}

---@class Engine.TouchPhase: Lang.Enum
---@field Began Engine.TouchPhase
---@field Moved Engine.TouchPhase
---@field Stationary Engine.TouchPhase
---@field Ended Engine.TouchPhase
---@field Canceled Engine.TouchPhase
---@field IntToEnum fun(number: integer): Engine.TouchPhase
Engine.TouchPhase = {}

---@class Engine.TrailRenderer: Engine.RibbonRenderer
---@field positionCount integer # read-only
---@field time number
---@field minVertexDistance number
---@field emitting boolean
---@field Clear fun(self: Engine.TrailRenderer)
Engine.TrailRenderer = {}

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
---@field SetParent fun(self: Engine.Transform, parent: Engine.Transform, keepWorldPose?: boolean)
---@field GetChild fun(self: Engine.Transform, index: integer): Engine.Transform
---@field Find fun(self: Engine.Transform, path: string): Engine.Transform
---@field IsChildOf fun(self: Engine.Transform, ancestor: Engine.Transform): boolean
---@field GetSiblingIndex fun(self: Engine.Transform): integer
---@field SetSiblingIndex fun(self: Engine.Transform, index: integer)
---@field SetAsFirstSibling fun(self: Engine.Transform)
---@field SetAsLastSibling fun(self: Engine.Transform)
---@field LookAt fun(self: Engine.Transform, target: Vector3, up?: Vector3)
---@field Translate fun(self: Engine.Transform, offset: Vector3)
---@field Rotate fun(self: Engine.Transform, angles: Vector3)
---@field TransformPoint fun(self: Engine.Transform, point: Vector3): Vector3
---@field InverseTransformPoint fun(self: Engine.Transform, point: Vector3): Vector3
---@field TransformDirection fun(self: Engine.Transform, direction: Vector3): Vector3
---@field InverseTransformDirection fun(self: Engine.Transform, v: Vector3): Vector3
Engine.Transform = {}

---@class Engine.UI
Engine.UI = {}

---@class Engine.UI.Button: Engine.UI.Selectable
---@field onClick Engine.Events.Event # read-only
---@field OnPointerClick fun(self: Engine.UI.Button, event: Engine.EventSystem.PointerEventData)
---@field OnSubmit fun(self: Engine.UI.Button, event: Engine.EventSystem.BaseEventData)
Engine.UI.Button = {}

---@class Engine.UI.CanvasScaler: Engine.UI.UIComponent
---@field scaleMode Engine.UI.ScaleMode
---@field scaleFactor number
---@field referenceResolution Vector2
---@field screenMatchMode Engine.UI.ScreenMatchMode
---@field matchWidthOrHeight number
---@field referencePixelsPerUnit number
Engine.UI.CanvasScaler = {}

---@class Engine.UI.ColumnLayout: Engine.UI.LineLayout
Engine.UI.ColumnLayout = {}

---@class Engine.UI.FillMethod: Lang.Enum
---@field Horizontal Engine.UI.FillMethod
---@field Vertical Engine.UI.FillMethod
---@field Radial90 Engine.UI.FillMethod
---@field Radial180 Engine.UI.FillMethod
---@field Radial360 Engine.UI.FillMethod
---@field IntToEnum fun(number: integer): Engine.UI.FillMethod
Engine.UI.FillMethod = {}

---@class Engine.UI.FitMode: Lang.Enum
---@field Unconstrained Engine.UI.FitMode
---@field MinSize Engine.UI.FitMode
---@field PreferredSize Engine.UI.FitMode
---@field IntToEnum fun(number: integer): Engine.UI.FitMode
Engine.UI.FitMode = {}

---@class Engine.UI.Graphic: Engine.UI.UIComponent
---@field color Color
---@field material Engine.Material
---@field raycastTarget boolean
---@field tint Color # read-only
---@field mainTexture Engine.Texture # read-only
---@field canvas Engine.Canvas # read-only
---@field defaultMaterial Engine.Material # static # read-only
---@field SetGray fun(self: Engine.UI.Graphic, gray: boolean)
---@field SetBlack fun(self: Engine.UI.Graphic)
---@field SetBright fun(self: Engine.UI.Graphic)
---@field SetBrightness fun(self: Engine.UI.Graphic, brightness: number)
---@field FadeTint fun(self: Engine.UI.Graphic, target: Color, seconds: number)
---@field SetNativeSize fun(self: Engine.UI.Graphic)
---@field SetVerticesDirty fun(self: Engine.UI.Graphic)
---@field SetLayoutDirty fun(self: Engine.UI.Graphic)
---@field SetAllDirty fun(self: Engine.UI.Graphic)
Engine.UI.Graphic = {}

---@class Engine.UI.GridConstraint: Lang.Enum
---@field Flexible Engine.UI.GridConstraint
---@field FixedColumnCount Engine.UI.GridConstraint
---@field FixedRowCount Engine.UI.GridConstraint
---@field IntToEnum fun(number: integer): Engine.UI.GridConstraint
Engine.UI.GridConstraint = {}

---@class Engine.UI.GridLayout: Engine.UI.LayoutGroup
---@field cellSize Vector2
---@field spacing Vector2
---@field constraint Engine.UI.GridConstraint
---@field constraintCount integer
Engine.UI.GridLayout = {}

---@class Engine.UI.Image: Engine.UI.MaskableGraphic
---@field sprite Engine.Sprite
---@field type Engine.UI.ImageType
---@field preserveAspect boolean
---@field fillCenter boolean
---@field fillMethod Engine.UI.FillMethod
---@field fillAmount number
---@field fillOrigin integer
---@field fillClockwise boolean
---@field hasBorder boolean # read-only
---@field pixelsPerUnit number # read-only
---@field preferredWidth number # read-only
---@field preferredHeight number # read-only
---@field overrideSprite Engine.Sprite
Engine.UI.Image = {}

---@class Engine.UI.ImageType: Lang.Enum
---@field Simple Engine.UI.ImageType
---@field Sliced Engine.UI.ImageType
---@field Tiled Engine.UI.ImageType
---@field Filled Engine.UI.ImageType
---@field IntToEnum fun(number: integer): Engine.UI.ImageType
Engine.UI.ImageType = {}

---@class Engine.UI.InputContentType: Lang.Enum
---@field Standard Engine.UI.InputContentType
---@field IntegerNumber Engine.UI.InputContentType
---@field DecimalNumber Engine.UI.InputContentType
---@field Alphanumeric Engine.UI.InputContentType
---@field EmailAddress Engine.UI.InputContentType
---@field Password Engine.UI.InputContentType
---@field Pin Engine.UI.InputContentType
---@field IntToEnum fun(number: integer): Engine.UI.InputContentType
Engine.UI.InputContentType = {}

---@class Engine.UI.InputField: Engine.UI.TextInput
---@field onValidateInput Engine.UI.InputField.OnValidateInput
Engine.UI.InputField = {}

---@alias Engine.UI.InputField.OnValidateInput userdata|fun(a: string, b: integer, c: integer): integer
---@type fun(body: function?, self?: table): Engine.UI.InputField.OnValidateInput
Engine.UI.InputField.OnValidateInput = nil

---@class Engine.UI.InputLineType: Lang.Enum
---@field SingleLine Engine.UI.InputLineType
---@field MultiLineSubmit Engine.UI.InputLineType
---@field MultiLineNewline Engine.UI.InputLineType
---@field IntToEnum fun(number: integer): Engine.UI.InputLineType
Engine.UI.InputLineType = {}

---@class Engine.UI.Layout
---@field MarkDirty fun(rect: Engine.RectTransform)
---@field RebuildNow fun(rect: Engine.RectTransform)
---@field GetPreferredWidth fun(rect: Engine.RectTransform): number
---@field GetPreferredHeight fun(rect: Engine.RectTransform): number
Engine.UI.Layout = {}

---@class Engine.UI.LayoutElement: Engine.UI.UIComponent
---@field ignoreLayout boolean
---@field minWidth number
---@field preferredWidth number
---@field flexibleWidth number
---@field minHeight number
---@field preferredHeight number
---@field flexibleHeight number
---@field layoutPriority integer
Engine.UI.LayoutElement = {}

---@class Engine.UI.LayoutGroup: Engine.UI.UIComponent
---@field padding Engine.RectOffset
---@field childAlignment Engine.TextAnchor
Engine.UI.LayoutGroup = {}

---@class Engine.UI.LineLayout: Engine.UI.LayoutGroup
---@field spacing number
---@field controlWidth boolean
---@field controlHeight boolean
---@field expandWidth boolean
---@field expandHeight boolean
Engine.UI.LineLayout = {}

---@class Engine.UI.MaskableGraphic: Engine.UI.Graphic
---@field maskable boolean
Engine.UI.MaskableGraphic = {}

---@class Engine.UI.MeshBuilder: Lang.Object
---@field vertexCount integer # read-only
---@field Clear fun(self: Engine.UI.MeshBuilder)
---@field AddTriangle fun(self: Engine.UI.MeshBuilder, a: integer, b: integer, c: integer)
---@field AddVertex fun(self: Engine.UI.MeshBuilder, position: Vector3, color: Color, uv: Vector2)
---@field GetPosition fun(self: Engine.UI.MeshBuilder, index: integer): Vector3
---@field GetColor fun(self: Engine.UI.MeshBuilder, index: integer): Color
---@field New fun(): Engine.UI.MeshBuilder
Engine.UI.MeshBuilder = {}

---@class Engine.UI.MeshModifier: Engine.UI.UIComponent
---@field graphic Engine.UI.Graphic # read-only
---@field ModifyMesh fun(self: Engine.UI.MeshModifier, mesh: Engine.UI.MeshBuilder)
Engine.UI.MeshModifier = {}

---@class Engine.UI.RawImage: Engine.UI.MaskableGraphic
---@field texture Engine.Texture
---@field uvRect Engine.Rect
Engine.UI.RawImage = {}

---@class Engine.UI.RectClip: Engine.UI.UIComponent
Engine.UI.RectClip = {}

---@class Engine.UI.RowLayout: Engine.UI.LineLayout
Engine.UI.RowLayout = {}

---@class Engine.UI.ScaleMode: Lang.Enum
---@field ConstantPixelSize Engine.UI.ScaleMode
---@field ScaleWithScreenSize Engine.UI.ScaleMode
---@field IntToEnum fun(number: integer): Engine.UI.ScaleMode
Engine.UI.ScaleMode = {}

---@class Engine.UI.ScreenMatchMode: Lang.Enum
---@field MatchWidthOrHeight Engine.UI.ScreenMatchMode
---@field Expand Engine.UI.ScreenMatchMode
---@field Shrink Engine.UI.ScreenMatchMode
---@field IntToEnum fun(number: integer): Engine.UI.ScreenMatchMode
Engine.UI.ScreenMatchMode = {}

---@class Engine.UI.ScrollMovement: Lang.Enum
---@field Unrestricted Engine.UI.ScrollMovement
---@field Elastic Engine.UI.ScrollMovement
---@field Clamped Engine.UI.ScrollMovement
---@field IntToEnum fun(number: integer): Engine.UI.ScrollMovement
Engine.UI.ScrollMovement = {}

---@class Engine.UI.ScrollRect: Engine.UI.UIComponent
---@field content Engine.RectTransform
---@field viewport Engine.RectTransform
---@field horizontal boolean
---@field vertical boolean
---@field movementType Engine.UI.ScrollMovement
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field velocity Vector2
---@field normalizedPosition Vector2
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field isDragging boolean # read-only
---@field onValueChanged Engine.Events.Event_Vector2 # read-only
---@field StopMovement fun(self: Engine.UI.ScrollRect)
---@field OnInitializePotentialDrag fun(self: Engine.UI.ScrollRect, event: Engine.EventSystem.PointerEventData)
---@field OnBeginDrag fun(self: Engine.UI.ScrollRect, event: Engine.EventSystem.PointerEventData)
---@field OnDrag fun(self: Engine.UI.ScrollRect, event: Engine.EventSystem.PointerEventData)
---@field OnEndDrag fun(self: Engine.UI.ScrollRect, event: Engine.EventSystem.PointerEventData)
---@field OnScroll fun(self: Engine.UI.ScrollRect, event: Engine.EventSystem.PointerEventData)
Engine.UI.ScrollRect = {}

---@class Engine.UI.Selectable: Engine.UI.UIComponent
---@field interactable boolean
---@field targetGraphic Engine.UI.Graphic
---@field transition Engine.UI.SelectableTransition
---@field colors Engine.UI.StateColors
---@field sprites Engine.UI.StateSprites
---@field state Engine.UI.SelectionState # read-only
---@field Select fun(self: Engine.UI.Selectable)
---@field AcceptsInput fun(self: Engine.UI.Selectable): boolean
---@field OnPointerEnter fun(self: Engine.UI.Selectable, event: Engine.EventSystem.PointerEventData)
---@field OnPointerExit fun(self: Engine.UI.Selectable, event: Engine.EventSystem.PointerEventData)
---@field OnPointerDown fun(self: Engine.UI.Selectable, event: Engine.EventSystem.PointerEventData)
---@field OnPointerUp fun(self: Engine.UI.Selectable, event: Engine.EventSystem.PointerEventData)
---@field OnSelect fun(self: Engine.UI.Selectable, event: Engine.EventSystem.BaseEventData)
---@field OnDeselect fun(self: Engine.UI.Selectable, event: Engine.EventSystem.BaseEventData)
Engine.UI.Selectable = {}

---@class Engine.UI.SelectableTransition: Lang.Enum
---@field None Engine.UI.SelectableTransition
---@field ColorTint Engine.UI.SelectableTransition
---@field SpriteSwap Engine.UI.SelectableTransition
---@field IntToEnum fun(number: integer): Engine.UI.SelectableTransition
Engine.UI.SelectableTransition = {}

---@class Engine.UI.SelectionState: Lang.Enum
---@field Normal Engine.UI.SelectionState
---@field Highlighted Engine.UI.SelectionState
---@field Pressed Engine.UI.SelectionState
---@field Selected Engine.UI.SelectionState
---@field Disabled Engine.UI.SelectionState
---@field IntToEnum fun(number: integer): Engine.UI.SelectionState
Engine.UI.SelectionState = {}

---@class Engine.UI.Shadow: Engine.UI.MeshModifier
---@field effectColor Color
---@field effectDistance Vector2
---@field useGraphicAlpha boolean
Engine.UI.Shadow = {}

---@class Engine.UI.SizeFitter: Engine.UI.UIComponent
---@field horizontalFit Engine.UI.FitMode
---@field verticalFit Engine.UI.FitMode
Engine.UI.SizeFitter = {}

---@class Engine.UI.Slider: Engine.UI.Selectable
---@field value number
---@field normalizedValue number
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field direction Engine.UI.SliderDirection
---@field fillRect Engine.RectTransform
---@field handleRect Engine.RectTransform
---@field onValueChanged Engine.Events.Event_float # read-only
---@field SetValueWithoutNotify fun(self: Engine.UI.Slider, wanted: number)
---@field OnDrag fun(self: Engine.UI.Slider, event: Engine.EventSystem.PointerEventData)
Engine.UI.Slider = {}

---@class Engine.UI.SliderDirection: Lang.Enum
---@field LeftToRight Engine.UI.SliderDirection
---@field RightToLeft Engine.UI.SliderDirection
---@field BottomToTop Engine.UI.SliderDirection
---@field TopToBottom Engine.UI.SliderDirection
---@field IntToEnum fun(number: integer): Engine.UI.SliderDirection
Engine.UI.SliderDirection = {}

---@class Engine.UI.StateColors: Lang.Object
---@field normalColor Color
---@field highlightedColor Color
---@field pressedColor Color
---@field selectedColor Color
---@field disabledColor Color
---@field fadeDuration number
---@field New fun(...: any): Engine.UI.StateColors
Engine.UI.StateColors = {}

---@class Engine.UI.StateSprites: Lang.Object
---@field highlightedSprite Engine.Sprite
---@field pressedSprite Engine.Sprite
---@field selectedSprite Engine.Sprite
---@field disabledSprite Engine.Sprite
---@field New fun(...: any): Engine.UI.StateSprites
Engine.UI.StateSprites = {}

---@class Engine.UI.Text: Engine.UI.TextGraphic
Engine.UI.Text = {}

---@class Engine.UI.TextGraphic: Engine.UI.MaskableGraphic
---@field text string
---@field font Engine.Font
---@field fontSize integer
---@field fontStyle Engine.FontStyle
---@field lineSpacing number
---@field richText boolean
---@field alignment Engine.TextAnchor
---@field alignByGeometry boolean
---@field wrap boolean
---@field overflow Engine.TextOverflow
---@field bestFit boolean
---@field bestFitMinSize integer
---@field bestFitMaxSize integer
---@field pixelsPerUnit number # read-only
---@field preferredWidth number # read-only
---@field preferredHeight number # read-only
---@field lineCount integer # read-only
---@field visibleCount integer # read-only
Engine.UI.TextGraphic = {}

---@class Engine.UI.TextInput: Engine.UI.Selectable
---@field text string
---@field textComponent Engine.UI.TextGraphic
---@field placeholder Engine.UI.Graphic
---@field contentType Engine.UI.InputContentType
---@field lineType Engine.UI.InputLineType
---@field characterLimit integer
---@field caretPosition integer
---@field anchorPosition integer # read-only
---@field isFocused boolean # read-only
---@field readOnly boolean
---@field selectionColor Color
---@field onValueChanged Engine.Events.Event_string # read-only
---@field onSubmit Engine.Events.Event_string # read-only
---@field onEndEdit Engine.Events.Event_string # read-only
---@field SetTextWithoutNotify fun(self: Engine.UI.TextInput, value: string)
---@field SelectRange fun(self: Engine.UI.TextInput, anchor: integer, caret: integer)
---@field ActivateInputField fun(self: Engine.UI.TextInput)
---@field DeactivateInputField fun(self: Engine.UI.TextInput)
---@field OnSubmit fun(self: Engine.UI.TextInput, event: Engine.EventSystem.BaseEventData)
---@field OnUpdateSelected fun(self: Engine.UI.TextInput, event: Engine.EventSystem.BaseEventData)
---@field OnPointerClick fun(self: Engine.UI.TextInput, event: Engine.EventSystem.PointerEventData)
---@field OnBeginDrag fun(self: Engine.UI.TextInput, event: Engine.EventSystem.PointerEventData)
---@field OnDrag fun(self: Engine.UI.TextInput, event: Engine.EventSystem.PointerEventData)
---@field OnEndDrag fun(self: Engine.UI.TextInput, eventData: Engine.EventSystem.PointerEventData)
Engine.UI.TextInput = {}

---@class Engine.UI.Toggle: Engine.UI.Selectable
---@field isOn boolean
---@field graphic Engine.UI.Graphic
---@field group Engine.UI.ToggleGroup
---@field onValueChanged Engine.Events.Event_bool # read-only
---@field SetOnWithoutNotify fun(self: Engine.UI.Toggle, value: boolean)
---@field OnPointerClick fun(self: Engine.UI.Toggle, event: Engine.EventSystem.PointerEventData)
---@field OnSubmit fun(self: Engine.UI.Toggle, event: Engine.EventSystem.BaseEventData)
Engine.UI.Toggle = {}

---@class Engine.UI.ToggleGroup: Engine.Component
---@field activeToggle Engine.UI.Toggle # read-only
---@field allowSwitchOff boolean
---@field AnyTogglesOn fun(self: Engine.UI.ToggleGroup): boolean
---@field SetAllTogglesOff fun(self: Engine.UI.ToggleGroup, notify?: boolean)
Engine.UI.ToggleGroup = {}

---@class Engine.UI.UIComponent: Engine.Component
---@field rectTransform Engine.RectTransform # read-only
Engine.UI.UIComponent = {}

---@class Engine.Web
Engine.Web = {}

---@class Engine.Web.WebRequest: Engine.AsyncOperation
---@field url string # read-only
---@field responseCode integer # read-only
---@field text string # read-only
---@field error string? # read-only
---@field Get fun(url: string): Engine.Web.WebRequest
---@field Head fun(url: string): Engine.Web.WebRequest
---@field Post fun(url: string, body: string, contentType?: string): Engine.Web.WebRequest
---@field Escape fun(text: string): string
---@field SetRequestHeader fun(self: Engine.Web.WebRequest, name: string, value: string)
---@field SetTimeout fun(self: Engine.Web.WebRequest, seconds: number)
---@field Send fun(self: Engine.Web.WebRequest): Engine.Web.WebRequest
---@field Abort fun(self: Engine.Web.WebRequest)
---@field GetResponseHeader fun(self: Engine.Web.WebRequest, name: string): string?
Engine.Web.WebRequest = {}

---@class Engine.WrapMode: Lang.Enum
---@field Once Engine.WrapMode
---@field Loop Engine.WrapMode
---@field PingPong Engine.WrapMode
---@field ClampForever Engine.WrapMode
---@field IntToEnum fun(number: integer): Engine.WrapMode
Engine.WrapMode = {}

---@class EventTriggerListener: Lang.Object
---@field Get fun(go: Engine.SceneObject): Engine.EventSystem.EventTrigger
---@field Del fun(go: Engine.SceneObject)
---@field AddEventEx fun(trigger: Engine.EventSystem.EventTrigger, type: Engine.EventSystem.EventTriggerType, action: Engine.Events.Listener_Engine_EventSystem_BaseEventData, clearAll?: boolean)
---@field AddEvent fun(go: Engine.SceneObject, type: Engine.EventSystem.EventTriggerType, action: Engine.Events.Listener_Engine_EventSystem_BaseEventData, clearAll?: boolean)
---@field RemoveEvent fun(go: Engine.SceneObject, type: Engine.EventSystem.EventTriggerType, action: Engine.Events.Listener_Engine_EventSystem_BaseEventData)
---@field RemoveAllEvent fun(go: Engine.SceneObject)
---@field AddDoubleClickEvent fun(go: Engine.SceneObject, action: Engine.Events.Listener_Engine_EventSystem_BaseEventData)
---@field AddClickEvent fun(go: Engine.SceneObject, action: Engine.Events.Listener_Engine_EventSystem_BaseEventData)
---@field New fun(): EventTriggerListener
EventTriggerListener = {}

---@class FOWCityState: Lang.Enum
---@field All FOWCityState
---@field City FOWCityState
---@field Explore FOWCityState
---@field IntToEnum fun(number: integer): FOWCityState
FOWCityState = {}

---@class FOWLogicMgr: Singleton_FOWLogicMgr
---@field Init fun(self: FOWLogicMgr, mapParent: Engine.Transform)
---@field Clear fun(self: FOWLogicMgr)
---@field CreateRender fun(self: FOWLogicMgr, mapParent: Engine.Transform): FOWRender
---@field Update fun(self: FOWLogicMgr, deltaMS: integer)
---@field RemoveRevealers fun(self: FOWLogicMgr, areaId: integer)
---@field AddTroopRevealer fun(self: FOWLogicMgr, postion: Vector3, radius: number)
---@field UpdateTroopRevealer fun(self: FOWLogicMgr, postion: Vector3, radius: number)
---@field AddTempRevealer fun(self: FOWLogicMgr, position: Vector3, radius: number, state: FOWCityState, areaId: integer)
---@field AddRectRevealer fun(self: FOWLogicMgr, posLeftBt: Vector3, posRightTop: Vector3, state: FOWCityState, areaId: integer)
---@field SetActive fun(self: FOWLogicMgr, isActive: boolean)
---@field SetCityState fun(self: FOWLogicMgr, state: FOWCityState)
---@field SaveBufferToPng fun(self: FOWLogicMgr)
---@field New fun(): FOWLogicMgr
FOWLogicMgr = {}

---@class FacebookHelper
---@field GetFacebookResultCancelled fun(result: Social.Result): boolean
---@field GetFacebookResultError fun(result: Social.Result): string?
---@field GetFacebookResultRawResult fun(result: Social.Result): string?
FacebookHelper = {}

---@class FindWayMap: Lang.Object
---@field AddPointMap fun(self: FindWayMap, startId: integer, endId: integer, path: FindWayPathLine)
---@field SetAllFindWayPoints fun(self: FindWayMap, t: Lang.Array_FindWayPoint_|table)
---@field GetPathMap fun(self: FindWayMap): Lang.Dictionary_string__FindWayPathLine_
---@field SetPathMap fun(self: FindWayMap, m: Lang.Dictionary_string__FindWayPathLine_)
---@field FindNearByPosition fun(self: FindWayMap, position: Vector3): integer
---@field FindPathLine fun(self: FindWayMap, startPos: Vector3, endPos: Vector3): FindWayPathLine
---@field GetPathLine fun(self: FindWayMap, startId: integer, endId: integer): FindWayPathLine
---@field ResolvePathMap fun(self: FindWayMap, allPoints: Lang.Array_FindWayPoint_|table)
---@field New fun(): FindWayMap
FindWayMap = {}

---@class FindWayPathLine: Lang.Object
---@field Line Lang.Array_FindWayPathPair_
---@field GetRandomPointByIndex fun(self: FindWayPathLine, i: integer): FindWayPos
---@field Reverse fun(self: FindWayPathLine): FindWayPathLine
---@field GetLength fun(self: FindWayPathLine): number
---@field New fun(): FindWayPathLine
FindWayPathLine = {}

---@class FindWayPoint: Lang.Object
---@field id integer
---@field point Engine.Boxed_PathPointPair_
---@field nearPoints Lang.Array_FindWayPoint_
---@field IsInNear fun(self: FindWayPoint, p: FindWayPoint): boolean
---@field GetDistance fun(self: FindWayPoint, position: Vector3): number
---@field New fun(): FindWayPoint
FindWayPoint = {}

---@class FindWayPos: Lang.Object
---@field id integer
---@field Pos Vector3
---@field New fun(): FindWayPos
FindWayPos = {}

---@class FogMath: Engine.Component
---@field EncodeUV any
---@field gridW number
---@field gridH number
---@field gridCountX integer
---@field gridCountY integer
---@field fogH integer
---@field gridAllot integer
---@field fogTiling boolean
---@field Awake fun(self: FogMath)
---@field GridXY2Index fun(self: FogMath, x: integer, y: integer): integer
---@field Index2GridXY fun(self: FogMath, index: integer): Vector2
---@field Pos2GridXY fun(self: FogMath, position: Vector3): Vector2
---@field Pos2Index fun(self: FogMath, position: Vector3): integer
---@field Index2Pos fun(self: FogMath, index: integer): Vector3
---@field Pos1Index fun(self: FogMath, position: Vector3): Lang.List_int
---@field Pos9Index fun(self: FogMath, position: Vector3): Lang.List_int
---@field PosAllotIndex fun(self: FogMath, position: Vector3): Lang.List_int
---@field IsValidGrid fun(self: FogMath, x: integer, y: integer): boolean
---@field GetGridState fun(self: FogMath, x: integer, y: integer): boolean
---@field GetNeighborMaskValue fun(self: FogMath, x: integer, y: integer, isOutGrid: boolean): integer
---@field GetNeighborMaskAngleValue fun(self: FogMath, x: integer, y: integer, isOutGrid: boolean): integer
---@field _GetColorByNeighborValue fun(maskValue: integer, maskAngleValue: integer): Color
---@field GetGridColor fun(self: FogMath, x: integer, y: integer): Color
---@field GetOutGridColor fun(self: FogMath, x: integer, y: integer): Color
---@field SetMaterailData fun(self: FogMath, w: integer, h: integer, maskData: Lang.Array_integer_|table, maskAngleData: Lang.Array_integer_|table)
---@field SetMaterailTextrue fun(self: FogMath, w: integer, h: integer, colors: Lang.Array_Color_|table, seColors: Lang.Array_Color_|table)
---@field InitAllGridsColor fun(self: FogMath)
---@field InitGridData fun(self: FogMath, grids: Lang.Array_integer_|table)
---@field AddGridData fun(self: FogMath, grids: Lang.Array_integer_|table)
---@field AddSelectGridData fun(self: FogMath, grids: Lang.Array_integer_|table)
---@field ClearSelectGridData fun(self: FogMath)
---@field RemoveGridData fun(self: FogMath, grids: Lang.Array_integer_|table)
---@field UpdateFogRect fun(self: FogMath, minX: integer, maxX: integer, minY: integer, maxY: integer)
---@field CheckInSpecialGrids fun(self: FogMath, gridId: integer): boolean
FogMath = {}

---@class GameCenterHelper: Lang.Object
---@field SignIn fun(luaCallback: Lang.Action_GameCenterSignature)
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

---@class GameHelper
---@field GetLODPath fun(path: string, lod: integer): string?
---@field UseReleaseResource fun(): boolean
---@field DelayedCall fun(delay: number, action: Lang.Action)
---@field GameGC fun()
---@field IsPointerOverUIObject fun(): boolean
---@field IsPointerOverUIObject fun(canvas: Engine.Canvas, screenPosition: Vector2): boolean
---@field AddButtonCallback fun(root: Engine.Transform, path: string, action: Engine.Events.Listener)
---@field DestoryAllChild fun(transform: Engine.Transform)
---@field GetBone fun(root: Engine.Transform, name: string): Engine.Transform
---@field ResetListener fun(button: Engine.UI.Button, action: Engine.Events.Listener)
---@field AngelToVector fun(angle: number): Vector3
---@field VectorToAngle fun(vector: Vector3): number
---@field DONumber fun(target: Engine.UI.Text, startValue: integer, endValue: integer, duration: number): Tween.Tween
---@field GetMD5 fun(text: string): string
---@field GetMD5 fun(file: file): string
---@field SetFullScreen fun(canvas: Engine.SceneObject, bg: Engine.RectTransform)
---@field LoadGOFromResource fun(name: string): Engine.SceneObject
---@field RacastNavMesh fun(source: Vector3, destination: Vector3): Vector3
---@field SetTextAnchor fun(text: Engine.UI.Text, anchor: Engine.TextAnchor)
---@field SetShader fun(go: Engine.SceneObject, shader: Engine.Shader)
---@field SetRenderQueue fun(go: Engine.SceneObject, queue: integer)
---@field SetLayerSortingOrder fun(go: Engine.SceneObject, layer: integer, sortingOrder: integer)
---@field SetRenderSortingOrder fun(go: Engine.SceneObject, sortingOrder: integer)
---@field SetRenderLayer fun(go: Engine.SceneObject, layer: integer)
---@field SetPaticaleScale fun(go: Engine.SceneObject, scale: integer)
---@field RegCall fun(go: Engine.SceneObject, action: Engine.Events.Listener_Engine_EventSystem_BaseEventData): Engine.Events.Listener_Engine_EventSystem_BaseEventData
---@field RegTriggerTypeCall fun(go: Engine.SceneObject, type: integer, action: Engine.Events.Listener_Engine_EventSystem_BaseEventData): Engine.Events.Listener_Engine_EventSystem_BaseEventData
---@field SetRendersColorByID fun(go: Engine.SceneObject, color: Color, nameID: integer)
---@field SetRendersAlphaByID fun(go: Engine.SceneObject, alpha: number, nameID: integer)
---@field SetRendersColor fun(go: Engine.SceneObject, color: Color, name: string)
---@field SetRendersAlpha fun(go: Engine.SceneObject, alpha: number, name: string)
---@field SetParticleSystemColor fun(go: Engine.SceneObject, color: Color, includeChildren: boolean)
---@field SetParticleSystemAlpha fun(go: Engine.SceneObject, alpha: number, includeChildren: boolean)
---@field GetNetworkReachability fun(): integer
---@field GetStringList fun(): Lang.List_string
---@field GetDeviceUniqueID fun(): string
---@field IsFileExists fun(path: string): boolean
---@field WorldToScreenPoint fun(camera: Engine.Camera, point: Vector3): Vector3?
---@field TranslatePointFromWorldToUI fun(ui: Engine.Camera, world: Engine.Camera, parent: Engine.Transform, worldPoint: Vector3): Vector2?
---@field AddDestoryCall fun(transform: Engine.Transform, action: Lang.Action)
---@field UIMatchWidth fun(rect: Engine.RectTransform, width: number)
---@field GetScrollWheelAxis fun(): number
---@field GetFiles fun(path: string, pattern: string): any
---@field GetFilesFillTable fun(table: table, path: string, pattern: string): boolean
---@field GetHitPos fun(origin: Vector2, direction: Vector2): Vector2?
---@field GetStrList fun(): Lang.List_string
---@field MultiplyPoint3x4 fun(transform: Engine.Transform, point: Vector3): Vector3?
---@field ForceRebuildLayoutImmediate fun(rect: Engine.RectTransform)
---@field SignedAngle fun(a: Vector3, b: Vector3): number
---@field BeginSample fun(name: string)
---@field EndSample fun()
---@field ReplaceSpace fun(text: string): string
---@field ClearConsole fun()
---@field SetTextWithEllipsis fun(text: SdfText.Text, value: string)
---@field SetShaderGlobalFloatByID fun(nameID: integer, value: number)
---@field SetShaderGlobalFloat fun(name: string, value: number)
---@field CalculatePath fun(source: Vector3, target: Vector3): Lang.Array_Vector3_?
---@field SamplePosition fun(source: Vector3, maxDistance: number, position: any): boolean, Vector3
---@field FindClosestEdge fun(source: Vector3, distance: any): boolean, number
---@field Raycast fun(source: Vector3, target: Vector3, position: any): boolean, Vector3
---@field GetIP fun(): string?
---@field GetAnimationState fun(animation: Engine.Animation, name: string): Engine.AnimationState
---@field GetAnimationNames fun(animation: Engine.Animation): Lang.Array_string_
---@field GetAnimationLength fun(animator: Engine.Animator, name: string): number
---@field GetAnimationLength fun(animator: Engine.Animator, index: integer): number
---@field PlayAnimation fun(animation: Engine.Animation, clipName: string, useTimeScale: boolean)
---@field ResetAni fun(animation: Engine.Animation, clipName: string)
---@field GetAStarPath fun(grid: Lang.Array_integer_|table, sourceIndex: integer, targetIndex: integer, sizeX: integer, sizeY: integer, mask: integer, straight: boolean): Lang.List_int
---@field FindPath fun(grid: Lang.Array_integer_|table, width: integer, startIndex: integer, targetIndex: integer, walkMask: integer, goStraight?: boolean): Lang.List_int
---@field GetRectReferenceCorner fun(gui: Engine.RectTransform, worldSpace: boolean): Vector3?
---@field GetRectCorners fun(rect: Engine.RectTransform, worldSpace: boolean): Lang.Array_Vector3_
---@field SetAlpha fun(graphic: Engine.UI.Graphic, alpha: number)
---@field GoogleSignIn fun(webClientId: string, continuation: Lang.Action_Social_SignInTask)
---@field DownloadTextureToULR fun(url: string, callBack: Lang.Action_Engine_Texture2D, picName?: string)
---@field CreateIntArray fun(length: integer): Lang.Array_integer_
---@field WrapIntArray fun(array: Lang.Array_integer_|table): Lang.Array_integer_
---@field CreateFloatArray fun(length: integer): Lang.Array_number_
---@field WrapFloatArray fun(array: Lang.Array_number_|table): Lang.Array_number_
---@field CreateDoubleArray fun(length: integer): Lang.Array_number_
---@field WrapDoubleArray fun(array: Lang.Array_number_|table): Lang.Array_number_
---@field CreateStringList fun(capacity: integer): Lang.List_string
---@field WarpStringList fun(texts: Lang.Array_string_|table): Lang.List_string
---@field ResetTransform fun(transform: Engine.Transform, positon?: boolean, scale?: boolean, rotation?: boolean)
---@field GetApplicationPlatform fun(): integer
---@field ChangeRenderSettings fun(ambientMode: Engine.AmbientMode, ambientSkyColor: Color, ambientEquatorColor: Color, ambientGroundColor: Color, fogColor: Color, fogStartDistance: number, fogEndDistance: number)
---@field CameraCapture fun(camera: Engine.Camera, camera2: Engine.Camera, camera3: Engine.Camera, rect: Engine.Rect, fileName: string): Engine.Texture2D
---@field SetObjectLocPos fun(go: Engine.SceneObject, x: number, y: number, z: number)
---@field SetObjectPos fun(go: Engine.SceneObject, x: number, y: number, z: number)
---@field SetObjectRotate fun(go: Engine.SceneObject, x: number, y: number, z: number)
---@field SetObjectScale fun(go: Engine.SceneObject, x: number, y: number, z: number)
---@field PostSync fun(url: string, keyValueList?: Lang.Array_string_|table, callback?: Lang.Action_string)
GameHelper = {}

---@class GameMain: Engine.Component
---@field useReleaseResource boolean
---@field versionRoot string
---@field useReleaseLua boolean
---@field showDebuginfo boolean
---@field logNetwork boolean
---@field logUI boolean
---@field showNavTarget boolean
---@field debugLogin boolean
---@field debugSample boolean
---@field debugLog boolean
---@field debugPing boolean
---@field forceNotch boolean
---@field debugTutorial boolean
---@field skipTutorial boolean
---@field debugAllianceBuilding boolean
---@field closeFog boolean
---@field enableHotUpdate boolean
---@field alwaysShowRssSpot boolean
---@field alwaysShowMonster boolean
---@field mapIconDelay Vector2
---@field mapIconTime number
---@field closeMapEffect boolean
---@field disableDayAndNight boolean
---@field AwaysNight boolean
---@field disableInllegalWordsCheck boolean
---@field pveCameraY number
---@field useNewMaze boolean
---@field parchmentRotation boolean
---@field fogCSharp boolean
---@field chatSDK boolean
---@field notLimitMazeChanllge boolean
---@field dynamicSortOrder boolean
---@field exportCityData boolean
---@field exportDebugMode boolean
---@field bindUC boolean
---@field ucenterAddress string?
---@field changeGameServer boolean
---@field ipAddress string?
---@field portAddress integer
---@field debugBindAccount boolean
---@field fireStages Lang.Array_Color_
---@field fireStageTime Lang.Array_number_
---@field normalFadeFovStart number
---@field normalFadeFovPercent number
---@field normalFadeEndY number
---@field isTestCameraParam boolean
---@field worldCameraYRange Vector3
---@field cityExploreFov Vector3
---@field cityFov Vector3
---@field hasAIHelpRedDot boolean
---@field FPS number
---@field LowFPS number
---@field RealTimeFrame number
---@field SkipTutorial boolean
---@field DisableInllegalWordsCheck boolean
---@field DynamicSortOrder boolean
---@field UseReleaseResource boolean
---@field DeviceScreenW number
---@field DeviceScreenH number
---@field Get fun(): GameMain
---@field InitGame fun(self: GameMain)
---@field QuitGame fun(self: GameMain)
---@field OnDestroy fun(self: GameMain)
GameMain = {}

---@class GameManager: Lang.Object
---@field resourceCheck boolean # static
---@field camaraScale number # static
---@field screenWidth integer # static
---@field screenHeight integer # static
---@field GetInstance fun(): GameManager
---@field Start fun(self: GameManager): Engine.Routine
---@field ShowProgress fun(self: GameManager, progress: number)
---@field ShowDownloadObbProgress fun(self: GameManager, progress: number, total: Lang.Int64)
---@field ShowVerifyObbProgress fun(self: GameManager, progress: number)
---@field DelayedCheckBaseResource fun(self: GameManager)
---@field CheckBaseResource fun(self: GameManager)
---@field OnDestroy fun(self: GameManager)
---@field OnUpdate fun(self: GameManager)
---@field AddAndroidHomeDelegate fun(self: GameManager, callback: Lang.Action)
---@field RemoveAndroidHomeDelegate fun(self: GameManager, callback: Lang.Action)
---@field AddUpdateDelegate fun(self: GameManager, callback: Lang.Action)
---@field RemoveUpdateDelegate fun(self: GameManager, callback: Lang.Action)
---@field AddLateUpdateDelegate fun(self: GameManager, callback: Lang.Action)
---@field RemoveLateUpdateDelegate fun(self: GameManager, callback: Lang.Action)
---@field AddFixedUpdateDelegate fun(self: GameManager, callback: Lang.Action)
---@field RemoveFixedUpdateDelegate fun(self: GameManager, callback: Lang.Action)
---@field SetResolution fun(self: GameManager, ...: Engine.Canvas)
---@field New fun(): GameManager
GameManager = {}

---@class GameObjectPool: Lang.Object
---@field onCreateCall Lang.Action_PoolGameObject
---@field onReleaseCall Lang.Action_PoolGameObject
---@field onDestroyCall Lang.Action_PoolGameObject
---@field autoSetParent boolean
---@field SetCapacity fun(self: GameObjectPool, initSize: integer, maxSize: integer)
---@field AddObjectToPool fun(self: GameObjectPool, poolObject: PoolGameObject)
---@field NextAvailableObject fun(self: GameObjectPool): PoolGameObject
---@field NextAvailableObject fun(self: GameObjectPool, position: Vector3): PoolGameObject
---@field NextAvailableObjects fun(self: GameObjectPool, count: integer): Lang.Array_PoolGameObject_
---@field Destroy fun(self: GameObjectPool, destroyRoot?: boolean)
---@field SetPoolRoot fun(self: GameObjectPool, root: Engine.Transform)
---@field New fun(poolName: string, template: Engine.SceneObject, root: Engine.Transform): GameObjectPool
GameObjectPool = {}

---@class GraphicRaycasterTrigger: Engine.UI.Graphic
GraphicRaycasterTrigger = {}

---@class GridMeshRenderer: Engine.Component
---@field Create fun(go: Engine.SceneObject, size: Vector3, spacing: Vector3, property: Lang.Array_integer_|table): GridMeshRenderer
GridMeshRenderer = {}

---@class HandShankControl: Engine.Component
---@field handPoint Engine.SceneObject
---@field radius number
---@field RegHandCallback fun(self: HandShankControl, callback: Lang.Action_Vector2)
HandShankControl = {}

---@class HexMazeCreator: Engine.Component
---@field createCall HexMazeCreator.CreateCall
---@field isCreateBox boolean
---@field CreateMaze fun(self: HexMazeCreator, _positions: Lang.Array_integer_?|table)
HexMazeCreator = {}

---@alias HexMazeCreator.CreateCall userdata|fun(a: integer, b: Engine.SceneObject)
---@type fun(body: function?, self?: table): HexMazeCreator.CreateCall
HexMazeCreator.CreateCall = nil

---@class HttpRequest
---@field queryString string # static
---@field Post fun(postUrl: string, paramData: string, callback?: Lang.Action_string)
---@field PostAsync fun(postUrl: string, paramData: string, callback?: Lang.Action_string)
---@field GetTextureMD5 fun(texture: Engine.Texture): string
---@field HttpUploadFile fun(url: string, dir: string, pictureName: string, callBackParam: string, accessKeyId: string, policy: string, signature: string, callBackServer: string, postCallBack: Lang.Action_string, texture: Engine.Texture)
---@field HttpUploadFileToAws fun(bucket: string, keyPrefix: string, date: string, pictureName: string, accessKey: string, dateKey: string, region: string, postCallBack: Lang.Action_string, callBackParam: string, texture: Engine.Texture)
HttpRequest = {}

---@class HurtTag: Engine.Component
---@field textMesh SdfText.Text
---@field followTarget Engine.Transform
---@field moveTime number
---@field offsetMin number
---@field offsetMax number
---@field scaleTime number
---@field startScale Vector3
---@field endScale Vector3
---@field autoDestroy boolean
---@field SetDisableCallback fun(self: HurtTag, callback: Lang.Action)
---@field SetText fun(self: HurtTag, t: string)
---@field SetColor fun(self: HurtTag, c: Color)
---@field StartAnim fun(self: HurtTag)
HurtTag = {}

---@class IllegalWords
---@field Load fun(file: string): boolean
---@field Replace fun(text: string, replaceChar?: integer): string
IllegalWords = {}

---@class ImageEffects
ImageEffects = {}

---@class ImageEffects.DayAndNightEffect: Engine.Component
---@field ChangeLighting fun(self: ImageEffects.DayAndNightEffect, ambient: Color, sun: Color, sunIntensity: number)
---@field SetDefault fun(self: ImageEffects.DayAndNightEffect)
ImageEffects.DayAndNightEffect = {}

---@class InfinityGridLayoutGroup: Engine.Component
---@field updateChildrenCallback InfinityGridLayoutGroup.UpdateChildrenCallbackDelegate
---@field updateOverCallback InfinityGridLayoutGroup.UpdateOverCallbackDelegate
---@field SetAmount fun(self: InfinityGridLayoutGroup, count: integer, init: integer)
---@field RefreshDataProvider fun(self: InfinityGridLayoutGroup)
---@field LocateRenderItemAtIndex fun(self: InfinityGridLayoutGroup, index: integer, delay: number)
InfinityGridLayoutGroup = {}

---@alias InfinityGridLayoutGroup.UpdateChildrenCallbackDelegate userdata|fun(a: integer, b: Engine.Transform)
---@type fun(body: function?, self?: table): InfinityGridLayoutGroup.UpdateChildrenCallbackDelegate
InfinityGridLayoutGroup.UpdateChildrenCallbackDelegate = nil

---@alias InfinityGridLayoutGroup.UpdateOverCallbackDelegate userdata|fun(a: Engine.Transform)
---@type fun(body: function?, self?: table): InfinityGridLayoutGroup.UpdateOverCallbackDelegate
InfinityGridLayoutGroup.UpdateOverCallbackDelegate = nil

---@class InputFieldEx: SdfText.InputField
---@field SetActivateInputFieldCallBack fun(self: InputFieldEx, callback: Lang.Action)
---@field SetInvalidInputFieldCallBack fun(self: InputFieldEx, callback: Lang.Action)
---@field OnSelect fun(self: InputFieldEx, eventData: Engine.EventSystem.BaseEventData)
---@field OnDeselect fun(self: InputFieldEx, eventData: Engine.EventSystem.BaseEventData)
InputFieldEx = {}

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

---@alias Lang.Action_Engine_AudioClip userdata|fun(a: Engine.AudioClip)
---@type fun(body: function?, self?: table): Lang.Action_Engine_AudioClip
Lang.Action_Engine_AudioClip = nil

---@alias Lang.Action_Engine_EventSystem_EventTriggerType userdata|fun(a: Engine.EventSystem.EventTriggerType)
---@type fun(body: function?, self?: table): Lang.Action_Engine_EventSystem_EventTriggerType
Lang.Action_Engine_EventSystem_EventTriggerType = nil

---@alias Lang.Action_Engine_EventSystem_PointerEventData userdata|fun(a: Engine.EventSystem.PointerEventData)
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

---@alias Lang.Action_Engine_Sprite userdata|fun(a: Engine.Sprite)
---@type fun(body: function?, self?: table): Lang.Action_Engine_Sprite
Lang.Action_Engine_Sprite = nil

---@alias Lang.Action_Engine_Texture userdata|fun(a: Engine.Texture)
---@type fun(body: function?, self?: table): Lang.Action_Engine_Texture
Lang.Action_Engine_Texture = nil

---@alias Lang.Action_Engine_Texture2D userdata|fun(a: Engine.Texture2D)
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

---@alias Lang.Action_SdfText_TextInfo userdata|fun(a: SdfText.TextInfo)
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

---@class Lang.Array_Color_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Color_|table): integer
---@field get_Item fun(self: Lang.Array_Color_|table, index: integer): Color
---@field set_Item fun(self: Lang.Array_Color_|table, index: integer, item: Color)
---@field ToTable fun(self: Lang.Array_Color_|table): Color[]

---@class Lang.Array_Engine_AnimationClip_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_AnimationClip_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_AnimationClip_|table, index: integer): Engine.AnimationClip
---@field set_Item fun(self: Lang.Array_Engine_AnimationClip_|table, index: integer, item: Engine.AnimationClip)
---@field ToTable fun(self: Lang.Array_Engine_AnimationClip_|table): Engine.AnimationClip[]

---@class Lang.Array_Engine_AnimationEvent_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_AnimationEvent_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_AnimationEvent_|table, index: integer): Engine.AnimationEvent
---@field set_Item fun(self: Lang.Array_Engine_AnimationEvent_|table, index: integer, item: Engine.AnimationEvent)
---@field ToTable fun(self: Lang.Array_Engine_AnimationEvent_|table): Engine.AnimationEvent[]

---@class Lang.Array_Engine_AnimationState_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_AnimationState_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_AnimationState_|table, index: integer): Engine.AnimationState
---@field set_Item fun(self: Lang.Array_Engine_AnimationState_|table, index: integer, item: Engine.AnimationState)
---@field ToTable fun(self: Lang.Array_Engine_AnimationState_|table): Engine.AnimationState[]

---@class Lang.Array_Engine_AssetBundle_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_AssetBundle_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_AssetBundle_|table, index: integer): Engine.AssetBundle
---@field set_Item fun(self: Lang.Array_Engine_AssetBundle_|table, index: integer, item: Engine.AssetBundle)
---@field ToTable fun(self: Lang.Array_Engine_AssetBundle_|table): Engine.AssetBundle[]

---@class Lang.Array_Engine_Collider_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Collider_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Collider_|table, index: integer): Engine.Collider
---@field set_Item fun(self: Lang.Array_Engine_Collider_|table, index: integer, item: Engine.Collider)
---@field ToTable fun(self: Lang.Array_Engine_Collider_|table): Engine.Collider[]

---@class Lang.Array_Engine_Component_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Component_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Component_|table, index: integer): Engine.Component
---@field set_Item fun(self: Lang.Array_Engine_Component_|table, index: integer, item: Engine.Component)
---@field ToTable fun(self: Lang.Array_Engine_Component_|table): Engine.Component[]

---@class Lang.Array_Engine_EventSystem_RaycastResult_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_EventSystem_RaycastResult_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_EventSystem_RaycastResult_|table, index: integer): Engine.EventSystem.RaycastResult
---@field set_Item fun(self: Lang.Array_Engine_EventSystem_RaycastResult_|table, index: integer, item: Engine.EventSystem.RaycastResult)
---@field ToTable fun(self: Lang.Array_Engine_EventSystem_RaycastResult_|table): Engine.EventSystem.RaycastResult[]

---@class Lang.Array_Engine_Keyframe_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Keyframe_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Keyframe_|table, index: integer): Engine.Keyframe
---@field set_Item fun(self: Lang.Array_Engine_Keyframe_|table, index: integer, item: Engine.Keyframe)
---@field ToTable fun(self: Lang.Array_Engine_Keyframe_|table): Engine.Keyframe[]

---@class Lang.Array_Engine_Material_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Material_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Material_|table, index: integer): Engine.Material
---@field set_Item fun(self: Lang.Array_Engine_Material_|table, index: integer, item: Engine.Material)
---@field ToTable fun(self: Lang.Array_Engine_Material_|table): Engine.Material[]

---@class Lang.Array_Engine_MeshRenderer_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_MeshRenderer_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_MeshRenderer_|table, index: integer): Engine.MeshRenderer
---@field set_Item fun(self: Lang.Array_Engine_MeshRenderer_|table, index: integer, item: Engine.MeshRenderer)
---@field ToTable fun(self: Lang.Array_Engine_MeshRenderer_|table): Engine.MeshRenderer[]

---@class Lang.Array_Engine_Object_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Object_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Object_|table, index: integer): Engine.Object
---@field set_Item fun(self: Lang.Array_Engine_Object_|table, index: integer, item: Engine.Object)
---@field ToTable fun(self: Lang.Array_Engine_Object_|table): Engine.Object[]

---@class Lang.Array_Engine_ParticleSystem_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_ParticleSystem_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_ParticleSystem_|table, index: integer): Engine.ParticleSystem
---@field set_Item fun(self: Lang.Array_Engine_ParticleSystem_|table, index: integer, item: Engine.ParticleSystem)
---@field ToTable fun(self: Lang.Array_Engine_ParticleSystem_|table): Engine.ParticleSystem[]

---@class Lang.Array_Engine_Particle_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Particle_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Particle_|table, index: integer): Engine.Particle
---@field set_Item fun(self: Lang.Array_Engine_Particle_|table, index: integer, item: Engine.Particle)
---@field ToTable fun(self: Lang.Array_Engine_Particle_|table): Engine.Particle[]

---@class Lang.Array_Engine_RaycastHit_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_RaycastHit_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_RaycastHit_|table, index: integer): Engine.RaycastHit
---@field set_Item fun(self: Lang.Array_Engine_RaycastHit_|table, index: integer, item: Engine.RaycastHit)
---@field ToTable fun(self: Lang.Array_Engine_RaycastHit_|table): Engine.RaycastHit[]

---@class Lang.Array_Engine_Renderer_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Renderer_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Renderer_|table, index: integer): Engine.Renderer
---@field set_Item fun(self: Lang.Array_Engine_Renderer_|table, index: integer, item: Engine.Renderer)
---@field ToTable fun(self: Lang.Array_Engine_Renderer_|table): Engine.Renderer[]

---@class Lang.Array_Engine_SceneObject_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_SceneObject_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_SceneObject_|table, index: integer): Engine.SceneObject
---@field set_Item fun(self: Lang.Array_Engine_SceneObject_|table, index: integer, item: Engine.SceneObject)
---@field ToTable fun(self: Lang.Array_Engine_SceneObject_|table): Engine.SceneObject[]

---@class Lang.Array_Engine_Scene_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Scene_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Scene_|table, index: integer): Engine.Scene
---@field set_Item fun(self: Lang.Array_Engine_Scene_|table, index: integer, item: Engine.Scene)
---@field ToTable fun(self: Lang.Array_Engine_Scene_|table): Engine.Scene[]

---@class Lang.Array_Engine_Sprite_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Sprite_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Sprite_|table, index: integer): Engine.Sprite
---@field set_Item fun(self: Lang.Array_Engine_Sprite_|table, index: integer, item: Engine.Sprite)
---@field ToTable fun(self: Lang.Array_Engine_Sprite_|table): Engine.Sprite[]

---@class Lang.Array_Engine_Texture_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Texture_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Texture_|table, index: integer): Engine.Texture
---@field set_Item fun(self: Lang.Array_Engine_Texture_|table, index: integer, item: Engine.Texture)
---@field ToTable fun(self: Lang.Array_Engine_Texture_|table): Engine.Texture[]

---@class Lang.Array_Engine_Transform_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine_Transform_|table): integer
---@field get_Item fun(self: Lang.Array_Engine_Transform_|table, index: integer): Engine.Transform
---@field set_Item fun(self: Lang.Array_Engine_Transform_|table, index: integer, item: Engine.Transform)
---@field ToTable fun(self: Lang.Array_Engine_Transform_|table): Engine.Transform[]

---@class Lang.Array_Engine__Boxed_HookItem__: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine__Boxed_HookItem__|table): integer
---@field get_Item fun(self: Lang.Array_Engine__Boxed_HookItem__|table, index: integer): Engine.Boxed_HookItem_
---@field set_Item fun(self: Lang.Array_Engine__Boxed_HookItem__|table, index: integer, item: Engine.Boxed_HookItem_)
---@field ToTable fun(self: Lang.Array_Engine__Boxed_HookItem__|table): Engine.Boxed_HookItem_[]

---@class Lang.Array_Engine__Boxed_SceneViewBase__ShaderSwitch__: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine__Boxed_SceneViewBase__ShaderSwitch__|table): integer
---@field get_Item fun(self: Lang.Array_Engine__Boxed_SceneViewBase__ShaderSwitch__|table, index: integer): Engine.Boxed_SceneViewBase__ShaderSwitch_
---@field set_Item fun(self: Lang.Array_Engine__Boxed_SceneViewBase__ShaderSwitch__|table, index: integer, item: Engine.Boxed_SceneViewBase__ShaderSwitch_)
---@field ToTable fun(self: Lang.Array_Engine__Boxed_SceneViewBase__ShaderSwitch__|table): Engine.Boxed_SceneViewBase__ShaderSwitch_[]

---@class Lang.Array_Engine__Boxed_StateLengthItem__: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Engine__Boxed_StateLengthItem__|table): integer
---@field get_Item fun(self: Lang.Array_Engine__Boxed_StateLengthItem__|table, index: integer): Engine.Boxed_StateLengthItem_
---@field set_Item fun(self: Lang.Array_Engine__Boxed_StateLengthItem__|table, index: integer, item: Engine.Boxed_StateLengthItem_)
---@field ToTable fun(self: Lang.Array_Engine__Boxed_StateLengthItem__|table): Engine.Boxed_StateLengthItem_[]

---@class Lang.Array_FindWayPathPair_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_FindWayPathPair_|table): integer
---@field get_Item fun(self: Lang.Array_FindWayPathPair_|table, index: integer): FindWayPathPair
---@field set_Item fun(self: Lang.Array_FindWayPathPair_|table, index: integer, item: FindWayPathPair)
---@field ToTable fun(self: Lang.Array_FindWayPathPair_|table): FindWayPathPair[]

---@class Lang.Array_FindWayPoint_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_FindWayPoint_|table): integer
---@field get_Item fun(self: Lang.Array_FindWayPoint_|table, index: integer): FindWayPoint
---@field set_Item fun(self: Lang.Array_FindWayPoint_|table, index: integer, item: FindWayPoint)
---@field ToTable fun(self: Lang.Array_FindWayPoint_|table): FindWayPoint[]

---@class Lang.Array_PoolGameObject_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_PoolGameObject_|table): integer
---@field get_Item fun(self: Lang.Array_PoolGameObject_|table, index: integer): PoolGameObject
---@field set_Item fun(self: Lang.Array_PoolGameObject_|table, index: integer, item: PoolGameObject)
---@field ToTable fun(self: Lang.Array_PoolGameObject_|table): PoolGameObject[]

---@class Lang.Array_UIExpand_GrayImage_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_UIExpand_GrayImage_|table): integer
---@field get_Item fun(self: Lang.Array_UIExpand_GrayImage_|table, index: integer): UIExpand.GrayImage
---@field set_Item fun(self: Lang.Array_UIExpand_GrayImage_|table, index: integer, item: UIExpand.GrayImage)
---@field ToTable fun(self: Lang.Array_UIExpand_GrayImage_|table): UIExpand.GrayImage[]

---@class Lang.Array_UIExpand_GrayText_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_UIExpand_GrayText_|table): integer
---@field get_Item fun(self: Lang.Array_UIExpand_GrayText_|table, index: integer): UIExpand.GrayText
---@field set_Item fun(self: Lang.Array_UIExpand_GrayText_|table, index: integer, item: UIExpand.GrayText)
---@field ToTable fun(self: Lang.Array_UIExpand_GrayText_|table): UIExpand.GrayText[]

---@class Lang.Array_UIExpand_UIChangerBase_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_UIExpand_UIChangerBase_|table): integer
---@field get_Item fun(self: Lang.Array_UIExpand_UIChangerBase_|table, index: integer): UIExpand.UIChangerBase
---@field set_Item fun(self: Lang.Array_UIExpand_UIChangerBase_|table, index: integer, item: UIExpand.UIChangerBase)
---@field ToTable fun(self: Lang.Array_UIExpand_UIChangerBase_|table): UIExpand.UIChangerBase[]

---@class Lang.Array_Vector2_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Vector2_|table): integer
---@field get_Item fun(self: Lang.Array_Vector2_|table, index: integer): Vector2
---@field set_Item fun(self: Lang.Array_Vector2_|table, index: integer, item: Vector2)
---@field ToTable fun(self: Lang.Array_Vector2_|table): Vector2[]

---@class Lang.Array_Vector3_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Vector3_|table): integer
---@field get_Item fun(self: Lang.Array_Vector3_|table, index: integer): Vector3
---@field set_Item fun(self: Lang.Array_Vector3_|table, index: integer, item: Vector3)
---@field ToTable fun(self: Lang.Array_Vector3_|table): Vector3[]

---@class Lang.Array_Vector4_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_Vector4_|table): integer
---@field get_Item fun(self: Lang.Array_Vector4_|table, index: integer): Vector4
---@field set_Item fun(self: Lang.Array_Vector4_|table, index: integer, item: Vector4)
---@field ToTable fun(self: Lang.Array_Vector4_|table): Vector4[]

---@class Lang.Array_integer_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_integer_|table): integer
---@field get_Item fun(self: Lang.Array_integer_|table, index: integer): integer
---@field set_Item fun(self: Lang.Array_integer_|table, index: integer, item: integer)
---@field ToTable fun(self: Lang.Array_integer_|table): integer[]

---@class Lang.Array_number_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_number_|table): integer
---@field get_Item fun(self: Lang.Array_number_|table, index: integer): number
---@field set_Item fun(self: Lang.Array_number_|table, index: integer, item: number)
---@field ToTable fun(self: Lang.Array_number_|table): number[]

---@class Lang.Array_string_: Lang.Object
---@field Length integer # read-only
---@field __len fun(self: Lang.Array_string_|table): integer
---@field get_Item fun(self: Lang.Array_string_|table, index: integer): string
---@field set_Item fun(self: Lang.Array_string_|table, index: integer, item: string)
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
---@field __add fun(self: Lang.Delegate, other: function): Lang.Delegate
---@field __sub fun(self: Lang.Delegate, other: function): Lang.Delegate
Lang.Delegate = {}

---@class Lang.Dictionary_string__FindWayPathLine_: Lang.Object
---@field Count integer # read-only
---@field Keys string[] # read-only
---@field get_Item fun(self: Lang.Dictionary_string__FindWayPathLine_, key: string): FindWayPathLine?
---@field set_Item fun(self: Lang.Dictionary_string__FindWayPathLine_, key: string, value: FindWayPathLine)
---@field ContainsKey fun(self: Lang.Dictionary_string__FindWayPathLine_, key: string): boolean
---@field Remove fun(self: Lang.Dictionary_string__FindWayPathLine_, key: string): boolean
---@field Clear fun(self: Lang.Dictionary_string__FindWayPathLine_)

---@class Lang.Dictionary_string__ResourceCache__BundleCache_: Lang.Object
---@field Count integer # read-only
---@field Keys string[] # read-only
---@field get_Item fun(self: Lang.Dictionary_string__ResourceCache__BundleCache_, key: string): ResourceCache.BundleCache?
---@field set_Item fun(self: Lang.Dictionary_string__ResourceCache__BundleCache_, key: string, value: ResourceCache.BundleCache)
---@field ContainsKey fun(self: Lang.Dictionary_string__ResourceCache__BundleCache_, key: string): boolean
---@field Remove fun(self: Lang.Dictionary_string__ResourceCache__BundleCache_, key: string): boolean
---@field Clear fun(self: Lang.Dictionary_string__ResourceCache__BundleCache_)

---@class Lang.Dictionary_string_string: Lang.Object
---@field Count integer # read-only
---@field Keys string[] # read-only
---@field get_Item fun(self: Lang.Dictionary_string_string, key: string): string?
---@field set_Item fun(self: Lang.Dictionary_string_string, key: string, value: string)
---@field ContainsKey fun(self: Lang.Dictionary_string_string, key: string): boolean
---@field Remove fun(self: Lang.Dictionary_string_string, key: string): boolean
---@field Clear fun(self: Lang.Dictionary_string_string)
---@field New fun(): Lang.Dictionary_string_string
Lang.Dictionary_string_string = {}

---@class Lang.Enum: Lang.Object
---@field ToInt fun(self: Lang.Enum): integer
Lang.Enum = {}

---@class Lang.Event: Lang.Object
---@field __add fun(self: Lang.Event, handler: function): Lang.Event
---@field __sub fun(self: Lang.Event, handler: function): Lang.Event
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
---@field __add fun(self: Lang.Int64, b: Lang.Int64): Lang.Int64
---@field __sub fun(self: Lang.Int64, b: Lang.Int64): Lang.Int64
---@field __mul fun(self: Lang.Int64, b: Lang.Int64): Lang.Int64
---@field __div fun(self: Lang.Int64, b: Lang.Int64): Lang.Int64
---@field __mod fun(self: Lang.Int64, b: Lang.Int64): Lang.Int64
---@field __unm fun(self: Lang.Int64): Lang.Int64
---@field __lt fun(self: Lang.Int64, b: Lang.Int64): boolean
---@field __le fun(self: Lang.Int64, b: Lang.Int64): boolean
---@field __concat fun(a: any, b: any): string
Lang.Int64 = {}

---@class Lang.List_Engine_EventSystem_EventTrigger_Entry_: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_Engine_EventSystem_EventTrigger_Entry_): integer
---@field get_Item fun(self: Lang.List_Engine_EventSystem_EventTrigger_Entry_, index: integer): Engine.EventSystem.EventTrigger.Entry
---@field set_Item fun(self: Lang.List_Engine_EventSystem_EventTrigger_Entry_, index: integer, item: Engine.EventSystem.EventTrigger.Entry)
---@field ToTable fun(self: Lang.List_Engine_EventSystem_EventTrigger_Entry_): Engine.EventSystem.EventTrigger.Entry[]
---@field Add fun(self: Lang.List_Engine_EventSystem_EventTrigger_Entry_, item: Engine.EventSystem.EventTrigger.Entry)
---@field Insert fun(self: Lang.List_Engine_EventSystem_EventTrigger_Entry_, index: integer, item: Engine.EventSystem.EventTrigger.Entry)
---@field RemoveAt fun(self: Lang.List_Engine_EventSystem_EventTrigger_Entry_, index: integer)
---@field Clear fun(self: Lang.List_Engine_EventSystem_EventTrigger_Entry_)

---@class Lang.List_ResourceCache__BundleCache_: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_ResourceCache__BundleCache_): integer
---@field get_Item fun(self: Lang.List_ResourceCache__BundleCache_, index: integer): ResourceCache.BundleCache
---@field set_Item fun(self: Lang.List_ResourceCache__BundleCache_, index: integer, item: ResourceCache.BundleCache)
---@field ToTable fun(self: Lang.List_ResourceCache__BundleCache_): ResourceCache.BundleCache[]
---@field Add fun(self: Lang.List_ResourceCache__BundleCache_, item: ResourceCache.BundleCache)
---@field Insert fun(self: Lang.List_ResourceCache__BundleCache_, index: integer, item: ResourceCache.BundleCache)
---@field RemoveAt fun(self: Lang.List_ResourceCache__BundleCache_, index: integer)
---@field Clear fun(self: Lang.List_ResourceCache__BundleCache_)

---@class Lang.List_StepDrivenParticleSystemController_: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_StepDrivenParticleSystemController_): integer
---@field get_Item fun(self: Lang.List_StepDrivenParticleSystemController_, index: integer): StepDrivenParticleSystemController
---@field set_Item fun(self: Lang.List_StepDrivenParticleSystemController_, index: integer, item: StepDrivenParticleSystemController)
---@field ToTable fun(self: Lang.List_StepDrivenParticleSystemController_): StepDrivenParticleSystemController[]
---@field Add fun(self: Lang.List_StepDrivenParticleSystemController_, item: StepDrivenParticleSystemController)
---@field Insert fun(self: Lang.List_StepDrivenParticleSystemController_, index: integer, item: StepDrivenParticleSystemController)
---@field RemoveAt fun(self: Lang.List_StepDrivenParticleSystemController_, index: integer)
---@field Clear fun(self: Lang.List_StepDrivenParticleSystemController_)

---@class Lang.List_UIExpand_TableViewCell_: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_UIExpand_TableViewCell_): integer
---@field get_Item fun(self: Lang.List_UIExpand_TableViewCell_, index: integer): UIExpand.TableViewCell
---@field set_Item fun(self: Lang.List_UIExpand_TableViewCell_, index: integer, item: UIExpand.TableViewCell)
---@field ToTable fun(self: Lang.List_UIExpand_TableViewCell_): UIExpand.TableViewCell[]
---@field Add fun(self: Lang.List_UIExpand_TableViewCell_, item: UIExpand.TableViewCell)
---@field Insert fun(self: Lang.List_UIExpand_TableViewCell_, index: integer, item: UIExpand.TableViewCell)
---@field RemoveAt fun(self: Lang.List_UIExpand_TableViewCell_, index: integer)
---@field Clear fun(self: Lang.List_UIExpand_TableViewCell_)

---@class Lang.List_UIExpand_UIElementInfo_: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_UIExpand_UIElementInfo_): integer
---@field get_Item fun(self: Lang.List_UIExpand_UIElementInfo_, index: integer): UIExpand.UIElementInfo
---@field set_Item fun(self: Lang.List_UIExpand_UIElementInfo_, index: integer, item: UIExpand.UIElementInfo)
---@field ToTable fun(self: Lang.List_UIExpand_UIElementInfo_): UIExpand.UIElementInfo[]
---@field Add fun(self: Lang.List_UIExpand_UIElementInfo_, item: UIExpand.UIElementInfo)
---@field Insert fun(self: Lang.List_UIExpand_UIElementInfo_, index: integer, item: UIExpand.UIElementInfo)
---@field RemoveAt fun(self: Lang.List_UIExpand_UIElementInfo_, index: integer)
---@field Clear fun(self: Lang.List_UIExpand_UIElementInfo_)

---@class Lang.List_Vector2: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_Vector2): integer
---@field get_Item fun(self: Lang.List_Vector2, index: integer): Vector2
---@field set_Item fun(self: Lang.List_Vector2, index: integer, item: Vector2)
---@field ToTable fun(self: Lang.List_Vector2): Vector2[]
---@field Add fun(self: Lang.List_Vector2, item: Vector2)
---@field Insert fun(self: Lang.List_Vector2, index: integer, item: Vector2)
---@field RemoveAt fun(self: Lang.List_Vector2, index: integer)
---@field Clear fun(self: Lang.List_Vector2)
---@field New fun(items?: Lang.Array_Vector2_|table): Lang.List_Vector2
---@field Contains fun(self: Lang.List_Vector2, item: Vector2): boolean
---@field IndexOf fun(self: Lang.List_Vector2, item: Vector2): integer
---@field Remove fun(self: Lang.List_Vector2, item: Vector2): boolean
---@field FindIndex fun(self: Lang.List_Vector2, matches: Lang.Predicate_Vector2): integer
---@field RemoveAll fun(self: Lang.List_Vector2, matches: Lang.Predicate_Vector2): integer
---@field Sort fun(self: Lang.List_Vector2, compare: Lang.Comparison_Vector2)
---@field Reverse fun(self: Lang.List_Vector2)
---@field ToArray fun(self: Lang.List_Vector2): Lang.Array_Vector2_
Lang.List_Vector2 = {}

---@class Lang.List_Vector3: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_Vector3): integer
---@field get_Item fun(self: Lang.List_Vector3, index: integer): Vector3
---@field set_Item fun(self: Lang.List_Vector3, index: integer, item: Vector3)
---@field ToTable fun(self: Lang.List_Vector3): Vector3[]
---@field Add fun(self: Lang.List_Vector3, item: Vector3)
---@field Insert fun(self: Lang.List_Vector3, index: integer, item: Vector3)
---@field RemoveAt fun(self: Lang.List_Vector3, index: integer)
---@field Clear fun(self: Lang.List_Vector3)
---@field New fun(items?: Lang.Array_Vector3_|table): Lang.List_Vector3
---@field Contains fun(self: Lang.List_Vector3, item: Vector3): boolean
---@field IndexOf fun(self: Lang.List_Vector3, item: Vector3): integer
---@field Remove fun(self: Lang.List_Vector3, item: Vector3): boolean
---@field FindIndex fun(self: Lang.List_Vector3, matches: Lang.Predicate_Vector3): integer
---@field RemoveAll fun(self: Lang.List_Vector3, matches: Lang.Predicate_Vector3): integer
---@field Sort fun(self: Lang.List_Vector3, compare: Lang.Comparison_Vector3)
---@field Reverse fun(self: Lang.List_Vector3)
---@field ToArray fun(self: Lang.List_Vector3): Lang.Array_Vector3_
Lang.List_Vector3 = {}

---@class Lang.List_int: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_int): integer
---@field get_Item fun(self: Lang.List_int, index: integer): integer
---@field set_Item fun(self: Lang.List_int, index: integer, item: integer)
---@field ToTable fun(self: Lang.List_int): integer[]
---@field Add fun(self: Lang.List_int, item: integer)
---@field Insert fun(self: Lang.List_int, index: integer, item: integer)
---@field RemoveAt fun(self: Lang.List_int, index: integer)
---@field Clear fun(self: Lang.List_int)
---@field New fun(items?: Lang.Array_integer_|table): Lang.List_int
---@field Contains fun(self: Lang.List_int, item: integer): boolean
---@field IndexOf fun(self: Lang.List_int, item: integer): integer
---@field Remove fun(self: Lang.List_int, item: integer): boolean
---@field FindIndex fun(self: Lang.List_int, matches: Lang.Predicate_int): integer
---@field RemoveAll fun(self: Lang.List_int, matches: Lang.Predicate_int): integer
---@field Sort fun(self: Lang.List_int, compare: Lang.Comparison_int)
---@field Reverse fun(self: Lang.List_int)
---@field ToArray fun(self: Lang.List_int): Lang.Array_integer_
Lang.List_int = {}

---@class Lang.List_string: Lang.Object
---@field Count integer # read-only
---@field __len fun(self: Lang.List_string): integer
---@field get_Item fun(self: Lang.List_string, index: integer): string
---@field set_Item fun(self: Lang.List_string, index: integer, item: string)
---@field ToTable fun(self: Lang.List_string): string[]
---@field Add fun(self: Lang.List_string, item: string)
---@field Insert fun(self: Lang.List_string, index: integer, item: string)
---@field RemoveAt fun(self: Lang.List_string, index: integer)
---@field Clear fun(self: Lang.List_string)
---@field New fun(items?: Lang.Array_string_|table): Lang.List_string
---@field Contains fun(self: Lang.List_string, item: string): boolean
---@field IndexOf fun(self: Lang.List_string, item: string): integer
---@field Remove fun(self: Lang.List_string, item: string): boolean
---@field FindIndex fun(self: Lang.List_string, matches: Lang.Predicate_string): integer
---@field RemoveAll fun(self: Lang.List_string, matches: Lang.Predicate_string): integer
---@field Sort fun(self: Lang.List_string, compare: Lang.Comparison_string)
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

---@class LanguageText: Engine.Component
---@field ApplayKey fun(self: LanguageText, key: string)
---@field GetKey fun(self: LanguageText): string
LanguageText = {}

---@class LineController: Engine.Component
---@field source Engine.Transform
---@field target Engine.Transform
LineController = {}

---@class LodScaleManager
---@field New fun(go: Engine.SceneObject, scaleCfgId: integer, scaleValue: number): integer
---@field ScaleOne fun(id: integer, maxFov: number, lod: integer, y: number, fov: number)
---@field Scale fun(maxFov: number, lod: integer, y: number, fov: number)
---@field GetScaleValue fun(id: integer): number
---@field Enable fun(id: integer)
---@field Remove fun(id: integer)
---@field Disable fun(id: integer)
---@field SetFovRatio fun(id: integer, a: number, b: number)
---@field SetLodRatio fun(id: integer, lod: integer, a: number, b: number)
---@field SetDefaultScale fun(id: integer, scale: number)
LodScaleManager = {}

---@class LongPressButtonEx: ButtonEx
---@field AddLongPressEvent fun(self: LongPressButtonEx, action: Lang.Action_int, delay?: number, interval?: number)
LongPressButtonEx = {}

---@class LuaConst
---@field luaDir string # static # read-only
---@field luaResDir string # static # read-only
---@field useReleaseLua boolean # static # read-only
---@field useReleaseResource boolean # static # read-only
---@field useReleaseConfig boolean # static # read-only
LuaConst = {}

---@class ModelController: ObjController
---@field isChangeForward boolean
---@field onAnimationEvent Lang.Action_string
---@field SetGameObject fun(self: ModelController, go: Engine.SceneObject)
---@field OnSpawn fun(self: ModelController)
---@field OnDeSpawn fun(self: ModelController)
---@field SetRotation fun(self: ModelController, q: Quaternion, immediately?: boolean)
---@field SetAttackRandom fun(self: ModelController)
---@field New fun(): ModelController
ModelController = {}

---@class MoveSpriteEmitter: Lang.Object
---@field canvas Engine.Canvas
---@field GetInstance fun(): MoveSpriteEmitter
---@field Release fun(self: MoveSpriteEmitter)
---@field World2UI fun(self: MoveSpriteEmitter, worldTrans: Engine.Transform): Vector2
---@field EmitterW2W fun(self: MoveSpriteEmitter, sourceWorldPos: Vector3, randomSource: boolean, targetWorldPos: Vector3, path: string, count: integer, stateName: string, curveOut: Engine.AnimationCurve, curveMove: Engine.AnimationCurve, time?: number, time2?: number, _xRange?: integer, _yRange?: integer, isRandomRotate?: boolean, randomType?: integer, sortingOrder?: integer)
---@field EmitterW2S fun(self: MoveSpriteEmitter, sourceWorldPos: Vector3, randomSource: boolean, targetScreenPos: Vector3, path: string, count: integer, stateName: string, curveOut: Engine.AnimationCurve, curveMove: Engine.AnimationCurve, time?: number, time2?: number, _xRange?: integer, _yRange?: integer, isRandomRotate?: boolean, randomType?: integer, sortingOrder?: integer)
---@field EmitterW2UIInWorld fun(self: MoveSpriteEmitter, sourceTrans: Engine.Transform, randomSource: boolean, targetTrans: Engine.Transform, path: string, count: integer, stateName: string, curveOut: Engine.AnimationCurve, curveMove: Engine.AnimationCurve, _timeOut?: number, _timeMove?: number, _xRange?: number, _yRange?: number, scale?: number, isRandomRotate?: boolean, randomType?: integer, sortingOrder?: integer)
---@field EmitterW2UIInUI fun(self: MoveSpriteEmitter, sourceTrans: Engine.Transform, randomSource: boolean, targetTrans: Engine.Transform, path: string, count: integer, stateName: string, curveOut: Engine.AnimationCurve, curveMove: Engine.AnimationCurve, _timeOut?: number, _timeMove?: number, _xRange?: number, _yRange?: number, isRandomRotate?: boolean, randomType?: integer, sortingOrder?: integer)
---@field EmitterUI2UI fun(self: MoveSpriteEmitter, sourceTrans: Engine.Transform, randomSource: boolean, targetTrans: Engine.Transform, path: string, count: integer, stateName: string, curveOut: Engine.AnimationCurve, curveMove: Engine.AnimationCurve, _timeOut?: number, _timeMove?: number, _xRange?: number, _yRange?: number, scale?: number, isRandomRotate?: boolean, randomType?: integer, sortingOrder?: integer)
---@field New fun(): MoveSpriteEmitter
MoveSpriteEmitter = {}

---@class NestedTableView: Engine.Component
---@field tableViewRoot UIExpand.TableView
---@field thisIsUpAndDown boolean
---@field thisScrollRect Engine.UI.ScrollRect
---@field SetTableViewRoot fun(self: NestedTableView, tableView: UIExpand.TableView)
---@field OnBeginDrag fun(self: NestedTableView, eventData: Engine.EventSystem.PointerEventData)
---@field OnDrag fun(self: NestedTableView, eventData: Engine.EventSystem.PointerEventData)
---@field OnEndDrag fun(self: NestedTableView, eventData: Engine.EventSystem.PointerEventData)
NestedTableView = {}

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
---@field OnConnected fun(self: NetworkManager, ip: string, port: integer, isGameServer: boolean)
---@field OnDisconnect fun(self: NetworkManager, ip: string, port: integer, disType: DisType, errorString: string)
---@field SendConnect fun(self: NetworkManager, ip: string, port: integer, isGameServer?: boolean)
---@field SendMessage fun(self: NetworkManager, socketKey: string, op: integer, msg: string)
---@field Disconnect fun(self: NetworkManager, ip: string, port: integer)
---@field DebugDisconnect fun(self: NetworkManager, ip: string, port: integer, type: DisType)
---@field OnDestroy fun(self: NetworkManager)
---@field New fun(): NetworkManager
NetworkManager = {}

---@class NodeTag: Engine.Component
---@field id string
---@field type integer
NodeTag = {}

---@class ObjController: BaseController
---@field offY number
---@field _go Engine.SceneObject
---@field _animator Engine.Animator
---@field _transform Engine.Transform
---@field moveSpeed number
---@field localPosition Vector3
---@field moving boolean
---@field stoppingDistance number # static
---@field isHero boolean
---@field bindSkillId string?
---@field SetRotation fun(self: ObjController, rotation: Quaternion, immediately?: boolean)
---@field UpdateShapeMove fun(self: ObjController, rotationNode: Engine.Transform): boolean
---@field SetColor fun(self: ObjController, color: Color)
---@field OnStart fun(self: ObjController, sortingOrder: integer)
---@field LookAt fun(self: ObjController, lookAtPoint: Vector3)
---@field MoveTo fun(self: ObjController, point: Vector3, lookAtTarget?: boolean)
---@field UpdateMove fun(self: ObjController)
---@field IsMoving fun(self: ObjController): boolean
---@field SetMoveState fun(self: ObjController, isMoving: boolean)
---@field PlayAnimation fun(self: ObjController, animation: string)
---@field StopAnimation fun(self: ObjController, animation: string)
---@field SetAnimationTrigger fun(self: ObjController, animation: string)
---@field SetSpeed fun(self: ObjController, _speed: number)
---@field OnSpawn fun(self: ObjController)
---@field OnDeSpawn fun(self: ObjController)
---@field New fun(): ObjController
ObjController = {}

---@class ObjectPoolManager: Lang.Object
---@field GetInstance fun(): ObjectPoolManager
---@field CreatePool fun(self: ObjectPoolManager, name: string, prefab: Engine.SceneObject): GameObjectPool
---@field CreatePool fun(self: ObjectPoolManager, name: string, prefab: Engine.SceneObject, root: Engine.Transform): GameObjectPool
---@field CreatePool fun(self: ObjectPoolManager, name: string, path: string, root: Engine.Transform): GameObjectPool
---@field CreatePoolAsync fun(self: ObjectPoolManager, poolName: string, path: string, root: Engine.Transform, callback: Lang.Action_GameObjectPool)
---@field DestroyPool fun(self: ObjectPoolManager, poolName: string, destroyRoot?: boolean)
---@field GetPool fun(self: ObjectPoolManager, poolName: string): GameObjectPool
---@field Get fun(self: ObjectPoolManager, poolName: string): PoolGameObject
---@field Release fun(self: ObjectPoolManager, item: PoolGameObject)
---@field Release fun(self: ObjectPoolManager, items: Lang.Array_PoolGameObject_|table)
---@field Release fun(self: ObjectPoolManager, poolName: string, poolGO: PoolGameObject)
---@field New fun(): ObjectPoolManager
ObjectPoolManager = {}

---@class ParticleColorModify: Engine.Component
---@field particles Lang.Array_Engine_ParticleSystem_
---@field meshRenders Lang.Array_Engine_MeshRenderer_
---@field SetParticleColor fun(self: ParticleColorModify, c: Color)
---@field ResetColor fun(self: ParticleColorModify)
ParticleColorModify = {}

---@class PassUIEvent: Lang.Object
---@field Instance PassUIEvent # static # read-only
---@field OnFirstExecute Lang.Action_Engine_EventSystem_EventTriggerType # write-only
---@field PassClickEvent fun(self: PassUIEvent, data: Engine.EventSystem.PointerEventData): boolean
---@field PassPointerDownEvent fun(self: PassUIEvent, data: Engine.EventSystem.PointerEventData): boolean
---@field PassPointerUpEvent fun(self: PassUIEvent, data: Engine.EventSystem.PointerEventData): boolean
---@field PassBeginDragEvent fun(self: PassUIEvent, data: Engine.EventSystem.PointerEventData): boolean
---@field PassDragEvent fun(self: PassUIEvent, data: Engine.EventSystem.PointerEventData): boolean
---@field PassEndDragEvent fun(self: PassUIEvent, data: Engine.EventSystem.PointerEventData): boolean
---@field New fun(): PassUIEvent
PassUIEvent = {}

---@class PathUtils: Lang.Object
---@field versoinRoot string # static
---@field assetBundleRoot string # static
---@field obbName string # static
---@field SetVersoinRoot fun(versionPath: string)
---@field GetVersionPath fun(subPath: string): string
---@field GetAssetBundlePath fun(subPath: string): string
---@field GetPersistentPath fun(path: string): string
---@field SteamingAssetsPath fun(path?: string): string
---@field ConvertToStreamingURL fun(path: string): string
---@field New fun(): PathUtils
PathUtils = {}

---@class PlacePointInfo: Engine.Component
---@field Order integer
---@field AutoMatchType integer
PlacePointInfo = {}

---@class PointFindWay: Lang.Object
---@field LoadPathLineConfig fun(jsonStr: string): FindWayMap
---@field LoadPathLineOfflineConfig fun(jsonStr: string, jsonStr2: string): FindWayMap
---@field New fun(): PointFindWay
PointFindWay = {}

---@class PointToPointPath: Engine.Component
---@field pathPoints Lang.Array_Vector3_
---@field GetPathPoints fun(self: PointToPointPath): Lang.Array_Vector3_
PointToPointPath = {}

---@class PolygonSprite: UIExpand.GrayImage
PolygonSprite = {}

---@class PoolGameObject: Lang.Object
---@field _go Engine.SceneObject
---@field _tr Engine.Transform
---@field userData any
---@field poolName string?
---@field New fun(): PoolGameObject
PoolGameObject = {}

---@class PositionFollow: Engine.Component
---@field targetTrf Engine.Transform
PositionFollow = {}

---@class PrivateTools: AndroidBehaviour
---@field onApplicationFocusCallback Lang.Action_bool
---@field onApplicationPauseCallback Lang.Action_bool
---@field onPhotoImageCallback Lang.Action_Engine_Texture2D
---@field GetInstance fun(): PrivateTools
---@field GetPhotoImage fun(self: PrivateTools, type: string, edit?: boolean)
---@field QuitGame fun(self: PrivateTools)
---@field MeeeageToLua fun(self: PrivateTools, texture: Engine.Texture2D)
---@field onApplicationFocusToLua fun(self: PrivateTools, focus: boolean)
---@field onApplicationPauseToLua fun(self: PrivateTools, focus: boolean)
---@field GetDeviceinfo fun(self: PrivateTools, key: string): string
---@field ServerImgPhoto fun(self: PrivateTools, path: string): boolean
---@field SaveImageToLocal fun(self: PrivateTools, texture: Engine.Texture2D, name: string)
---@field AddImageBuffer fun(self: PrivateTools, texture: Engine.Texture2D, name: string)
---@field IsFileExistTexture fun(self: PrivateTools, imagePath: string): boolean
---@field GetNotchWidth fun(self: PrivateTools): integer
---@field ShowAppinput fun(self: PrivateTools)
---@field ShowDebug fun(self: PrivateTools, isshow: boolean)
---@field New fun(): PrivateTools
PrivateTools = {}

---@class Quaternion
---@field Euler fun(x: number, y: number, z: number): Quaternion
---@field Euler fun(angles: Vector3): Quaternion
---@field AngleAxis fun(angle: number, axis: Vector3): Quaternion
---@field LookRotation fun(forward: Vector3, above?: Vector3): Quaternion
---@field FromToRotation fun(a: Vector3, b: Vector3): Quaternion
---@field Slerp fun(a: Quaternion, b: Quaternion, t: number): Quaternion
---@field Angle fun(a: Quaternion, b: Quaternion): number
---@field ToEulerAngles fun(rotation: Quaternion): Vector3
Quaternion = {}

---@class ResourceCache: Lang.Object
---@field GetBundle fun(bundleName: string): Engine.AssetBundle
---@field AddBundelRef fun(assetBundle: Engine.AssetBundle): ResourceCache.BundleCache
---@field AddBundelDepenRef fun(assetBundle: Engine.AssetBundle, depenList: Lang.List_ResourceCache__BundleCache_): ResourceCache.BundleCache
---@field RemoveBundelRef fun(name: string, count?: integer)
---@field RemoveBundelRef fun(self: ResourceCache.BundleCache, count?: integer)
---@field GetCacheCount fun(): integer
---@field DumpCacheInfo fun(): string
---@field GetDict fun(): Lang.Dictionary_string__ResourceCache__BundleCache_
---@field AddGlobalCache fun(groupName: string, path: string)
---@field RemoveGlobalCache fun(groupName: string)
---@field New fun(): ResourceCache
ResourceCache = {}

---@class ResourceHelper: Lang.Object
---@field GetInstance fun(): ResourceHelper
---@field Setup fun(self: ResourceHelper): boolean
---@field RegistCreateGameObjectListener fun(self: ResourceHelper, func: Lang.Action_string_Engine_SceneObject)
---@field UnRegistCreateGameObjectListener fun(self: ResourceHelper, func: Lang.Action_string_Engine_SceneObject)
---@field LoadPrefab fun(self: ResourceHelper, path: string, resNode?: ResourceNode): Engine.SceneObject
---@field LoadGameObject fun(self: ResourceHelper, path: string, resNode?: ResourceNode): Engine.SceneObject
---@field LoadGameObject fun(self: ResourceHelper, path: string, position: Vector3, rotation: Quaternion, resNode?: ResourceNode): Engine.SceneObject
---@field CheckFilesExist fun(self: ResourceHelper, assetBundleName: string, depenNames: Lang.List_string): boolean
---@field LoadMaterial fun(self: ResourceHelper, path: string): Engine.Material
---@field LoadTextAssetToDic fun(self: ResourceHelper, path: string): Lang.Dictionary_string_string
---@field LoadTexture fun(self: ResourceHelper, path: string, node?: ResourceNode): Engine.Texture
---@field LoadShader fun(self: ResourceHelper, path: string): Engine.Shader
---@field LoadAnimationClip fun(self: ResourceHelper, path: string): Engine.AnimationClip
---@field LoadSprite fun(self: ResourceHelper, path: string, resNode?: ResourceNode): Engine.Sprite
---@field LoadGameObjectAsync fun(self: ResourceHelper, path: string, addResNode: boolean, loaded: Lang.Action_Engine_SceneObject)
---@field LoadGameObjectAsync fun(self: ResourceHelper, path: string, position: Vector3, rotation: Quaternion, addResNode: boolean, loaded: Lang.Action_Engine_SceneObject)
---@field LoadObjectAsync fun(self: ResourceHelper, path: string, callback: Lang.Action_Engine_Object_Engine_AssetBundle)
---@field LoadLevelAssetBundle fun(self: ResourceHelper, path: string): Engine.AssetBundle
---@field LoadAudioClipAsync fun(self: ResourceHelper, path: string, callback: Lang.Action_Engine_AudioClip)
---@field LoadLevelAssetBundleAsync fun(self: ResourceHelper, path: string, call: Lang.Action_Engine_AssetBundle)
---@field Update fun(self: ResourceHelper)
---@field UseReleaseResource fun(self: ResourceHelper): boolean
---@field ResPathToABName fun(self: ResourceHelper, resPath: string?): string?
---@field RemoveRefWithResPath fun(self: ResourceHelper, resPath: string)
---@field IsValidResource fun(self: ResourceHelper, resPath: string): boolean
---@field KillAllRequest fun(self: ResourceHelper)
---@field New fun(): ResourceHelper
ResourceHelper = {}

---@class ResourceNode: Engine.Component
---@field onDestroyCall Lang.Action
---@field AddAssetRef fun(self: ResourceNode, assetName: string)
---@field LoadObject fun(self: ResourceNode, path: string): Engine.Object
---@field LoadGameObject fun(self: ResourceNode, path: string): Engine.SceneObject
---@field LoadObjectAsync fun(self: ResourceNode, assetName: string, callback?: Lang.Action_Engine_Object)
---@field LoadGameObjectAsync fun(self: ResourceNode, path: string, callback?: Lang.Action_Engine_SceneObject)
---@field LoadSprite fun(self: ResourceNode, path: string): Engine.Sprite
---@field LoadSubSprite fun(self: ResourceNode, path: string, spriteName: string): Engine.Sprite
---@field LoadSpriteAsync fun(self: ResourceNode, path: string, callback: Lang.Action_Engine_Sprite)
---@field RemoveAssetRef fun(self: ResourceNode, path: string)
---@field LoadTexture fun(self: ResourceNode, path: string): Engine.Texture
---@field LoadTextureAsync fun(self: ResourceNode, path: string, callback: Lang.Action_Engine_Texture)
---@field AddDestroyCall fun(self: ResourceNode, c: Lang.Action)
ResourceNode = {}

---@class RingControl: Engine.Component
---@field mesh Engine.MeshRenderer
---@field color Color
---@field degree number
---@field size number
---@field SetColor fun(self: RingControl, c: Color)
---@field SetDegree fun(self: RingControl, c: number)
---@field SetSize fun(self: RingControl, s: number)
RingControl = {}

---@class RoleControl: Engine.Component
---@field modeRenderer Engine.Renderer
---@field hitColor Color
---@field keepTime number
---@field hooks Lang.Array_Engine__Boxed_HookItem__
---@field GetHookTrf fun(self: RoleControl, name: string): Engine.Transform
---@field HitFlash fun(self: RoleControl)
---@field StopHitFlash fun(self: RoleControl)
RoleControl = {}

---@class RoleController: ObjController
---@field _spriteTrans Engine.Transform
---@field _roleSprite Engine.SpriteRenderer
---@field _shadowTrans Engine.Transform
---@field angleOffset number # static
---@field localSpcaeMove boolean
---@field autoMoveAnimation boolean
---@field scaleFlip boolean
---@field SetGameObject fun(self: RoleController, go: Engine.SceneObject)
---@field Update fun(self: RoleController)
---@field SetRotation fun(self: RoleController, q: Quaternion, immediately?: boolean)
---@field SetFilpX fun(self: RoleController, filpX: boolean)
---@field Destroy fun(self: RoleController)
---@field SetColor fun(self: RoleController, c: Color)
---@field UpdateAnimation fun(self: RoleController)
---@field New fun(): RoleController
RoleController = {}

---@class SDKInterface: Lang.Object
---@field packageName string # static
---@field Init fun(self: SDKInterface)
---@field GetInstance fun(): SDKInterface
---@field Running fun(self: SDKInterface): boolean
---@field SDKCall fun(self: SDKInterface, funcName: string, json: string?)
---@field SDKCall_Bool fun(self: SDKInterface, funcName: string, json: string?): boolean
---@field SDKCall_Float fun(self: SDKInterface, funcName: string, json: string?): number
---@field SDKCall_Int fun(self: SDKInterface, funcName: string, json: string?): integer
---@field SDKCall_String fun(self: SDKInterface, funcName: string, json: string?): string?
---@field Login fun(self: SDKInterface, jsonStr: string?)
---@field Logout fun(self: SDKInterface, jsonStr: string?)
---@field SwitchAccount fun(self: SDKInterface, jsonStr: string?)
---@field IsInitSuccess fun(self: SDKInterface): boolean
---@field InitIAP fun(self: SDKInterface, jsonStr: string?)
---@field BuyProduct fun(self: SDKInterface, jsonStr: string?)
---@field GetProductsInfo fun(self: SDKInterface, jsonStr: string?)
---@field GetPurchasesResult fun(self: SDKInterface, jsonStr: string?)
---@field SendGameEvent fun(self: SDKInterface, jsonStr: string?)
---@field GetSDKInfo fun(self: SDKInterface, jsonStr: string?): string?
---@field GetIMEI fun(self: SDKInterface, jsonStr: string?): string?
---@field GetApplicationMation fun(self: SDKInterface, funcName: string, json?: string?): string
---@field GetPermission fun(self: SDKInterface, permission: string): string
---@field GetDiskFreeSpace fun(self: SDKInterface, path: string?): Lang.Int64
---@field GetObbPath fun(self: SDKInterface): string
SDKInterface = {}

---@class SDKListener: Engine.Component
---@field SDKCallBack fun(self: SDKListener, json: string)
SDKListener = {}

---@class SceneEffectManager: Lang.Object
---@field Reset fun()
---@field RefreshByCenterPos fun(center: Vector3)
---@field New fun(): SceneEffectManager
SceneEffectManager = {}

---@class SceneLoader: Lang.Object
---@field LoadScene fun(sceneName: string)
---@field DeacitveScene fun(sceneName: string)
---@field LoadSceneAdd fun(sceneName: string)
---@field LoadAssetBundle fun(sceneName: string)
---@field LoadSceneAsync fun(sceneName: string, finishCall?: Lang.Action, updateCall?: Lang.Action_float)
---@field LoadSceneAsyncAdd fun(sceneName: string, finishCall?: Lang.Action, updateCall?: Lang.Action_float)
---@field New fun(): SceneLoader
SceneLoader = {}

---@class SceneObjectTree: Lang.Object
---@field AddObject fun(self: SceneObjectTree, go: Engine.SceneObject)
---@field AddNode fun(self: SceneObjectTree, x: number, y: number, key: integer)
---@field Find fun(self: SceneObjectTree, x: number, y: number, radiu: number): Lang.List_int
---@field New fun(iBucketCapacity?: integer): SceneObjectTree
SceneObjectTree = {}

---@class SceneViewBase: Engine.Component
---@field landform Engine.Texture
---@field _ShaderSwitchs Lang.Array_Engine__Boxed_SceneViewBase__ShaderSwitch__
---@field OneFrameInstantiateCount integer
---@field GCTimeS number
---@field ChageShader fun(self: SceneViewBase, index: integer, obj: Engine.SceneObject, change?: boolean)
---@field BeginPreload fun(self: SceneViewBase, paths: Lang.Array_string_|table, cb: Lang.Action_int)
---@field AddPreload fun(self: SceneViewBase, path: string, freeCount?: integer): boolean
---@field InstantiateAsync fun(self: SceneViewBase, path: string, cb: Lang.Action_Engine_SceneObject)
---@field Instantiate fun(self: SceneViewBase, path: string, pos?: Vector3, rotate?: Quaternion, scale?: Vector3, parent?: Engine.Transform, worldRotate?: boolean): Engine.SceneObject
---@field Release fun(self: SceneViewBase, path: string, obj: Engine.SceneObject)
---@field GetPrefab fun(self: SceneViewBase, path: string): Engine.SceneObject
---@field ChangeSprite fun(self: SceneViewBase, obj: Engine.SceneObject, template: Engine.SceneObject)
---@field ChangeSpriteByPath fun(self: SceneViewBase, obj: Engine.SceneObject, path: string)
---@field ReleasePreload fun(self: SceneViewBase)
SceneViewBase = {}

---@class SdfText
SdfText = {}

---@class SdfText.InputField: Engine.UI.TextInput
---@field onValidateInput SdfText.InputField.OnValidateInput
SdfText.InputField = {}

---@alias SdfText.InputField.OnValidateInput userdata|fun(a: string, b: integer, c: integer): integer
---@type fun(body: function?, self?: table): SdfText.InputField.OnValidateInput
SdfText.InputField.OnValidateInput = nil

---@class SdfText.Text: Engine.UI.TextGraphic
---@field textInfo SdfText.TextInfo # read-only
---@field onRebuilt Lang.Action_SdfText_TextInfo
---@field FindLinkAt fun(self: SdfText.Text, screenPoint: Vector2, camera?: Engine.Camera): integer
SdfText.Text = {}

---@class SdfText.TextInfo: Lang.Object
---@field linkCount integer # read-only
---@field characterCount integer
---@field lineCount integer
---@field GetLinkId fun(self: SdfText.TextInfo, index: integer): string
SdfText.TextInfo = {}

---@class SectorControl: Engine.Component
---@field degree number
SectorControl = {}

---@class Singleton_FOWLogicMgr: Lang.Object
---@field Instance FOWLogicMgr # static # read-only
---@field IsCreated fun(): boolean
---@field Dispose fun(self: Singleton_FOWLogicMgr)
Singleton_FOWLogicMgr = {}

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

---@class SkillHurtPoint: Engine.Component
---@field hurtPoint Engine.Transform
---@field hurtRange number
SkillHurtPoint = {}

---@class SkillManager: Lang.Object
---@field BulletMaxTime number # static
---@field GetInstance fun(): SkillManager
---@field Init fun(self: SkillManager)
---@field FixedUpdate fun(self: SkillManager)
---@field PreCastSkillGroup fun(self: SkillManager, skillId: integer, caster: Engine.Transform, commander: Engine.Transform, targets: Lang.Array_Engine_Transform_|table): string?
---@field PreCastSkillGroup fun(self: SkillManager, skillId: integer, caster: Engine.Transform, commander: Engine.Transform, targets: Lang.Array_Engine_Transform_|table, targetOffset: Vector3, delayTime: number): string?
---@field CastSkillHitGroup fun(self: SkillManager, skillId: integer, targets: Lang.Array_Engine_Transform_|table, targetOffset?: Vector3, delayTime?: number, OnDamageCallback?: SkillManager.OnDamageCall): string?
---@field PlayEffect fun(self: SkillManager, effect: Effect, trans: Engine.Transform, transOffset: Vector3)
---@field PlayEffect fun(self: SkillManager, effect: Effect, trans: Engine.Transform, transOffset: Vector3, callback: Lang.Action_Engine_SceneObject)
---@field PlayEffect fun(self: SkillManager, effect: Effect, pos: Vector3, transOffset: Vector3, callback: Lang.Action_Engine_SceneObject)
---@field CastEffect fun(self: SkillManager, effectId: integer, target: Engine.Transform, targetOffset: Vector3, delayTime: number, OnDamageCallback: SkillManager.OnDamageCall): string?
---@field CastEffectGroup fun(self: SkillManager, effectId: integer, targets: Lang.Array_Engine_Transform_|table, targetOffset: Vector3, delayTime: number, OnDamageCallback: SkillManager.OnDamageCall): string?
---@field CastEffectByPos fun(self: SkillManager, effectId: integer, pos: Vector3, targetOffset: Vector3, delayTime: number): string?
---@field CastEffectGroupByPos fun(self: SkillManager, effectId: integer, targets: Lang.Array_Vector3_|table, targetOffset: Vector3, delayTime: number): string?
---@field CastAttackSkill fun(self: SkillManager, skillId: integer, caster: Engine.Transform, target: Engine.Transform, targetOffset: Vector3, delayTime?: number): string?
---@field CastSkill fun(self: SkillManager, skillId: integer, caster: Engine.Transform, commander: Engine.Transform, target: Engine.Transform, OnDamageCallback?: SkillManager.OnDamageCall): string?
---@field CastSkillGroup fun(self: SkillManager, skillId: integer, caster: Engine.Transform, commander: Engine.Transform, targets: Lang.Array_Engine_Transform_|table, OnDamageCallback?: SkillManager.OnDamageCall): string?
---@field StopSkill fun(self: SkillManager, timeLineId: string)
---@field Pause fun(self: SkillManager, b: boolean)
---@field SwitchPause fun(self: SkillManager)
---@field SetSkillLimit fun(self: SkillManager, cnt: integer)
---@field New fun(): SkillManager
SkillManager = {}

---@alias SkillManager.OnDamageCall userdata|fun(a: Engine.Transform)
---@type fun(body: function?, self?: table): SkillManager.OnDamageCall
SkillManager.OnDamageCall = nil

---@class SkillRangeArea: Engine.Component
---@field renderers Lang.Array_Engine_Renderer_
---@field colors Lang.Array_Color_
---@field colorIndex integer
---@field SetColor fun(self: SkillRangeArea, idx: integer)
SkillRangeArea = {}

---@class SkillTimeLine: Lang.Object
---@field skillId integer
---@field isLoop boolean
---@field nextTurnTime number
---@field totalTime number
---@field Add fun(self: SkillTimeLine, action: UnitCaster)
---@field Stop fun(self: SkillTimeLine)
---@field Check fun(self: SkillTimeLine): boolean
---@field Pause fun(self: SkillTimeLine, b: boolean)
---@field New fun(): SkillTimeLine
SkillTimeLine = {}

---@class Social
Social = {}

---@class Social.Client
---@field isInitialized boolean # static # read-only
---@field Init fun(done?: Social.InitCallback, onHide?: Social.HideCallback)
---@field ActivateApp fun()
---@field LogInWithReadPermissions fun(permissions: Lang.Array_string_|table, done: Social.ResultCallback_Social_SignInResult)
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

---@class SoldierController: RoleController
---@field startPosition Vector3
---@field LoadCurve fun(path: string)
---@field PushTargetPosition fun(self: SoldierController, position: Vector3, moveType: integer, animation: string, speed: number)
---@field PopTargetPosition fun(self: SoldierController)
---@field UpdateShapeMove fun(self: SoldierController, rotationNode: Engine.Transform): boolean
---@field IsShapeMoving fun(self: SoldierController): boolean
---@field ClearMoveTargets fun(self: SoldierController)
---@field OnStart fun(self: SoldierController, sortingOrder: integer)
---@field SetSortingOrder fun(self: SoldierController, sortingOrder: integer)
---@field New fun(): SoldierController
SoldierController = {}

---@class SortMark: Engine.Component
---@field com Lang.Array_Engine_Renderer_
---@field sortNodeId string
---@field isStatic boolean
---@field pivotOffset Vector2
---@field rect Engine.Rect
---@field originOrder integer
---@field sortOffset integer
---@field color Color
---@field Init fun(self: SortMark)
---@field GetRect fun(self: SortMark): Engine.Rect
SortMark = {}

---@class StepDrivenAnimatorController: StepDrivenController
---@field animator Engine.Animator
---@field stateLengthArray Lang.Array_Engine__Boxed_StateLengthItem__
---@field OnUpdate fun(self: StepDrivenAnimatorController, dt: number)
---@field GetStateLength fun(self: StepDrivenAnimatorController, stateName: string): number
---@field Play fun(self: StepDrivenAnimatorController, stateName: string)
---@field Play fun(self: StepDrivenAnimatorController, stateName: string, inTime: number)
---@field SetCurStateSpeed fun(self: StepDrivenAnimatorController, stateName: string, b: number)
StepDrivenAnimatorController = {}

---@class StepDrivenController: Engine.Component
---@field OnUpdate fun(self: StepDrivenController, dt: number)
StepDrivenController = {}

---@class StepDrivenParticleSystemController: StepDrivenController
---@field speed number
---@field effectLength number
---@field particleSystems Lang.Array_Engine_ParticleSystem_
---@field RegUpdateEvent fun(self: StepDrivenParticleSystemController, e: Lang.Action_float)
---@field OnUpdate fun(self: StepDrivenParticleSystemController, dt: number)
StepDrivenParticleSystemController = {}

---@class Support
Support = {}

---@class Support.Client
---@field Init fun(appKey: string, domain: string, appId: string)
---@field SetOnInitialized fun(handler: Support.Definitions.OnInitialized)
---@field SetOnNetworkCheckResult fun(handler: Support.Definitions.OnNetworkCheckResult)
---@field StartUnreadMessagePolling fun(handler: Support.Definitions.OnMessageCountArrived)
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

---@class TDHPBar: Engine.Component
---@field fill1 Engine.RectTransform
---@field fill2 Engine.RectTransform
---@field fill3 Engine.RectTransform
---@field fille1Img Engine.UI.Image
---@field fille2Img Engine.UI.Image
---@field fille3Img Engine.UI.Image
---@field valueText SdfText.Text
---@field followTarget Engine.Transform
---@field whiteSprite Engine.Sprite
---@field greenSprite Engine.Sprite
---@field redSprite Engine.Sprite
---@field blueSprite Engine.Sprite
---@field fill1Color Color
---@field fill2Color Color
---@field fill3Color Color
---@field animSpeed number
---@field SetFillColors fun(self: TDHPBar, r1: Color, r2: Color, r3: Color)
---@field SetValue fun(self: TDHPBar, hp: number, shield: number, total: number)
TDHPBar = {}

---@class TDProgressBar: Engine.Component
---@field lookTarget Engine.Transform
---@field progressGo Engine.SceneObject
---@field SetPercent fun(self: TDProgressBar, p: number)
TDProgressBar = {}

---@class TextMeshProLinkHandler: Engine.Component
---@field onHrefClick Lang.Action_string
---@field OnPointerClick fun(self: TextMeshProLinkHandler, eventData: Engine.EventSystem.PointerEventData)
TextMeshProLinkHandler = {}

---@class ToggleEx: Engine.Component
---@field clickSound string
---@field _Toggle Engine.UI.Toggle # read-only
---@field Init fun(self: ToggleEx, handler: Lang.Action_int, disableHandler?: Lang.Action_int, clickHandler?: Lang.Action_int_bool)
---@field OnPointerClick fun(self: ToggleEx, eventData: Engine.EventSystem.PointerEventData)
ToggleEx = {}

---@class ToggleGroupEx: Engine.UI.ToggleGroup
---@field clickSound string
---@field Init fun(self: ToggleGroupEx, handler: Lang.Action_int, disableHandler?: Lang.Action_int, clickHandler?: Lang.Action_int_bool)
---@field AddItem fun(self: ToggleGroupEx, go: Engine.SceneObject)
---@field OnSelecteChanged fun(self: ToggleGroupEx, index: integer)
---@field OnUnSelecteChanged fun(self: ToggleGroupEx, index: integer)
---@field TurnOnToggle fun(self: ToggleGroupEx, index: integer)
---@field TurnOnToggleNoCallback fun(self: ToggleGroupEx, index: integer)
---@field SetAllTogglesEnable fun(self: ToggleGroupEx, able: boolean)
---@field SetAllTogglesEnable fun(self: ToggleGroupEx, bits: integer)
ToggleGroupEx = {}

---@class TrailRenderControl: Engine.Component
---@field ClearTrailRenderPoint fun(self: TrailRenderControl, gameObject: Engine.SceneObject)
TrailRenderControl = {}

---@class TroopController: BaseController
---@field stoppingDistance number # static
---@field angularSpeed number # static
---@field sortingOrder integer # static
---@field onRotationCallback Lang.Action
---@field onChangeSpeedCallback Lang.Action_float
---@field _go Engine.SceneObject
---@field _transform Engine.Transform
---@field _rotationNode Engine.Transform
---@field _positionNode Engine.Transform
---@field soldierMoveSpeedScale number
---@field soldierMoveSpeed number
---@field soldierMoving boolean
---@field shapeMove boolean
---@field SetGameObject fun(self: TroopController, go: Engine.SceneObject)
---@field AddSoldier fun(self: TroopController, soldier: ObjController, localPosition: Vector3, isHero?: boolean)
---@field RemoveSoldier fun(self: TroopController, soldier: ObjController)
---@field ResetSoldiersPosition fun(self: TroopController)
---@field SetPosition fun(self: TroopController, position: Vector3, resetSoldier?: boolean, immediately?: boolean)
---@field SetRotation fun(self: TroopController, rotation: Quaternion, resetSoldier: boolean)
---@field MoveTo fun(self: TroopController, point: Vector3, keepRotation?: boolean)
---@field LookAt fun(self: TroopController, point: Vector3)
---@field LookAtMoveTarget fun(self: TroopController)
---@field UpdateMove fun(self: TroopController)
---@field SetMoveSpeed fun(self: TroopController, speed: number)
---@field SetAnimationSpeed fun(self: TroopController, speed: number)
---@field SetMoveState fun(self: TroopController, isMoving: boolean)
---@field Update fun(self: TroopController)
---@field ClearSoldier fun(self: TroopController)
---@field Fade fun(self: TroopController, time: number, isFadeIn: boolean)
---@field PushMovePosition fun(self: TroopController, position: Vector3, speed: number, keepRotation?: boolean)
---@field MoveToNextPoint fun(self: TroopController)
---@field ClearMovePoint fun(self: TroopController)
---@field Destroy fun(self: TroopController)
---@field ScaleSoldiers fun(self: TroopController, scale: number)
---@field SetColor fun(self: TroopController, color: Color)
---@field New fun(): TroopController
TroopController = {}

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
---@field Append fun(self: Tween.Sequence, tween: Tween.Tween): Tween.Sequence
---@field AppendCallback fun(self: Tween.Sequence, callback: Tween.TweenCallback): Tween.Sequence
---@field AppendInterval fun(self: Tween.Sequence, seconds: number): Tween.Sequence
---@field Join fun(self: Tween.Sequence, tween: Tween.Tween): Tween.Sequence
---@field Insert fun(self: Tween.Sequence, time: number, tween: Tween.Tween): Tween.Sequence
---@field InsertCallback fun(self: Tween.Sequence, time: number, callback: Tween.TweenCallback): Tween.Sequence
Tween.Sequence = {}

---@class Tween.Tween: Lang.Object
---@field duration number # read-only
---@field elapsed number # read-only
---@field SetEase fun(self: Tween.Tween, kind: Tween.Ease, backOvershoot?: number): Tween.Tween
---@field SetEase fun(self: Tween.Tween, curve: Engine.AnimationCurve): Tween.Tween
---@field SetDelay fun(self: Tween.Tween, seconds: number): Tween.Tween
---@field SetLoops fun(self: Tween.Tween, count: integer, type?: Tween.LoopType): Tween.Tween
---@field SetIgnoreTimeScale fun(self: Tween.Tween, ignore?: boolean): Tween.Tween
---@field SetTarget fun(self: Tween.Tween, object: Engine.Object): Tween.Tween
---@field OnStart fun(self: Tween.Tween, callback: Tween.TweenCallback): Tween.Tween
---@field OnUpdate fun(self: Tween.Tween, callback: Tween.TweenCallback): Tween.Tween
---@field OnComplete fun(self: Tween.Tween, callback: Tween.TweenCallback): Tween.Tween
---@field OnKill fun(self: Tween.Tween, callback: Tween.TweenCallback): Tween.Tween
---@field Pause fun(self: Tween.Tween)
---@field Play fun(self: Tween.Tween)
---@field Complete fun(self: Tween.Tween)
---@field Kill fun(self: Tween.Tween, complete?: boolean)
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
---@field Value fun(from: number, to: number, seconds: number, onValue: Tween.TweenCallback_float): Tween.Tween
---@field ToFloat fun(getter: Tween.Core.Getter_float, setter: Tween.Core.Setter_float, end: number, seconds: number): Tween.Tween
---@field ToDouble fun(getter: Tween.Core.Getter_double, setter: Tween.Core.Setter_double, end: number, seconds: number): Tween.Tween
---@field ToInt fun(getter: Tween.Core.Getter_int, setter: Tween.Core.Setter_int, end: integer, seconds: number): Tween.Tween
---@field ToUInt fun(getter: Tween.Core.Getter_uint, setter: Tween.Core.Setter_uint, end: integer, seconds: number): Tween.Tween
---@field ToLong fun(getter: Tween.Core.Getter_long, setter: Tween.Core.Setter_long, end: Lang.Int64, seconds: number): Tween.Tween
---@field ToULong fun(getter: Tween.Core.Getter_ulong, setter: Tween.Core.Setter_ulong, end: Lang.Int64, seconds: number): Tween.Tween
---@field ToText fun(getter: Tween.Core.Getter_string, setter: Tween.Core.Setter_string, end: string, seconds: number): Tween.Tween
---@field ToVector2 fun(getter: Tween.Core.Getter_Vector2, setter: Tween.Core.Setter_Vector2, end: Vector2, seconds: number): Tween.Tween
---@field ToVector3 fun(getter: Tween.Core.Getter_Vector3, setter: Tween.Core.Setter_Vector3, end: Vector3, seconds: number): Tween.Tween
---@field ToVector4 fun(getter: Tween.Core.Getter_Vector4, setter: Tween.Core.Setter_Vector4, end: Vector4, seconds: number): Tween.Tween
---@field ToQuaternion fun(getter: Tween.Core.Getter_Quaternion, setter: Tween.Core.Setter_Quaternion, end: Quaternion, seconds: number): Tween.Tween
---@field ToColor fun(getter: Tween.Core.Getter_Color, setter: Tween.Core.Setter_Color, end: Color, seconds: number): Tween.Tween
---@field ToRect fun(getter: Tween.Core.Getter_Engine_Rect, setter: Tween.Core.Setter_Engine_Rect, end: Engine.Rect, seconds: number): Tween.Tween
---@field ToRectOffset fun(getter: Tween.Core.Getter_Engine_RectOffset, setter: Tween.Core.Setter_Engine_RectOffset, end: Engine.RectOffset, seconds: number): Tween.Tween
---@field Move fun(target: Engine.Transform, end: Vector3, seconds: number): Tween.Tween
---@field LocalMove fun(target: Engine.Transform, end: Vector3, seconds: number): Tween.Tween
---@field Scale fun(target: Engine.Transform, end: Vector3, seconds: number): Tween.Tween
---@field Rotate fun(target: Engine.Transform, angles: Vector3, seconds: number, mode?: Tween.RotateMode): Tween.Tween
---@field LocalRotate fun(target: Engine.Transform, angles: Vector3, seconds: number, mode?: Tween.RotateMode): Tween.Tween
---@field Path fun(target: Engine.Transform, points: Lang.Array_Vector3_|table, seconds: number, resolution?: integer): Tween.Tween
---@field AnchoredMove fun(target: Engine.RectTransform, end: Vector2, seconds: number): Tween.Tween
---@field Resize fun(target: Engine.RectTransform, end: Vector2, seconds: number): Tween.Tween
---@field Fade fun(target: Engine.CanvasGroup, end: number, seconds: number): Tween.Tween
---@field Fade fun(target: Engine.UI.Graphic, end: number, seconds: number): Tween.Tween
---@field Fade fun(target: Engine.SpriteRenderer, end: number, seconds: number): Tween.Tween
---@field Tint fun(target: Engine.UI.Graphic, end: Color, seconds: number): Tween.Tween
---@field Tint fun(target: Engine.SpriteRenderer, end: Color, seconds: number): Tween.Tween
---@field DelayedCall fun(seconds: number, callback: Tween.TweenCallback, ignoreTimeScale?: boolean): Tween.Tween
---@field Kill fun(target: Engine.Object, complete?: boolean): integer
---@field KillAll fun()
Tween.Tweens = {}

---@class TypewriterEffect: Engine.Component
---@field charsPerSecond number
---@field Init fun(self: TypewriterEffect)
---@field AddFinishCallback fun(self: TypewriterEffect, finish?: Lang.Action)
---@field StartEffect fun(self: TypewriterEffect)
---@field FinishEffect fun(self: TypewriterEffect)
TypewriterEffect = {}

---@class UIExpand
UIExpand = {}

---@class UIExpand.ColorChanger: UIExpand.UIChangerBase
---@field graphicType UIExpand.ColorChanger.GraphicType
---@field colors Lang.Array_Color_
---@field ChangeToIndex fun(self: UIExpand.ColorChanger, idx: integer)
---@field ChangeColor_SpriteRenderer fun(self: UIExpand.ColorChanger, color: Color)
---@field ChangeColor_Graphic fun(self: UIExpand.ColorChanger, color: Color)
UIExpand.ColorChanger = {}

---@class UIExpand.ColorChanger.GraphicType: Lang.Enum
---@field UIGraphic UIExpand.ColorChanger.GraphicType
---@field SpriteRender UIExpand.ColorChanger.GraphicType
---@field IntToEnum fun(number: integer): UIExpand.ColorChanger.GraphicType
UIExpand.ColorChanger.GraphicType = {}

---@class UIExpand.Gradient: Engine.UI.MeshModifier
---@field topColor Engine.Color32
---@field bottomColor Engine.Color32
---@field ModifyMesh fun(self: UIExpand.Gradient, vh: Engine.UI.MeshBuilder)
---@field ModifyMesh fun(self: UIExpand.Gradient, mesh: Engine.Mesh)
UIExpand.Gradient = {}

---@class UIExpand.GrayImage: Engine.UI.Image
UIExpand.GrayImage = {}

---@class UIExpand.GrayText: Engine.UI.Text
UIExpand.GrayText = {}

---@class UIExpand.MaterialChanger: UIExpand.UIChangerBase
---@field ChangeToIndex fun(self: UIExpand.MaterialChanger, idx: integer)
UIExpand.MaterialChanger = {}

---@class UIExpand.MixText: Engine.UI.Text
---@field text string
---@field onHrefClick Engine.Events.Event_string
---@field SetVerticesDirtyMy fun(self: UIExpand.MixText)
---@field ForceUpdate fun(self: UIExpand.MixText)
---@field OnPointerClick fun(self: UIExpand.MixText, eventData: Engine.EventSystem.PointerEventData)
UIExpand.MixText = {}

---@class UIExpand.RectSizeChanger: Engine.Component
---@field sizes Lang.Array_Vector2_
---@field ChangeToIndex fun(self: UIExpand.RectSizeChanger, idx: integer)
UIExpand.RectSizeChanger = {}

---@class UIExpand.ScaleableScrollRect: Engine.UI.ScrollRect
---@field Threshold number
---@field Rate number
---@field MaxScaler Vector3
---@field MinScaler Vector3
---@field OnZoomHandler Lang.Action_Vector3
---@field OnPointerDownHandler Lang.Action_Engine_EventSystem_PointerEventData
---@field SetPivot fun(self: UIExpand.ScaleableScrollRect, pivot: Vector2)
---@field Zoom fun(self: UIExpand.ScaleableScrollRect, scaleMultiple: number)
---@field OnScroll fun(self: UIExpand.ScaleableScrollRect, eventData: Engine.EventSystem.PointerEventData)
---@field OnBeginDrag fun(self: UIExpand.ScaleableScrollRect, eventData: Engine.EventSystem.PointerEventData)
---@field OnDrag fun(self: UIExpand.ScaleableScrollRect, eventData: Engine.EventSystem.PointerEventData)
---@field OnEndDrag fun(self: UIExpand.ScaleableScrollRect, eventData: Engine.EventSystem.PointerEventData)
---@field OnPointerDown fun(self: UIExpand.ScaleableScrollRect, eventData: Engine.EventSystem.PointerEventData)
UIExpand.ScaleableScrollRect = {}

---@class UIExpand.ShrinkText: Engine.UI.Text
---@field VisibleLines integer # read-only
UIExpand.ShrinkText = {}

---@class UIExpand.SliderColor: Engine.Component
---@field mat Engine.Material
---@field count integer
---@field image Engine.UI.Image
---@field widthRate number
---@field heightRate number
---@field xOffsetRate number
---@field yOffsetRate number
---@field SetColors fun(self: UIExpand.SliderColor)
---@field SetColors fun(self: UIExpand.SliderColor, _colors: Lang.Array_Color_|table)
UIExpand.SliderColor = {}

---@class UIExpand.SpriteChanger: UIExpand.UIChangerBase
---@field graphicType UIExpand.SpriteChanger.GraphicType
---@field sprites Lang.Array_Engine_Sprite_
---@field autoNativeSize boolean
---@field ChangeToIndex fun(self: UIExpand.SpriteChanger, idx: integer)
---@field ChangeSprite_SpriteRenderer fun(self: UIExpand.SpriteChanger, sprite: Engine.Sprite)
---@field ChangeSprite_Image fun(self: UIExpand.SpriteChanger, sprite: Engine.Sprite)
---@field ReplaceSprite fun(self: UIExpand.SpriteChanger, slot: integer, sprite: Engine.Sprite)
---@field ExchangeSprite fun(self: UIExpand.SpriteChanger, Fdx: integer, Tdx: integer)
UIExpand.SpriteChanger = {}

---@class UIExpand.SpriteChanger.GraphicType: Lang.Enum
---@field Image UIExpand.SpriteChanger.GraphicType
---@field SpriteRender UIExpand.SpriteChanger.GraphicType
---@field IntToEnum fun(number: integer): UIExpand.SpriteChanger.GraphicType
UIExpand.SpriteChanger.GraphicType = {}

---@class UIExpand.SpriteGraphic: Engine.UI.MaskableGraphic
---@field tex Engine.Texture
---@field spSize Vector2
---@field aniLenght integer
---@field mainTexture Engine.Texture # read-only
---@field SetMeshAndChange fun(self: UIExpand.SpriteGraphic, mesh: Engine.Mesh)
---@field UpdateG fun(self: UIExpand.SpriteGraphic)
UIExpand.SpriteGraphic = {}

---@class UIExpand.TableView: Engine.UI.ScrollRect
---@field interactable boolean
---@field numCellsPerRow integer
---@field cellAssetPath string?
---@field numOfCell integer
---@field cellsOffset Vector2
---@field padding Vector2
---@field rootPadding Vector2
---@field viewSize Vector2
---@field cellSize Vector2
---@field lastCellSize Vector2
---@field cellCreateCall UIExpand.TableView.CellCall
---@field cellUpdateCall UIExpand.TableView.CellCall
---@field cellRemoveCall UIExpand.TableView.CellCall
---@field refreshCall UIExpand.TableView.CellCall
---@field moveCall UIExpand.TableView.CellCall
---@field getCellSizeCall UIExpand.TableView.SizeCall
---@field rollCellsCall UIExpand.TableView.MoveCellCall
---@field moveCellCall UIExpand.TableView.CellCall
---@field endDragAction Lang.Action
---@field reloading boolean
---@field enableAnimation boolean
---@field animationColumnTime number
---@field animationRowTime number
---@field animationOffset Vector2
---@field disableAllAnimatoin boolean # static
---@field animationCount integer
---@field ease Tween.Ease
---@field easeOut Tween.Ease
---@field removeItemAnimTime number
---@field rollTime number
---@field isStartMove boolean
---@field startFadeValue number
---@field overshoot number
---@field easeFade Tween.Ease
---@field animationColumnFadeTime number
---@field animationRowFadeTime number
---@field aniName string
---@field aniIntervalTime number
---@field startDelayTime number
---@field extraAddCellNum integer
---@field forceOrder integer
---@field ReloadData fun(self: UIExpand.TableView)
---@field ReloadData fun(self: UIExpand.TableView, resetPos: boolean)
---@field DoCellsAnimation fun(self: UIExpand.TableView)
---@field ReloadCell fun(self: UIExpand.TableView, index: integer)
---@field ReloadAllCell fun(self: UIExpand.TableView)
---@field RefreshAllUsedCell fun(self: UIExpand.TableView)
---@field RemoveCell fun(self: UIExpand.TableView, index: integer)
---@field DoCellsMoveInAnimation fun(self: UIExpand.TableView)
---@field _playCellAnimation fun(self: UIExpand.TableView)
---@field UpdateCellsStartAnimationPos fun(self: UIExpand.TableView)
---@field DoCallAnimation fun(self: UIExpand.TableView, index: integer)
---@field SetPositionInViewByIndexWithAnimation fun(self: UIExpand.TableView, cellIndex?: integer, offset?: number, duration?: number)
---@field SetPositionInViewByIndexWithAnimation fun(self: UIExpand.TableView, cellIndex: integer, offset: number, duration: number, cellCall: UIExpand.TableView.MoveCellCall)
---@field SetPositionByIndex fun(self: UIExpand.TableView, firstCellIndex?: integer, offset?: number)
---@field SetPositionByIndexWithAnimation fun(self: UIExpand.TableView, firstCellIndex?: integer, offset?: number, duration?: number)
---@field IsCellFullInView fun(self: UIExpand.TableView, cellIndex?: integer): boolean
---@field SetOffsetWithAnimation fun(self: UIExpand.TableView, offset?: number, duration?: number)
---@field CellSize fun(self: UIExpand.TableView): Vector2
---@field GetViewSize fun(self: UIExpand.TableView): Vector2
---@field IndexFromOffset fun(self: UIExpand.TableView, offset: number): integer
---@field OffsetFromIndex fun(self: UIExpand.TableView, index: integer): Vector2
---@field SetOffsetPercent fun(self: UIExpand.TableView, i: number)
---@field CellAtIndex fun(self: UIExpand.TableView, idx: integer): UIExpand.TableViewCell
---@field GetAllUsedCells fun(self: UIExpand.TableView): Lang.List_UIExpand_TableViewCell_
---@field PlayGachaAnimation fun(self: UIExpand.TableView, delay: number, baseDuration: number, bornPos: Vector3, bornBound: Vector3, gachaCellAnimationStart: UIExpand.TableView.CellCall, gachaCellAnimationFinished: UIExpand.TableView.CellCall, gachaAnimationFinished: Lang.Action)
---@field StopGachaAnimation fun(self: UIExpand.TableView)
---@field ResumeGachaAnimation fun(self: UIExpand.TableView, addIndex?: boolean)
UIExpand.TableView = {}

---@alias UIExpand.TableView.CellCall userdata|fun(a: UIExpand.TableView, b: UIExpand.TableViewCell)
---@type fun(body: function?, self?: table): UIExpand.TableView.CellCall
UIExpand.TableView.CellCall = nil

---@alias UIExpand.TableView.MoveCellCall userdata|fun(a: integer)
---@type fun(body: function?, self?: table): UIExpand.TableView.MoveCellCall
UIExpand.TableView.MoveCellCall = nil

---@alias UIExpand.TableView.SizeCall userdata|fun(a: integer, b: UIExpand.TableViewCell): Vector2
---@type fun(body: function?, self?: table): UIExpand.TableView.SizeCall
UIExpand.TableView.SizeCall = nil

---@class UIExpand.TableViewCell: Engine.Component
---@field _rectTransform Engine.RectTransform
---@field UserData any
---@field InitRect fun(self: UIExpand.TableViewCell)
---@field GetIndex fun(self: UIExpand.TableViewCell): integer
---@field SetIndex fun(self: UIExpand.TableViewCell, value: integer)
---@field SetHeight fun(self: UIExpand.TableViewCell, height: number)
---@field GetHeight fun(self: UIExpand.TableViewCell): number
---@field SetOffsetY fun(self: UIExpand.TableViewCell, offset: number)
---@field GetCellSize fun(self: UIExpand.TableViewCell): Vector2
---@field SetVisible fun(self: UIExpand.TableViewCell, visible: boolean)
UIExpand.TableViewCell = {}

---@class UIExpand.TextFit: Engine.Component
---@field ResizeText fun(self: UIExpand.TextFit)
UIExpand.TextFit = {}

---@class UIExpand.TextSwitch: Engine.Component
---@field text SdfText.Text
---@field desc1 string
---@field desc2 string
---@field duration number
---@field changeTime number
---@field isFirst boolean
---@field fullColor Color
---@field emptyColor Color
---@field StartSwitchText fun(self: UIExpand.TextSwitch, txt1: string, txt2: string, d?: number, c?: number)
UIExpand.TextSwitch = {}

---@class UIExpand.TextWidthRange: Engine.Component
---@field minWidth number
---@field maxWidth number
---@field text string # write-only
---@field ResetWidth fun(self: UIExpand.TextWidthRange)
UIExpand.TextWidthRange = {}

---@class UIExpand.TextureChanger: Engine.Component
---@field re Engine.Renderer
---@field texs Lang.Array_Engine_Texture_
---@field shaderProperty string
---@field ChangeToIndex fun(self: UIExpand.TextureChanger, idx: integer)
UIExpand.TextureChanger = {}

---@class UIExpand.UIChangerBase: Engine.Component
---@field ChangeToIndex fun(self: UIExpand.UIChangerBase, idx: integer)
UIExpand.UIChangerBase = {}

---@class UIExpand.UIChangerGroup: UIExpand.UIGroupBase
---@field index integer
---@field changers Lang.Array_UIExpand_UIChangerBase_
---@field ChangeToIndex fun(self: UIExpand.UIChangerGroup, idx: integer)
UIExpand.UIChangerGroup = {}

---@class UIExpand.UIElementInfo: Lang.Object
---@field CustomName string
---@field Component Engine.Component
---@field New fun(...: any): UIExpand.UIElementInfo
UIExpand.UIElementInfo = {}

---@class UIExpand.UIGrayGroup: UIExpand.UIGroupBase
---@field images Lang.Array_UIExpand_GrayImage_
---@field texts Lang.Array_UIExpand_GrayText_
---@field SetGray fun(self: UIExpand.UIGrayGroup, gray: boolean)
---@field SetBrightness fun(self: UIExpand.UIGrayGroup, brightness: number)
UIExpand.UIGrayGroup = {}

---@class UIExpand.UIGroupBase: Engine.Component
---@field findType UIExpand.UIGroupBase.FindType
UIExpand.UIGroupBase = {}

---@class UIExpand.UIGroupBase.FindType: Lang.Enum
---@field Custom UIExpand.UIGroupBase.FindType
---@field FromChildren UIExpand.UIGroupBase.FindType
---@field IntToEnum fun(number: integer): UIExpand.UIGroupBase.FindType
UIExpand.UIGroupBase.FindType = {}

---@class UIExpand.UIMask: Engine.UI.Graphic
---@field orignCamera Engine.Camera
---@field uiCamera Engine.Camera
---@field targetRectTransform Engine.RectTransform
---@field clickEventFun UIExpand.UIMask.eventFun
---@field IsRaycastLocationValid fun(self: UIExpand.UIMask, sp: Vector2, eventCamera: Engine.Camera): boolean
UIExpand.UIMask = {}

---@alias UIExpand.UIMask.eventFun userdata|fun()
---@type fun(body: function?, self?: table): UIExpand.UIMask.eventFun
UIExpand.UIMask.eventFun = nil

---@class UIExpand.UIPrefab: Engine.UI.UIComponent
---@field RectTransform Engine.RectTransform # read-only
---@field UIElements Lang.List_UIExpand_UIElementInfo_ # read-only
---@field GetComponentByIndex fun(self: UIExpand.UIPrefab, index: integer): Engine.Component
UIExpand.UIPrefab = {}

---@class UIExpand.UnfixedTableView: Engine.UI.ScrollRect
---@field cellAssetPath string
---@field numOfCell integer
---@field resizeIndex integer
---@field cellsOffset Vector2
---@field padding number
---@field saveHeight boolean
---@field matchCellsSize boolean
---@field viewSize Vector2
---@field createSequence UIExpand.UnfixedTableView.CreateSequence
---@field cellCreateCall UIExpand.UnfixedTableView.CellCall
---@field cellRefreshCall UIExpand.UnfixedTableView.CellCall
---@field ReloadData fun(self: UIExpand.UnfixedTableView)
---@field ReloadCell fun(self: UIExpand.UnfixedTableView, index: integer)
---@field RefreshCell fun(self: UIExpand.UnfixedTableView, index: integer)
---@field RefreshAllCell fun(self: UIExpand.UnfixedTableView)
---@field GetViewSize fun(self: UIExpand.UnfixedTableView): Vector2
---@field GetBottomCell fun(self: UIExpand.UnfixedTableView): UIExpand.TableViewCell
---@field AddCellToEnd fun(self: UIExpand.UnfixedTableView): boolean
---@field RemoveCell fun(self: UIExpand.UnfixedTableView, index: integer)
---@field CellAtIndex fun(self: UIExpand.UnfixedTableView, idx: integer): UIExpand.TableViewCell
UIExpand.UnfixedTableView = {}

---@alias UIExpand.UnfixedTableView.CellCall userdata|fun(a: UIExpand.UnfixedTableView, b: UIExpand.TableViewCell)
---@type fun(body: function?, self?: table): UIExpand.UnfixedTableView.CellCall
UIExpand.UnfixedTableView.CellCall = nil

---@class UIExpand.UnfixedTableView.CreateSequence: Lang.Enum
---@field TopToBottom UIExpand.UnfixedTableView.CreateSequence
---@field BottomToTop UIExpand.UnfixedTableView.CreateSequence
---@field IntToEnum fun(number: integer): UIExpand.UnfixedTableView.CreateSequence
UIExpand.UnfixedTableView.CreateSequence = {}

---@class UIVerticalScroller: Engine.Component
---@field baseGo Engine.SceneObject
---@field count integer
---@field itemHeight number
---@field isRectTransform boolean
---@field attenSpend number
---@field scaleOffset number
---@field isUseScale boolean
---@field scaleType UIVerticalScroller.ScaleType
---@field scaleCount integer
---@field SetRenderCallBack fun(self: UIVerticalScroller, callback: Lang.Action_int_Engine_SceneObject)
---@field GetCurSelectIndex fun(self: UIVerticalScroller): integer
---@field OnDrag fun(self: UIVerticalScroller, eventData: Engine.EventSystem.PointerEventData)
---@field OnBeginDrag fun(self: UIVerticalScroller, eventData: Engine.EventSystem.PointerEventData)
---@field OnEndDrag fun(self: UIVerticalScroller, eventData: Engine.EventSystem.PointerEventData)
UIVerticalScroller = {}

---@class UIVerticalScroller.ScaleType: Lang.Enum
---@field DISTANCE_TYPE UIVerticalScroller.ScaleType
---@field SIN_TYPE UIVerticalScroller.ScaleType
---@field IntToEnum fun(number: integer): UIVerticalScroller.ScaleType
UIVerticalScroller.ScaleType = {}

---@class UpdateManager: Lang.Object
---@field GetInstance fun(): UpdateManager
---@field Init fun(self: UpdateManager, progressCallback: Lang.Action_string, messageCallback: Lang.Action_string, singleCompleteCallback: Lang.Action_string)
---@field OnFinish fun(self: UpdateManager)
---@field BeginDownload fun(self: UpdateManager, url: string, localPath: string, relativePath: string, md5: string, size: integer)
---@field New fun(): UpdateManager
UpdateManager = {}

---@class Vector3
---@field Angle fun(from: Vector3, to: Vector3): number
---@field SignedAngle fun(from: Vector3, to: Vector3, axis: Vector3): number
Vector3 = {}

---@class WarningArea: Engine.Component
---@field StopWarning fun(self: WarningArea)
---@field CreateWarning fun(self: WarningArea, index: integer, _pos: Vector3, _radius: number, _lookAt: Vector3, _angle: number, useWorldSpace?: boolean, anim?: boolean)
WarningArea = {}

---@class Zip: Lang.Object
---@field GetZipFileInfo fun(zipJsonFile: string, call: Lang.Action_Zip_ZipFileList): Engine.Routine
---@field UnZipFiles fun(self: ZipFileList, updateCall: Lang.Action_float, allFinishCall: Lang.Action_string)
---@field UnzipStreamingAsset fun(zipFileName: string, targetPath: string, updateCall: Lang.Action_float, endCall: Lang.Action_string)
---@field DoUnObbStreamingAsset fun(zipFilePath: string, targetPath: string, updateCall: Lang.Action_float, endCall: Lang.Action_string)
---@field Compress fun(source: string, zipPath: string, zipFileName: string, blockCellSize?: Lang.Int64)
---@field ZipAssets fun(srcFolder: string, targetFolder: string, zipFileName: string, blockCellSize?: Lang.Int64, obbUrl?: string)
---@field ZipAll fun(srcFolder: string, targetFolder: string, zipFileName: string)
---@field New fun(): Zip
Zip = {}
