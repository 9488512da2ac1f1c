#version 330 core
// 2D: positions in pixels with the origin at the bottom-left of the screen.
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform vec2 u_screenSize;
uniform float u_dim = 1.0; // brightness under a black screen-wide veil drawn later

out vec2 v_uv;
out vec4 v_color;

void main() {
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * u_dim, a_color.a);
}
