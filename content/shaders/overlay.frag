#version 330 core
// Texture times vertex colour, straight alpha. Glyph atlases are white with coverage in alpha,
// so text takes the vertex colour.
uniform sampler2D _MainTex;

in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, v_uv) * v_color;
}
