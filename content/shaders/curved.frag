#version 330 core
in vec4 v_color;
out vec4 fragColor;
#ifdef MAIN_TEXTURE
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec3 v_fog;
#endif

void main() {
#ifdef MAIN_TEXTURE
    vec4 texel = texture(_MainTex, v_uv);
    fragColor = vec4(texel.rgb * v_color.rgb + v_fog, texel.a * v_color.a);
#else
    fragColor = v_color;
#endif
}
