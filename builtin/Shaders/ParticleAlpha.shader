// Particles that cover what lies behind them. A mid-grey tint changes nothing, so
// that a tint can also brighten.
@shader Particles/Alpha
@queue 3000
@texture _MainTex white
@color _TintColor 0.5 0.5 0.5 0.5

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
void main() {
    o_Color = 2.0 * _TintColor * texture(_MainTex, v_Uv) * v_Color;
}
