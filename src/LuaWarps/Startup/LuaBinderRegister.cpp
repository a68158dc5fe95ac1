/*
 * Fills a Lua state with the host's classes, platform modules and callback constructors. `Init`
 * only stores `Bind` in the binder's hook; the work happens when the hook is called with a state.
 * `Bind` then makes the root module and hands it to two publishing functions, which pass it, or a
 * module opened from it, to the static `Register` of each wrap they name. Nothing is kept here
 * between calls: what a pass needs comes from the state it is given. A new wrap joins the pass by
 * having its header included and its name put in one of the lists.
 */
#include "LuaWarps/Startup/LuaBinderRegister.h"

#include "LuaWarps/Bindings/App/AppWraps.h"
#include "LuaWarps/Bindings/Audio/AudioWraps.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"
#include "LuaWarps/Bindings/Curves/CurveWraps.h"
#include "LuaWarps/Bindings/Engine/ContentWraps.h"
#include "LuaWarps/Bindings/Engine/CoreWraps.h"
#include "LuaWarps/Bindings/Engine/WebWrap.h"
#include "LuaWarps/Bindings/Math/MathWraps.h"
#include "LuaWarps/Bindings/Motion/MotionWraps.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"
#include "LuaWarps/Bindings/Os/OsWraps.h"
#include "LuaWarps/Bindings/Packaging/PackagingWraps.h"
#include "LuaWarps/Bindings/Render/RenderWraps.h"
#include "LuaWarps/Bindings/Resources/ResourceWraps.h"
#include "LuaWarps/Bindings/Sdk/SdkWraps.h"
#include "LuaWarps/Bindings/Text/TextWraps.h"
#include "LuaWarps/Bindings/Tween/TweenWraps.h"
#include "LuaWarps/Bindings/UI/UIWraps.h"
#include "LuaWarps/Bindings/UIExpand/ButtonWraps.h"
#include "LuaWarps/Bindings/UIExpand/ChangerWraps.h"
#include "LuaWarps/Bindings/UIExpand/PickerWraps.h"
#include "LuaWarps/Bindings/UIExpand/RichTextWraps.h"
#include "LuaWarps/Bindings/UIExpand/ScreenWraps.h"
#include "LuaWarps/Bindings/UIExpand/SmallWidgetWraps.h"
#include "LuaWarps/Bindings/UIExpand/TableViewWraps.h"
#include "LuaWarps/Bindings/UIExpand/TextEffectWraps.h"
#include "LuaWarps/Bindings/Widgets/EventWraps.h"
#include "LuaWarps/Bindings/Widgets/InputWraps.h"
#include "LuaWarps/Bindings/WorldMap/WorldMapWraps.h"
#include "LuaWarps/Delegates/DelegateFactoryRegister.h"
#include "Scripting/LuaBinder.h"
#include "Scripting/LuaState.h"

