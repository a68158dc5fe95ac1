// The game's UI shader: a pure black tint shows the picture in shades of grey, so that a locked
// widget needs no second material and stays in its batch. Glyphs have no colour of their own to
// drain, so black text stays black.
@shader Custom/UI/Default(DIY)
@queue 3000
@texture _MainTex white
@color _Color 1 1 1 1

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
uniform bool _MainTex_AlphaOnly;

void main() {
    vec4 texel = texture(_MainTex, v_Uv);
    if (v_Color.rgb == vec3(0.0) && !_MainTex_AlphaOnly) {
        o_Color = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a * v_Color.a);
    } else {
        o_Color = texel * v_Color;
    }
    o_Color *= _Color;
}
