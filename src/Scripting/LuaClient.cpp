#include "Scripting/LuaClient.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Time.h"
#include "Scripting/Coroutines.h"
#include "Scripting/DelegateFactory.h"
#include "Scripting/LuaBinder.h"
#include "Scripting/LuaConst.h"
#include "Scripting/LuaState.h"
#include "Scripting/Modules/ScriptModules.h"
#include "Scripting/ScriptError.h"

#include <array>

namespace {

Handle<LuaClient> instance;
bool mainReturned = false;

} // namespace

DEFINE_TYPE(LuaClient) {}

LuaClient::LuaClient() = default;
LuaClient::~LuaClient() = default;

Handle<LuaClient> LuaClient::Instance() {
    return instance;
}

bool LuaClient::HasMainReturned() {
    return mainReturned;
}

void LuaClient::Awake() {
    std::string directory = InitLoader();
    luaState = std::make_unique<LuaState>();
    luaState->SetScriptDirectory(std::move(directory));
    instance = this;
    try {
        OpenLibs();
        Bind();
        LoadLuaFiles();
    } catch (const std::exception& error) {
        Log::Exception(error);
        onStartFailed(error.what());
    }
}

void LuaClient::FixedUpdate() {
    CallHook("FixedUpdate", std::array<Variant, 1>{Time::GetDeltaTime()});
}

void LuaClient::Update() {
    if (luaState) {
        luaState->GetLink()->ReleaseDropped(luaState->Get());
    }
    CallHook("Update", std::array<Variant, 2>{Time::GetDeltaTime(), Time::GetUnscaledDeltaTime()});
}

void LuaClient::LateUpdate() {
    CallHook("LateUpdate", {});
}

void LuaClient::OnDestroy() {
    Destroy();
}

std::string LuaClient::InitLoader() {
    return LuaConst::useReleaseLua ? LuaConst::luaResDir : LuaConst::luaDir;
}

void LuaClient::OpenLibs() {
    PreloadScriptModules(*luaState);
}

void LuaClient::Bind() {
    LuaBinder::Bind(*luaState);
    DelegateFactory::Init();
    OpenCoroutines(*luaState);
}

void LuaClient::StartMain() {
    luaState->DoFile("Main.lua");
    CallMain();
}

void LuaClient::CallMain() {
    if (!luaState->CallIfDefined("Main")) {
        throw ScriptError("the scripts define no global function Main");
    }
    mainReturned = true;
}

void LuaClient::Destroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

LuaState& LuaClient::GetLuaState() const {
    if (!luaState) {
        ThrowNullReference();
    }
    return *luaState;
}

void LuaClient::CallHook(std::string_view name, std::span<const Variant> arguments) {
    if (luaState) {
        luaState->CallGlobalHook(name, arguments);
    }
}
