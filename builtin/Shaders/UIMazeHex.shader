// The maze's cells: the picture cut to an upright hexagon that touches the rectangle's four
// sides, with a soft edge a pixel wide and a darker rim, so that neighbouring rows interlock.
@shader Custom/UI/MazeHexImage
@queue 3000
@texture _MainTex white
@color _Color 1 1 1 1
@float _RimWidth 0.08

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
void main() {
    vec2 uv = v_Uv1;
    // From the centre: 1 at the vertical sides and at the top and bottom points.
    vec2 p = abs(uv - 0.5) * 2.0;
    float edge = max(p.x, p.y + 0.5 * p.x);
    float blur = max(fwidth(edge), 1e-4);
    float inside = 1.0 - smoothstep(1.0 - blur, 1.0, edge);
    float rim = smoothstep(1.0 - _RimWidth - blur, 1.0 - _RimWidth, edge);
    vec4 color = texture(_MainTex, v_Uv) * v_Color * _Color;
    color.rgb *= 1.0 - 0.35 * rim;
    o_Color = vec4(color.rgb, color.a * inside);
}
