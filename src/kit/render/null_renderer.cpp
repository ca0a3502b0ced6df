/*
 * Stands in for a real renderer by tallying draws and remembering texture sizes. Draws add to a
 * running tally that EndFrame publishes, so readers keep seeing the previous finished frame until
 * then. Image files are still decoded, so a bad one fails here too.
 */
#include "kit/render/null_renderer.h"

#include <algorithm>

#include "kit/render/image.h"
#include "kit/render/text_layout.h"

namespace kit {
void NullRenderer::BeginFrame(Color) { current_ = {}; }

void NullRenderer::EndFrame() { last_ = current_; }

void NullRenderer::DrawSphere(Vec3, float, Color, float) { ++current_.spheres; }

void NullRenderer::DrawPolyline(std::span<const Vec3> points, float, Color) {
  // A line needs two points; shorter input leaves the count alone.
  if (points.size() >= 2) ++current_.polylines;
}

void NullRenderer::DrawParticles(std::span<const Particle> particles) {
  // Adds the number of particles, not one per call.
  current_.particles += static_cast<int>(particles.size());
}

void NullRenderer::DrawPanel(Rect, float, Color, std::optional<Outline>) { ++current_.panels; }

void NullRenderer::DrawImage(Rect, TextureId, Color, float) { ++current_.images; }

void NullRenderer::DrawText(std::string_view utf8, Vec2, const TextStyle&) {
  if (!utf8.empty()) ++current_.texts;
}

// The inherited LayoutText supplies the lines. At 32 units and spacing 1.25, two lines measure
// 46.4 + 40 = 86.4 high. Empty text still lays out as one line, so it is 0 wide but 46.4 high.
Vec2 NullRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
  float em = style.pixel_size;
  std::vector<TextLine> lines = LayoutText(utf8, style);
  float width = 0;
  for (const TextLine& line : lines) width = std::max(width, line.Right());
  // Noto Sans CJK's line box is about 1.45 em high.
  float height = lines.empty() ? 0 : em * 1.45f + (lines.size() - 1) * em * style.line_spacing;
  return {width, height};
}

TextureId NullRenderer::LoadTexture(const std::string& path) {
  std::optional<Image> image = Image::Load(path);
  // Image::Load has already logged the reason, and no id is used up.
  if (!image) return kNoTexture;
  textures_[next_texture_] = {static_cast<float>(image->width), static_cast<float>(image->height)};
  return next_texture_++;
}

TextureId NullRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
  // The pixels are checked for length but not kept; only the size is stored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return kNoTexture;
  textures_[next_texture_] = {static_cast<float>(width), static_cast<float>(height)};
  return next_texture_++;
}

Vec2 NullRenderer::TextureSize(TextureId texture) const {
  auto it = textures_.find(texture);
  return it == textures_.end() ? Vec2{} : it->second;
}

bool NullRenderer::Screenshot(const std::string&) { return false; }

}  // namespace kit
