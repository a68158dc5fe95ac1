#include "Core.Runtime/Platform/PrivateTools.h"
#include "Engine/Render/Texture2D.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void AndroidBehaviourWrap::Register(Module& module) {
    module.Class<AndroidBehaviour>("AndroidBehaviour")
        .Function("CallStatic",
                  [](AndroidBehaviour& self, const std::string& javaClassName,
                     const std::string& methodName, Binding::Rest<Variant> args) {
                      self.CallStatic(javaClassName, methodName, args);
                  })
        .Constructor<>()
        .Property<&AndroidBehaviour::GetInstance>("instance");
}

void PrivateToolsWrap::Register(Module& module) {
    module.Class<PrivateTools, AndroidBehaviour>("PrivateTools")
        .Function<&PrivateTools::GetInstance>("GetInstance")
        .Function<&PrivateTools::GetPhotoImage>("GetPhotoImage", Defaults(false))
        .Function<&PrivateTools::QuitGame>("QuitGame")
        .Function<&PrivateTools::MeeeageToLua>("MeeeageToLua")
        .Function<&PrivateTools::onApplicationFocusToLua>("onApplicationFocusToLua")
        .Function<&PrivateTools::onApplicationPauseToLua>("onApplicationPauseToLua")
        .Function<&PrivateTools::GetDeviceinfo>("GetDeviceinfo")
        .Function<&PrivateTools::ServerImgPhoto>("ServerImgPhoto")
        .Function<&PrivateTools::SaveImageToLocal>("SaveImageToLocal")
        .Function<&PrivateTools::AddImageBuffer>("AddImageBuffer")
        .Function<&PrivateTools::IsFileExistTexture>("IsFileExistTexture")
        .Function<&PrivateTools::GetNotchWidth>("GetNotchWidth")
        .Function<&PrivateTools::ShowAppinput>("ShowAppinput")
        .Function<&PrivateTools::ShowDebug>("ShowDebug")
        .Constructor<>()
        .Variable<&PrivateTools::onApplicationFocusCallback>("onApplicationFocusCallback")
        .Variable<&PrivateTools::onApplicationPauseCallback>("onApplicationPauseCallback")
        .Variable<&PrivateTools::onPhotoImageCallback>("onPhotoImageCallback");
}
