#pragma once
// GLSL ES 3.00 sources of the renderer's three programs.

namespace kit::gl_shaders {

// Instanced lit spheres: a unit sphere mesh scaled and moved per instance.
inline constexpr const char* kSphereVertex = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec4 a_center_radius;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_proj;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_color;
void main() {
  vec3 world = a_center_radius.xyz + a_pos * a_center_radius.w;
  v_normal = a_pos;
  v_world = world;
  v_color = a_color;
  gl_Position = u_view_proj * vec4(world, 1.0);
}
)";

inline constexpr const char* kSphereFragment = R"(#version 300 es
precision mediump float;
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
uniform vec3 u_light_dir;
uniform vec3 u_eye;
out vec4 o_color;
void main() {
  vec3 n = normalize(v_normal);
  vec3 l = normalize(u_light_dir);
  vec3 v = normalize(u_eye - v_world);
  vec3 h = normalize(l + v);
  float diffuse = max(dot(n, l), 0.0);
  float specular = pow(clamp(dot(n, h), 0.0, 1.0), 40.0) * 0.55;
  // clamp: a dot product a hair above 1 would make pow() undefined (a white speck).
  float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0) * 0.15;
  vec3 rgb = v_color.rgb * (0.38 + 0.62 * diffuse) + vec3(specular + rim);
  o_color = vec4(min(rgb, vec3(1.0)), v_color.a);
}
)";

// World-space triangles (polylines, particles). Mode 1 makes each quad a soft disc.
inline constexpr const char* kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_proj;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_view_proj * vec4(a_pos, 1.0);
}
)";

inline constexpr const char* kWorldFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform int u_mode;
out vec4 o_color;
void main() {
  float a = 1.0;
  if (u_mode == 1) {
    a = clamp(1.0 - length(v_uv), 0.0, 1.0);
    a = a * a * (3.0 - 2.0 * a);
  }
  o_color = vec4(v_color.rgb, v_color.a * a);
}
)";

// UI in window pixels. Mode 0 samples a texture; mode 1 is a rounded
// rectangle by signed distance (v_uv = pixels from the rectangle's centre).
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  vec2 ndc = a_pos / u_screen * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform int u_mode;
uniform sampler2D u_tex;
uniform vec2 u_half_size;
uniform float u_radius;
uniform float u_outline;
uniform vec4 u_outline_color;
out vec4 o_color;
void main() {
  if (u_mode == 0) {
    o_color = texture(u_tex, v_uv) * v_color;
    return;
  }
  vec2 q = abs(v_uv) - u_half_size + vec2(u_radius);
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - u_radius;
  vec4 c = v_color;
  if (u_outline > 0.0) c = mix(c, u_outline_color, clamp(d + u_outline + 0.5, 0.0, 1.0));
  o_color = vec4(c.rgb, c.a * clamp(0.5 - d, 0.0, 1.0));
}
)";

}  // namespace kit::gl_shaders
