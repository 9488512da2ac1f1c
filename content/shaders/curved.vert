#version 330 core
// The track's curving look: geometry ahead of the camera is pushed sideways by _QOffset.x and up or
// down by _QOffset.y, growing with the square of its distance ahead measured in units of _Dist, so
// the road seems to bend away over the horizon. It fades to _Color between the camera's fog
// distances. Light and fog are worked out per vertex: a software rasteriser pays for every
// instruction per pixel. MAIN_TEXTURE is defined when the material has a main texture.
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
uniform float u_dim = 1.0; // the picture's brightness under a black screen-wide veil drawn over it
uniform float u_fade = 1.0; // below 1: drawn see-through, at that share of its opacity

uniform vec4 _QOffset = vec4(0.0);
uniform float _Dist = 0.0;       // 0: no bending
uniform vec4 _Color = vec4(0.0); // the fog colour; its alpha is how far the fog may cover (0: none)
uniform vec4 _Tint = vec4(1.0);

out vec4 v_color;
#ifdef MAIN_TEXTURE
out vec2 v_uv;
out vec3 v_fog; // added after the texture: mix(texel * colour, fog, f) = texel * colour * (1 - f) + fog * f
#endif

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
    vec4 surface = a_color * _Tint;
    vec3 lit = surface.rgb * (u_ambient + u_lightColor * diffuse);
    float fog = _Color.a * clamp((ahead - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 0.001), 0.0, 1.0);
#ifdef MAIN_TEXTURE
    v_color = vec4(lit * (1.0 - fog) * u_dim, surface.a * u_fade);
    v_fog = _Color.rgb * fog * u_dim;
    v_uv = a_uv;
#else
    v_color = vec4(mix(lit, _Color.rgb, fog) * u_dim, surface.a * u_fade);
#endif
}
