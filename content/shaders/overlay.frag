#version 330 core
// Texture times vertex colour, straight alpha. Glyph atlases are white with coverage in alpha,
// so text takes the vertex colour. Without MAIN_TEXTURE (plain colour): the vertex colour alone.
#ifdef MAIN_TEXTURE
uniform sampler2D _MainTex;
in vec2 v_uv;
#endif
in vec4 v_color;
out vec4 fragColor;

void main() {
#ifdef MAIN_TEXTURE
    fragColor = texture(_MainTex, v_uv) * v_color;
#else
    fragColor = v_color;
#endif
}
