// A see-through surface that ignores light.
@shader Unlit/Transparent
@queue 3000
@texture _MainTex white
@color _Color 1 1 1 1

@pass
@blend alpha
@depthwrite off
@fragment
void main() {
    vec4 color = texture(_MainTex, v_Uv) * _Color * v_Color;
    o_Color = vec4(ApplyFog(color.rgb), color.a);
}
