#include "Core.Runtime/Text/IllegalWords.h"
#include "LuaWarps/Bindings/Network/NetworkWraps.h"

void IllegalWordsWrap::Register(Module& module) {
    module.Library("IllegalWords")
        .Function<&IllegalWords::Load>("Load", Params("file"))
        .Function<&IllegalWords::Replace>("Replace", Params("text", "replaceChar"),
                                          Defaults(int{'*'}));
}
