#version 330 core
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(0.0); // the fog colour; its alpha is how far the fog may cover (0: none)

in vec2 v_uv;
in vec4 v_color;
in float v_fog;
out vec4 fragColor;

void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    fragColor = vec4(mix(c.rgb, _Color.rgb, v_fog * _Color.a), c.a);
}
