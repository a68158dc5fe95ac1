// The pictures of a mixed text (`UIExpand.SpriteGraphic`). A white vertex shows its cell as it is.
// Any other carries a strip: its frame count in red and its row in green, counted in cells from
// the lower-left one where its coordinates lie. The frames run along that row, left to right, at
// `_FramesPerSecond`; the second coordinates give the size of a cell.
@shader UI/SpriteStrip
@queue 3000
@texture _MainTex white
@color _Color 1 1 1 1
@float _FramesPerSecond 10

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
void main() {
    vec2 uv = v_Uv;
    vec4 tint = v_Color;
    if (v_Color.rgb != vec3(1.0)) {
        float frames = max(floor(v_Color.r * 255.0 + 0.5), 1.0);
        float row = floor(v_Color.g * 255.0 + 0.5);
        float frame = mod(floor(_Time * _FramesPerSecond), frames);
        uv += vec2(frame, row) * v_Uv1;
        tint = vec4(1.0, 1.0, 1.0, v_Color.a);
    }
    o_Color = texture(_MainTex, uv) * tint * _Color;
}
