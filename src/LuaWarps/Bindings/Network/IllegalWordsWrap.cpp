#include "Core.Runtime/Text/IllegalWords.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void IllegalWordsWrap::Register(Module& module) {
    module.Library("IllegalWords")
        .Function<&IllegalWords::Load>("Load")
        .Function<&IllegalWords::Replace>("Replace", Defaults(int{'*'}));
}
