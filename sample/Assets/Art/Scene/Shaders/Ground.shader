// The map's ground, lit by the time of day alone.
@shader Map/Ground
@texture _MainTex white
@color _Color 1 1 1 1

@pass
@fragment
uniform vec4 _TodColor;
void main() {
    vec3 color = (texture(_MainTex, v_Uv) * _Color).rgb;
    o_Color = vec4(color * _TodColor.rgb, 1.0);
}
