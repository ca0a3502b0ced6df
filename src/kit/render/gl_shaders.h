#pragma once
// GLSL ES 3.00 sources of the renderer's three programs.
//
// All three hand their fragment shaders the same varyings, of the same types
// and interpolation, every component read:
//   v_point  (vec3)       the fragment's point: the sphere's in world space;
//                         for the world and interface programs the texture
//                         or shape coordinate in xy and a factor in z
//   v_color  (vec4)       straight-alpha colour
//   v_shape  (flat vec4)  the sphere's centre and radius; a shape's size
// A software rasteriser (llvmpipe) builds one triangle set-up routine per
// layout of fragment inputs, with LLVM, at the first draw that needs it; one
// layout for the three programs is one such routine in a process instead of
// two. Each value reaches the fragment shader from a vertex attribute, never
// from a constant or a uniform, which the linker would fold away (and the
// layouts differ again).

namespace kit::gl_shaders {

// Instanced lit spheres, each one camera-facing quad around the sphere's
// outline: the fragment shader intersects the view ray with the sphere and
// writes the hit's depth, so every sphere is exactly round at any size for
// two triangles. Corners are -1..1; the quad lies in the plane through the
// centre facing the eye, as large as the cone of sight that grazes the sphere.
inline constexpr const char* kSphereVertex = R"(#version 300 es
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 a_center_radius;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_proj;
uniform vec3 u_eye;
uniform vec3 u_right;
uniform vec3 u_up;
uniform vec3 u_forward;
uniform int u_ortho;
out vec3 v_point;
out vec4 v_color;
flat out vec4 v_shape;
void main() {
  vec3 c = a_center_radius.xyz;
  float r = a_center_radius.w;
  vec3 w = u_forward;
  float extent = r;
  if (u_ortho == 0) {
    vec3 to = c - u_eye;
    float d2 = dot(to, to);
    if (d2 <= r * r * 1.0001) {  // the eye inside the sphere: nothing to see
      gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
      return;
    }
    w = to * inversesqrt(d2);
    extent = r * sqrt(d2 / (d2 - r * r));
  }
  vec3 u = u_right - w * dot(u_right, w);
  if (dot(u, u) < 1e-6) u = u_up - w * dot(u_up, w);
  u = normalize(u);
  vec3 v = cross(w, u);
  // A hair larger, so rounding never trims the outline.
  vec3 world = c + (a_corner.x * u + a_corner.y * v) * (extent * 1.02);
  v_point = world;
  v_color = a_color;
  v_shape = a_center_radius;
  gl_Position = u_view_proj * vec4(world, 1.0);
}
)";

inline constexpr const char* kSphereFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec3 v_point;  // on the quad, in world space
in vec4 v_color;
flat in vec4 v_shape;  // centre and radius
uniform mat4 u_view_proj;
uniform vec3 u_light_dir;
uniform vec3 u_eye;
uniform vec3 u_forward;
uniform int u_ortho;
out vec4 o_color;
void main() {
  vec3 origin = u_ortho == 1 ? v_point : u_eye;
  vec3 dir = u_ortho == 1 ? u_forward : normalize(v_point - u_eye);
  vec3 oc = origin - v_shape.xyz;
  float b = dot(oc, dir);
  vec3 miss = oc - b * dir;  // from the centre to the ray's closest point
  float r2 = v_shape.w * v_shape.w;
  float h2 = r2 - dot(miss, miss);
  if (h2 < 0.0) discard;
  vec3 hit = origin + dir * (-b - sqrt(h2));
  vec4 clip = u_view_proj * vec4(hit, 1.0);
  gl_FragDepth = clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
  vec3 n = (hit - v_shape.xyz) / v_shape.w;
  vec3 l = normalize(u_light_dir);
  vec3 v = normalize(u_eye - hit);
  vec3 h = normalize(l + v);
  float diffuse = max(dot(n, l), 0.0);
  float specular = pow(clamp(dot(n, h), 0.0, 1.0), 40.0) * 0.55;
  // clamp: a dot product a hair above 1 would make pow() undefined (a white speck).
  float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0) * 0.15;
  vec3 rgb = v_color.rgb * (0.38 + 0.62 * diffuse) + vec3(specular + rim);
  o_color = vec4(min(rgb, vec3(1.0)), v_color.a);
}
)";

// World-space triangles (polylines, particles). Mode 1 makes each quad a
// soft disc: the shape coordinate v_point.xy scaled by v_shape.xy, of radius
// v_shape.z, fading in from its edge over 1 / v_shape.w, at v_point.z of
// its opacity; the particles' (1, 1, 1, 1) and 1 fade from the centre.
inline constexpr const char* kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;
uniform mat4 u_view_proj;
out vec3 v_point;
out vec4 v_color;
flat out vec4 v_shape;
void main() {
  v_point = a_uv;
  v_color = a_color;
  v_shape = a_shape;
  gl_Position = u_view_proj * vec4(a_pos, 1.0);
}
)";

inline constexpr const char* kWorldFragment = R"(#version 300 es
precision mediump float;
in vec3 v_point;
in vec4 v_color;
flat in vec4 v_shape;
uniform int u_mode;
out vec4 o_color;
void main() {
  float a = 1.0;
  if (u_mode == 1) {
    float d = length(v_point.xy * v_shape.xy) - v_shape.z;
    a = clamp(-d * v_shape.w, 0.0, 1.0);
    a = a * a * (3.0 - 2.0 * a) * v_point.z;
  }
  o_color = vec4(v_color.rgb, v_color.a * a);
}
)";

// UI in window pixels. Mode 0 samples a texture at v_point.xy; mode 1 is a
// rounded rectangle by signed distance: v_point.xy is pixels from the
// rectangle's centre, v_shape its half size, corner radius and outline width
// in pixels, v_point.z the width of its soft edge in pixels (1).
inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec3 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_shape;
uniform vec2 u_screen;
out vec3 v_point;
out vec4 v_color;
flat out vec4 v_shape;
void main() {
  v_point = a_uv;
  v_color = a_color;
  v_shape = a_shape;
  vec2 ndc = a_pos / u_screen * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec3 v_point;
in vec4 v_color;
flat in vec4 v_shape;
uniform int u_mode;
uniform sampler2D u_tex;
uniform vec4 u_outline_color;
out vec4 o_color;
void main() {
  if (u_mode == 0) {
    o_color = texture(u_tex, v_point.xy) * v_color;
    return;
  }
  vec2 q = abs(v_point.xy) - v_shape.xy + vec2(v_shape.z);
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - v_shape.z;
  float soft = 0.5 * v_point.z;
  vec4 c = v_color;
  if (v_shape.w > 0.0) c = mix(c, u_outline_color, clamp(d + v_shape.w + soft, 0.0, 1.0));
  o_color = vec4(c.rgb, c.a * clamp(soft - d, 0.0, 1.0));
}
)";

}  // namespace kit::gl_shaders
