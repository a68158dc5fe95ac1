// Copies a texture, alpha included. A blit without a material uses it.
@shader Hidden/Blit
@texture _MainTex white

@pass
@cull off
@depthtest always
@depthwrite off
@fragment
void main() {
    o_Color = texture(_MainTex, v_Uv);
}
