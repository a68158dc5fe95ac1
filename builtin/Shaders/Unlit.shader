// An opaque surface that ignores light.
@shader Unlit
@texture _MainTex white
@color _Color 1 1 1 1

@pass
@fragment
void main() {
    o_Color = vec4(ApplyFog((texture(_MainTex, v_Uv) * _Color * v_Color).rgb), 1.0);
}
