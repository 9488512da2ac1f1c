#version 330 core
// A picture of the whole screen (the 3D scene drawn offscreen, a still of it), copied or stretched
// as it is: positions in pixels with the origin at the bottom-left of the screen. The texture
// coordinate goes out as four components and nothing else is shaded: the software rasteriser takes
// such a copy on its fast path for screen-aligned rectangles, about as cheap as a copy of memory at
// one texel a pixel (overlay.vert's colour multiplies it by three or more).
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;

uniform vec2 u_screenSize;

out vec4 v_uv;

void main() {
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
    v_uv = vec4(a_uv, 0.0, 1.0);
}
