/*
 * Publishes TDHPBar to Lua. Scripts feed the bar through SetValue, which takes health, shield and
 * total in one call, and choose its look through SetFillColors. The images, sprites, colours, text
 * and follow target are open as fields.
 */
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SdfText.h"
#include "GamePlay/Battle/TDHPBar.h"
#include "LuaWarps/Bindings/Battle/BattleWraps.h"

void TDHPBarWrap::Register(Module& module) {
    // The image fields are spelled `fille1Img` to `fille3Img`, unlike `fill1` to `fill3`. Scripts
    // depend on these exact names, so a respelling has to be made on both sides.
    module.Class<TDHPBar>("TDHPBar")
        .Function<&TDHPBar::SetFillColors>("SetFillColors", Params("r1", "r2", "r3"))
        .Function<&TDHPBar::SetValue>("SetValue", Params("hp", "shield", "total"))
        .Variable<&TDHPBar::fill1>("fill1")
        .Variable<&TDHPBar::fill2>("fill2")
        .Variable<&TDHPBar::fill3>("fill3")
        .Variable<&TDHPBar::fille1Img>("fille1Img")
        .Variable<&TDHPBar::fille2Img>("fille2Img")
        .Variable<&TDHPBar::fille3Img>("fille3Img")
        .Variable<&TDHPBar::valueText>("valueText")
        .Variable<&TDHPBar::followTarget>("followTarget")
        .Variable<&TDHPBar::whiteSprite>("whiteSprite")
        .Variable<&TDHPBar::greenSprite>("greenSprite")
        .Variable<&TDHPBar::redSprite>("redSprite")
        .Variable<&TDHPBar::blueSprite>("blueSprite")
        .Variable<&TDHPBar::fill1Color>("fill1Color")
        .Variable<&TDHPBar::fill2Color>("fill2Color")
        .Variable<&TDHPBar::fill3Color>("fill3Color")
        .Variable<&TDHPBar::animSpeed>("animSpeed");
}
