// An opaque, matt surface under the directional and the ambient light.
@shader Lit
@texture _MainTex white
@color _Color 1 1 1 1

@pass
@fragment
void main() {
    vec3 surface = (texture(_MainTex, v_Uv) * _Color * v_Color).rgb;
    o_Color = vec4(ApplyFog(surface * GetLight(v_Normal)), 1.0);
}
