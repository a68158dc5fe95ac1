// A matt surface under the light that glows pale at its rims while "_FresnelON" is 1: a unit's
// flash when it is hit.
@shader Game/Flash
@texture _MainTex white
@color _Color 1 1 1 1
@color _FlashColor 1 0.86 0.62 1
@float _FresnelON 0

@pass
@fragment
void main() {
    vec3 surface = (texture(_MainTex, v_Uv) * _Color * v_Color).rgb * GetLight(v_Normal);
    vec3 toEye = normalize(_CameraPosition - v_WorldPosition);
    float rim = 1.0 - max(dot(normalize(v_Normal), toEye), 0.0);
    surface = mix(surface, _FlashColor.rgb, _FresnelON * (0.45 + 0.55 * rim * rim));
    o_Color = vec4(ApplyFog(surface), 1.0);
}
