// The emoji text's: glyphs from the font's sheet, and emoji from their atlas. Glyphs leave the
// second coordinates at zero, while an emoji's lie inside its cell, never on its edge.
@shader Custom/UI/EmojiFont
@queue 3000
@texture _MainTex white
@texture _EmojiTex clear
@color _Color 1 1 1 1

@pass
@blend alpha
@cull off
@depthwrite off
@fragment
void main() {
    if (v_Uv1.x > 0.0 || v_Uv1.y > 0.0) {
        // An emoji keeps its own colours, and fades with the text.
        o_Color = texture(_EmojiTex, v_Uv1) * vec4(1.0, 1.0, 1.0, v_Color.a);
    } else {
        o_Color = texture(_MainTex, v_Uv) * v_Color;
    }
    o_Color *= _Color;
}
