/*
 * Makes ChineseConvertLetter usable from the scripts under the same name, with its instance
 * getter, its one text function and a constructor without arguments.
 */
#include "GamePlay/Facade/ChineseConvertLetter.h"
#include "LuaWarps/Bindings/App/AppWraps.h"

void ChineseConvertLetterWrap::Register(Module& module) {
    // The quoted names are what the scripts look up, and the compiler does not check them against
    // the C++ names beside them.
    module.Class<ChineseConvertLetter>("ChineseConvertLetter")
        .Function<&ChineseConvertLetter::GetInstance>("GetInstance")
        .Function<&ChineseConvertLetter::GetSpellCode>("GetSpellCode", Params("text"))
        .Constructor<>();
}
