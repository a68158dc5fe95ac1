// Draws glyphs from distance fields, with an edge that is one pixel soft at any scale.
@shader UI/DistanceField
@queue 3000
@texture _MainTex white
@color _Color 1 1 1 1
// How many texels from the outline the field reaches.
@float _Spread 6

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
void main() {
    vec2 texel = v_Uv * vec2(textureSize(_MainTex, 0));
    float texelsPerPixel = 0.5 * (length(dFdx(texel)) + length(dFdy(texel)));
    float field = texture(_MainTex, v_Uv).a * 255.0 / 128.0 - 1.0;
    // Tiny text would otherwise be softer than the field is wide, and show its quads.
    float softness = clamp(texelsPerPixel, 1e-4, 2.0 * _Spread);
    o_Color = v_Color * _Color;
    o_Color.a *= clamp(0.5 + field * _Spread / softness, 0.0, 1.0);
}
