// A bar that shows "_Value" in its fill colour and, behind it, "_Value2" trailing in its trail
// colour, inside a dark frame.
@shader Game/Progress
@queue 3000
@texture _MainTex white
@color _Fill 0.91 0.69 0.29 1
@color _Trail 0.85 0.33 0.3 1
@color _Back 0.08 0.11 0.17 0.85
@float _Value 1
@float _Value2 1

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
void main() {
    vec2 uv = v_Uv;
    vec4 color = uv.x <= _Value ? _Fill : (uv.x <= _Value2 ? _Trail : _Back);
    if (uv.y < 0.18 || uv.y > 0.82 || uv.x < 0.015 || uv.x > 0.985) {
        color = vec4(0.08, 0.11, 0.17, 1.0);
    }
    o_Color = color * texture(_MainTex, uv) * v_Color;
}
