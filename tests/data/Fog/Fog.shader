// The fog of the tests: it blends from the old picture to the new one, and shows what is explored
// in grey and what is visible in white. The square of Square.mesh is one unit across, with texel
// (0, 0) where the render's half turn puts the fog's corner.
@shader Test/Fog
@texture _MainTex black
@float _BlendFactor 0
@pass
@cull off
@fragment
void main() {
    vec4 fog = texture(_MainTex, v_Uv);
    float visible = mix(fog.r, fog.b, _BlendFactor);
    float explored = mix(fog.g, fog.a, _BlendFactor);
    o_Color = vec4(vec3(0.1 + 0.3 * explored + 0.6 * visible), 1.0);
}
