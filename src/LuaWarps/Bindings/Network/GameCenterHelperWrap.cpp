#include "Core.Runtime/Platform/GameCenterHelper.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void GameCenterHelperWrap::Register(Module& module) {
    module.Class<GameCenterHelper>("GameCenterHelper")
        .Function<&GameCenterHelper::SignIn>("SignIn", Params("luaCallback"))
        .Constructor<>();
}

void GameCenterSignatureWrap::Register(Module& module) {
    module.Record<GameCenterSignature>("GameCenterSignature")
        .Variable<&GameCenterSignature::id>("id")
        .Variable<&GameCenterSignature::playerName>("playerName")
        .Variable<&GameCenterSignature::publicKeyUrl>("publicKeyUrl")
        .Variable<&GameCenterSignature::signature>("signature")
        .Variable<&GameCenterSignature::salt>("salt")
        .Variable<&GameCenterSignature::timestamp>("timestamp")
        .Variable<&GameCenterSignature::error>("error");
}
