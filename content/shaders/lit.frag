#version 330 core
in vec4 v_color;
out vec4 fragColor;
#ifdef MAIN_TEXTURE
uniform sampler2D _MainTex;
in vec2 v_uv;
#endif

void main() {
#ifdef MAIN_TEXTURE
    fragColor = texture(_MainTex, v_uv) * v_color;
#else
    fragColor = v_color;
#endif
}
