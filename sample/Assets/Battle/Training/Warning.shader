// A ground warning: the sector of the unit disc within "_Angle" degrees of its forward axis, lit
// brightest at its rim and edges, faded by "_Alpha". Drawn on Ground.mesh, whose corners are at
// -1 and 1.
@shader Game/Warning
@queue 3000
@color _Color 1 0.2 0.2 1
@float _Alpha 1
@float _Angle 180

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
void main() {
    vec2 p = v_Uv * 2.0 - 1.0;
    float r = length(p);
    float off = degrees(atan(abs(p.x), p.y));
    if (r > 1.0 || off > _Angle) {
        discard;
    }
    float rim = smoothstep(0.9, 1.0, r);
    float edge = smoothstep(_Angle - 4.0, _Angle, off) * step(0.001, _Angle - 0.001);
    float sweep = smoothstep(0.08, 0.0, abs(r - fract(_Time * 0.8)));
    float alpha = _Alpha * (0.28 + 0.72 * max(max(rim, edge), sweep * 0.6));
    o_Color = vec4(_Color.rgb, _Color.a * alpha);
}
