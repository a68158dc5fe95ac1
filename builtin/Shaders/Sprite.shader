// Draws sprites, lines and trails that have no material of their own.
@shader Sprites/Default
@queue 3000
@texture _MainTex white
@color _Color 1 1 1 1

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
void main() {
    o_Color = texture(_MainTex, v_Uv) * _Color * v_Color;
}