namespace {

// Calls `Register` on the listed wraps from left to right, an order that the comma fold
// guarantees: `Publish<A, B>(m)` runs `A::Register(m)` and then `B::Register(m)`. The module is
// taken by value, so the temporary that `Open` returns can be passed straight in and serves the
// whole list.
template <class... Wraps>
void Publish(Module module) {
    (Wraps::Register(module), ...);
}

void PublishOwnClasses([[maybe_unused]] const Module& global) {
    // The application frame
    Publish<CustomCurveCfgWrap>(global);
    Publish<AudioManagerWrap>(global);
    Publish<GameMainWrap, GameManagerWrap, ChineseConvertLetterWrap, GameHelperWrap>(global);

    // Resources, packaging and updates
    Publish<GameObjectPoolWrap, ObjectPoolManagerWrap, PoolGameObjectWrap>(global);
    Publish<PathUtilsWrap, ResourceCacheWrap, ResourceHelperWrap, ResourceNodeWrap>(global);
    Publish<SceneLoaderWrap>(global);
    Publish<UpdateManagerWrap, ZipWrap>(global);

    // The network and the platform's services
    Publish<SDKInterfaceWrap, SDKListenerWrap>(global);
    Publish<NetworkManagerWrap, DisTypeWrap, HttpRequestWrap, IllegalWordsWrap>(global);
    // `Open` gives this wrap the `Network` module to register in. The prefix in the wrap's C++
    // name does not select it: the argument does, so the two have to be kept in step by hand.
    Publish<Network_ProtoMessageWrap>(global.Open("Network"));
    Publish<DeviceWrap, AndroidBehaviourWrap, PrivateToolsWrap, DataReportUtilsWrap,
            FacebookHelperWrap, GameCenterHelperWrap, GameCenterSignatureWrap, ChatSDKModuleWrap>(
        global);

    // The world map
    Publish<BezierPathWrap, FOWLogicMgrWrap, FOWCityStateWrap, FogMathWrap>(global);
    Publish<GridMeshRendererWrap, Singleton_FOWLogicMgrWrap>(global);
    Publish<CameraControllerWrap>(global);
    Publish<AutoDestroyerWrap, BuildingNodeWrap, CityPeopleControllerWrap, LineControllerWrap>(
        global);
    Publish<FindWayMapWrap, FindWayPathLineWrap, FindWayPointWrap, FindWayPosWrap>(global);
    Publish<PointFindWayWrap, PointToPointPathWrap, SceneObjectTreeWrap, SceneViewBaseWrap>(global);
    Publish<NodeTagWrap, PlacePointInfoWrap>(global);
    Publish<SortMarkWrap>(global);
    Publish<CTerritoryHelperWrap>(global);
    Publish<LodScaleManagerWrap, SceneEffectManagerWrap>(global);
    Publish<ImageEffects_DayAndNightEffectWrap>(global.Open("ImageEffects"));

    // Battle
    Publish<SkillManagerWrap, SkillTimeLineWrap>(global);
    Publish<BaseControllerWrap, ObjControllerWrap, ControllerManagerWrap>(global);
    Publish<ModelControllerWrap, RoleControllerWrap, SoldierControllerWrap, TroopControllerWrap>(
        global);
    Publish<AnimationClipEventWrap, AnimationEventListenerWrap, AnimationEventMgrWrap>(global);
    Publish<ParticleColorModifyWrap, PositionFollowWrap, RingControlWrap, RoleControlWrap,
            SectorControlWrap>(global);
    Publish<StepDrivenAnimatorControllerWrap, StepDrivenParticleSystemControllerWrap,
            StepDrivenControllerWrap, EffectSyncAnimatorSpeedWrap>(global);
    Publish<TDHPBarWrap, TDProgressBarWrap>(global);
    Publish<HurtTagWrap, BuffBarWrap, SkillHurtPointWrap, SkillRangeAreaWrap, WarningAreaWrap>(
        global);

    // Widgets
    Publish<EventTriggerListenerWrap, PassUIEventWrap, GraphicRaycasterTriggerWrap>(global);
    Publish<MoveSpriteEmitterWrap, TrailRenderControlWrap>(global);
    // `UIExpand` is opened by name anew for each group that needs it, with wraps for the root
    // module in between. The spelling has to stay the same each time, since another spelling would
    // name another module.
    Publish<UIExpand_SliderColorWrap>(global.Open("UIExpand"));
    Publish<ButtonExWrap, DragButtonExWrap, LongPressButtonExWrap, ColliderButtonWrap,
            UnityExtendsWrap>(global);
    Publish<UIExpand_UIChangerBaseWrap, UIExpand_ColorChangerWrap, UIExpand_MaterialChangerWrap,
            UIExpand_SpriteChangerWrap, UIExpand_RectSizeChangerWrap, UIExpand_TextureChangerWrap,
            UIExpand_UIGroupBaseWrap, UIExpand_UIChangerGroupWrap, UIExpand_TableViewWrap,
            UIExpand_TableViewCellWrap>(global.Open("UIExpand"));
    Publish<UIVerticalScrollerWrap, NestedTableViewWrap, HexMazeCreatorWrap>(global);
    Publish<UIExpand_ScaleableScrollRectWrap, UIExpand_UIPrefabWrap>(global.Open("UIExpand"));
    Publish<UIExpand_UnfixedTableViewWrap>(global.Open("UIExpand"));
    Publish<UIExpand_GradientWrap, UIExpand_ShrinkTextWrap, UIExpand_TextFitWrap,
            UIExpand_TextSwitchWrap, UIExpand_TextWidthRangeWrap>(global.Open("UIExpand"));
    Publish<TypewriterEffectWrap>(global);
    Publish<InfinityGridLayoutGroupWrap>(global);
    Publish<UIExpand_UIMaskWrap, UIExpand_UIGrayGroupWrap, UIExpand_GrayImageWrap,
            UIExpand_GrayTextWrap>(global.Open("UIExpand"));
    Publish<PolygonSpriteWrap, ToggleExWrap, ToggleGroupExWrap>(global);
    Publish<EmojiTextWrap>(global);
    Publish<LanguageTextWrap, TextMeshProLinkHandlerWrap>(global);
    Publish<UIExpand_MixTextWrap, UIExpand_SpriteGraphicWrap>(global.Open("UIExpand"));
    Publish<InputFieldExWrap, HandShankControlWrap>(global);
}

// Only `DebuggerWrap` and `LuaConstWrap` get the root module here. The rest go to named modules,
// which keeps their names apart from those that the host's own classes put in the root.
void PublishPlatform(const Module& global) {
    Publish<DebuggerWrap, LuaConstWrap>(global);
    Publish<LangWrap>(global.Open("Lang"));

    // Kept in a variable because it serves both as the target of wraps and as the parent of `Web`,
    // `UI`, `Events` and `EventSystem`. Opened from `global` instead, those four would stand
    // beside `Engine` and not inside it.
    const Module engine = global.Open("Engine");
    Publish<SceneWrap, ApplicationWrap>(engine);

    // Maths and settings
    Publish<GeometryWrap, AnimationCurveWrap, RandomWrap, PlatformWrap, StoredSettingsWrap>(engine);

    // Content and the web
    Publish<ContentWrap>(engine);
    Publish<WebWrap>(engine.Open("Web"));

    // Drawing and input
    Publish<TextureWrap, MaterialWrap, RendererWrap, CameraWrap, InputWrap>(engine);

    // The UI
    Publish<CanvasWrap>(engine);
    Publish<GraphicWrap, LayoutWrap, ControlWrap>(engine.Open("UI"));
    Publish<UIEventWrap>(engine.Open("Events"));
    Publish<EventSystemWrap>(engine.Open("EventSystem"));

    // Text
    Publish<FontWrap>(engine);
    // The same `UI` inside `Engine` as above, opened again so that text stands with the graphics,
    // layouts and controls; `SdfText` below is opened from the root instead.
    Publish<TextWrap>(engine.Open("UI"));
    Publish<SdfTextWrap>(global.Open("SdfText"));

    // Animation, particles, sound, physics and navigation
    Publish<AnimationWrap, ParticleWrap, AudioWrap, PhysicsWrap, NavigationWrap>(engine);

    // Tweens
    Publish<TweenWrap, TweensWrap>(global.Open("Tween"));

    // Vendor services
    Publish<SocialWrap>(global.Open("Social"));
    Publish<SupportWrap>(global.Open("Support"));
}

} // namespace

void LuaBinderRegister::Init() {
    // No Lua state is needed yet. This is an assignment, so a second call changes nothing and a
    // hook set earlier is replaced.
    LuaBinder::OnBind = &Bind;
}

void LuaBinderRegister::Bind(LuaState* state) {
    // `state` is used at once, so it must not be null.
    const Module global = Module::Global(state->Get());
    PublishOwnClasses(global);
    PublishPlatform(global);
    // Last, because a constructor's path may lead through a class table, and the two calls above
    // put those tables in place. Run earlier, such a path would lead through a class that is not
    // published yet.
    DelegateFactoryRegister::PublishConstructors(global);
}
