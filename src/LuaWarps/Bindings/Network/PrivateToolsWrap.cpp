#include "Core.Runtime/Platform/PrivateTools.h"
#include "Engine/Render/Texture2D.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void AndroidBehaviourWrap::Register(Module& module) {
    module.Class<AndroidBehaviour>("AndroidBehaviour")
        .Function("CallStatic", Params("javaClassName", "methodName"),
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
        .Function<&PrivateTools::GetPhotoImage>("GetPhotoImage", Params("type", "edit"),
                                                Defaults(false))
        .Function<&PrivateTools::QuitGame>("QuitGame")
        .Function<&PrivateTools::MeeeageToLua>("MeeeageToLua", Params("texture"))
        .Function<&PrivateTools::onApplicationFocusToLua>("onApplicationFocusToLua",
                                                          Params("focus"))
        .Function<&PrivateTools::onApplicationPauseToLua>("onApplicationPauseToLua",
                                                          Params("focus"))
        .Function<&PrivateTools::GetDeviceinfo>("GetDeviceinfo", Params("key"))
        .Function<&PrivateTools::ServerImgPhoto>("ServerImgPhoto", Params("path"))
        .Function<&PrivateTools::SaveImageToLocal>("SaveImageToLocal", Params("texture", "name"))
        .Function<&PrivateTools::AddImageBuffer>("AddImageBuffer", Params("texture", "name"))
        .Function<&PrivateTools::IsFileExistTexture>("IsFileExistTexture", Params("imagePath"))
        .Function<&PrivateTools::GetNotchWidth>("GetNotchWidth")
        .Function<&PrivateTools::ShowAppinput>("ShowAppinput")
        .Function<&PrivateTools::ShowDebug>("ShowDebug", Params("isshow"))
        .Constructor<>()
        .Variable<&PrivateTools::onApplicationFocusCallback>("onApplicationFocusCallback")
        .Variable<&PrivateTools::onApplicationPauseCallback>("onApplicationPauseCallback")
        .Variable<&PrivateTools::onPhotoImageCallback>("onPhotoImageCallback");
}
