// The blurred scene behind a window: pass 0 spreads the picture sideways, pass 1 upwards, each
// over nine texels with Gaussian weights, `_Spread` texels apart.
@shader Custom/UI/WindowBlur
@texture _MainTex white
@float _Spread 1.5

uniform vec4 _MainTex_TexelSize;

#ifdef FRAGMENT
vec4 Blur(vec2 direction) {
    const float weights[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec2 step = direction * _MainTex_TexelSize.xy * _Spread;
    vec4 sum = texture(_MainTex, v_Uv) * weights[0];
    for (int i = 1; i < 5; ++i) {
        sum += texture(_MainTex, v_Uv + step * float(i)) * weights[i];
        sum += texture(_MainTex, v_Uv - step * float(i)) * weights[i];
    }
    return sum;
}
#endif

@pass
@cull off
@depthtest always
@depthwrite off
@fragment
void main() {
    o_Color = Blur(vec2(1.0, 0.0));
}

@pass
@cull off
@depthtest always
@depthwrite off
@fragment
void main() {
    o_Color = Blur(vec2(0.0, 1.0));
}
