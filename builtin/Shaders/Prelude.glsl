// Comes before the code of both stages of every shader. See docs/shaders.md.
precision highp float;

uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToClip;
uniform vec3 _CameraPosition;
uniform vec2 _TargetSize;
uniform float _Time;
uniform vec3 _LightDirection;
uniform vec3 _LightColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientEquator;
uniform vec3 _AmbientGround;
uniform vec4 _FogColor;
uniform vec2 _FogRange;

#ifdef VERTEX

layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec4 a_Color;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec2 a_Uv1;
layout(location = 4) in vec3 a_Normal;

uniform vec4 _MainTex_ST;

out vec4 v_Color;
out vec2 v_Uv;
out vec2 v_Uv1;
out vec3 v_Normal;
out vec3 v_WorldPosition;

void EmitVertex(vec3 position) {
    vec4 world = _ObjectToWorld * vec4(position, 1.0);
    gl_Position = _WorldToClip * world;
    v_Color = a_Color;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Uv1 = a_Uv1;
    v_Normal = transpose(inverse(mat3(_ObjectToWorld))) * a_Normal;
    v_WorldPosition = world.xyz;
}

#else

in vec4 v_Color;
in vec2 v_Uv;
in vec2 v_Uv1;
in vec3 v_Normal;
in vec3 v_WorldPosition;

layout(location = 0) out vec4 o_Color;

vec3 GetLight(vec3 normal) {
    normal /= max(length(normal), 1e-6);
    vec3 pole = normal.y > 0.0 ? _AmbientSky : _AmbientGround;
    vec3 ambient = mix(_AmbientEquator, pole, abs(normal.y));
    return ambient + _LightColor * max(dot(normal, -_LightDirection), 0.0);
}

vec3 ApplyFog(vec3 color) {
    float depth = distance(v_WorldPosition, _CameraPosition) - _FogRange.x;
    float density = clamp(depth / max(_FogRange.y - _FogRange.x, 1e-4), 0.0, 1.0);
    return mix(color, _FogColor.rgb, density * _FogColor.a);
}

#endif

vec4 ToLinear(vec4 color, bool isSrgb) {
    vec3 curve = pow((color.rgb + 0.055) / 1.055, vec3(2.4));
    vec3 linear = mix(color.rgb / 12.92, curve, step(0.04045, color.rgb));
    return isSrgb ? vec4(linear, color.a) : color;
}
