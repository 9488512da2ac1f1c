#version 330 core
// Lit geometry tinted by _Color: light per vertex (cheap for a software rasteriser), drawn instanced
// with camera-relative model matrices. MAIN_TEXTURE is defined when the material has a main texture.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;

uniform mat4 u_view;
uniform mat4 u_projection;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform vec4 _Color = vec4(1.0);
uniform float u_dim = 1.0; // the picture's brightness under a black screen-wide veil drawn over it
uniform float u_fade = 1.0; // below 1: drawn see-through, at that share of its opacity

out vec4 v_color;
#ifdef MAIN_TEXTURE
out vec2 v_uv;
#endif

void main() {
    gl_Position = u_projection * (u_view * (a_model * vec4(a_position, 1.0)));
    vec3 normal = normalize(mat3(a_model) * a_normal);
    float diffuse = max(dot(normal, -u_lightDirection), 0.0);
    v_color = vec4(a_color.rgb * (u_ambient + u_lightColor * diffuse), a_color.a) * _Color;
    v_color.rgb *= u_dim;
    v_color.a *= u_fade;
#ifdef MAIN_TEXTURE
    v_uv = a_uv;
#endif
}
