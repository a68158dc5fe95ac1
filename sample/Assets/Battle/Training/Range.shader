// A range ring on the ground: a bright band at the rim of the unit disc over a faint fill, in
// "_Color". Drawn on Ground.mesh.
@shader Game/Range
@queue 3000
@color _Color 1 1 1 1

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
void main() {
    float r = length(v_Uv * 2.0 - 1.0);
    if (r > 1.0) {
        discard;
    }
    float band = smoothstep(0.93, 0.97, r);
    o_Color = vec4(_Color.rgb, _Color.a * mix(0.07, 0.7, band));
}
