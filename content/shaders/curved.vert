#version 330 core
// The track's curving look: geometry ahead of the camera is pushed sideways by _QOffset.x and up or
// down by _QOffset.y, growing with the square of its distance ahead measured in units of _Dist, so
// the road seems to bend away over the horizon. The fog fraction grows with the same distance.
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
uniform vec2 u_fogRange; // start, end

uniform vec4 _QOffset = vec4(0.0);
uniform float _Dist = 0.0; // 0: no bending

out vec2 v_uv;
out vec4 v_color;
out float v_fog;

void main() {
    vec4 view = u_view * (a_model * vec4(a_position, 1.0));
    float ahead = max(-view.z, 0.0);
    if (_Dist > 0.0) {
        float k = ahead / _Dist;
        view.xy += _QOffset.xy * (k * k);
    }
    gl_Position = u_projection * view;
    vec3 normal = normalize(mat3(a_model) * a_normal);
    float diffuse = max(dot(normal, -u_lightDirection), 0.0);
    v_color = vec4(a_color.rgb * (u_ambient + u_lightColor * diffuse), a_color.a);
    v_uv = a_uv;
    v_fog = clamp((ahead - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001), 0.0, 1.0);
}
