#version 330 core
// The picture's texel as it is (picture.vert).
#ifdef MAIN_TEXTURE
uniform sampler2D _MainTex;
in vec4 v_uv;
#endif
out vec4 fragColor;

void main() {
#ifdef MAIN_TEXTURE
    fragColor = texture(_MainTex, v_uv.xy);
#else
    fragColor = vec4(1.0);
#endif
}
