// A territory's border band: v runs from 0 on the border to _Width on its inner edge, u along each
// segment. A dotted border breaks the band into dashes _Dash long.
@shader Map/Border
@queue 3000
@color _Color 1 1 1 1
@float _Width 5
@float _Dash 0

@pass
@blend alpha
@cull off
@depthwrite off
@depthtest always
@fragment
uniform vec4 _TodColor;
void main() {
    float across = clamp(v_Uv.y / _Width, 0.0, 1.0);
    float alpha = _Color.a * mix(1.0, 0.2, across);
    if (_Dash > 0.0 && across < 0.5 && fract(v_Uv.x / _Dash) > 0.6) {
        alpha *= 0.35;
    }
    o_Color = vec4(_Color.rgb * mix(vec3(1.0), _TodColor.rgb, 0.5), alpha);
}
