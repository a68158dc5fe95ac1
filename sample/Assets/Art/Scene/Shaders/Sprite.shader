// What stands on the map: a sprite in the light of the time of day.
@shader Map/Sprite
@queue 3000
@texture _MainTex white
@color _Color 1 1 1 1

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
uniform vec4 _TodColor;
void main() {
    vec4 color = texture(_MainTex, v_Uv) * _Color * v_Color;
    o_Color = vec4(color.rgb * _TodColor.rgb, color.a);
}
