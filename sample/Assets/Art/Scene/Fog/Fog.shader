// The fog of war over the map. Its texture holds the picture fading out in r, g and the new one in
// b, a (visible, explored); _BlendFactor runs from the old to the new. What was never seen lies
// under thick cloud, what was seen once under a thin veil, and what is seen now is clear.
@shader Map/Fog
@queue 3000
@texture _MainTex black
@float _BlendFactor 0

@pass
@blend alpha
@cull off
@depthwrite off
@depthtest always
@fragment
uniform vec4 _TodColor;
void main() {
    vec4 fog = texture(_MainTex, v_Uv);
    float visible = mix(fog.r, fog.b, _BlendFactor);
    float explored = mix(fog.g, fog.a, _BlendFactor);
    // A slow swirl, so that the cloud does not look painted on.
    vec2 p = v_WorldPosition.xz * 0.35;
    float swirl = 0.5 + 0.25 * sin(p.x + _Time * 0.3) * sin(p.y * 1.3 - _Time * 0.2);
    vec3 cloud = mix(vec3(0.06, 0.08, 0.14), vec3(0.26, 0.3, 0.4), swirl);
    float cover = (1.0 - visible) * mix(0.97, 0.45, explored);
    o_Color = vec4(cloud * mix(vec3(1.0), _TodColor.rgb, 0.4), cover);
}
