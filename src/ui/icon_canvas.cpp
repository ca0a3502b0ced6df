#include "ui/icon_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorbel::ui {
namespace {

using kit::Vec2;

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// `p` turned by -degrees about `pivot`: where a point of the turned shape was.
Vec2 Unturn(Vec2 p, Vec2 pivot, float degrees) {
  float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
  Vec2 d = p - pivot;
  return pivot + Vec2{c * d.x + s * d.y, -s * d.x + c * d.y};
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = Dot(ab, ab);
  float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).Length();
}

float Wrap360(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  return w < 0 ? w + 360.0f : w;
}

}  // namespace

namespace icon_shape {

IconShape Circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return (p - centre).Length() - radius; };
}

IconShape Ring(Vec2 centre, float radius, float width) {
  return [=](Vec2 p) { return std::fabs((p - centre).Length() - radius) - width / 2; };
}

IconShape Capsule(Vec2 a, Vec2 b, float radius) {
  return [=](Vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

IconShape Box(Vec2 centre, Vec2 half, float degrees, float corner) {
  return [=](Vec2 p) {
    Vec2 q = Unturn(p, centre, degrees) - centre;
    Vec2 d{std::fabs(q.x) - half.x + corner, std::fabs(q.y) - half.y + corner};
    Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
    return outside.Length() + std::min(std::max(d.x, d.y), 0.0f) - corner;
  };
}

IconShape Ellipse(Vec2 centre, Vec2 half, float degrees) {
  // Scaled circle distance: close to exact near the edge, which is all the
  // anti-aliasing needs.
  return [=](Vec2 p) {
    Vec2 q = Unturn(p, centre, degrees) - centre;
    Vec2 n{q.x / half.x, q.y / half.y};
    return (n.Length() - 1.0f) * std::min(half.x, half.y);
  };
}

IconShape Polygon(std::vector<Vec2> points) {
  return [pts = std::move(points)](Vec2 p) {
    float best = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Vec2 a = pts[j], b = pts[i];
      best = std::min(best, SegmentDistance(p, a, b));
      if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -best : best;
  };
}

IconShape Arc(Vec2 centre, float radius, float width, float fromDegrees, float toDegrees) {
  const float span = Wrap360(toDegrees - fromDegrees);
  const Vec2 from = centre + Vec2{std::cos(fromDegrees * kDegrees), std::sin(fromDegrees * kDegrees)} * radius;
  const Vec2 to = centre + Vec2{std::cos(toDegrees * kDegrees), std::sin(toDegrees * kDegrees)} * radius;
  return [=](Vec2 p) {
    Vec2 d = p - centre;
    float angle = Wrap360(std::atan2(d.y, d.x) / kDegrees - fromDegrees);
    if (angle <= span) return std::fabs(d.Length() - radius) - width / 2;
    return std::min((p - from).Length(), (p - to).Length()) - width / 2;
  };
}

IconShape Union(IconShape a, IconShape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

IconShape Subtract(IconShape from, IconShape cut) {
  return [from = std::move(from), cut = std::move(cut)](Vec2 p) { return std::max(from(p), -cut(p)); };
}

IconShape Turned(IconShape shape, Vec2 pivot, float degrees) {
  return [shape = std::move(shape), pivot, degrees](Vec2 p) { return shape(Unturn(p, pivot, degrees)); };
}

}  // namespace icon_shape

IconCanvas::IconCanvas(int pixels)
    : pixels_(std::max(pixels, 1)),
      value_(static_cast<std::size_t>(pixels_) * pixels_, 0.0f),
      alpha_(value_.size(), 0.0f) {}

template <class Blend>
void IconCanvas::ForEachCovered(const IconShape& shape, Blend blend) {
  // Every shape is a distance: it changes by at most one unit per unit
  // moved. So one sample at a block's centre says whether the whole block
  // lies outside (nothing to blend) or inside (full coverage), and only
  // blocks the edge crosses are sampled pixel by pixel; the result is the
  // same as sampling every pixel, at a fraction of the calls.
  constexpr int kBlock = 4;
  const float n = static_cast<float>(pixels_);
  const float reach = kBlock * 0.5f * std::numbers::sqrt2_v<float> + 1.0f;  // half diagonal and a pixel to spare
  for (int by = 0; by < pixels_; by += kBlock) {
    const int y_end = std::min(by + kBlock, pixels_);
    for (int bx = 0; bx < pixels_; bx += kBlock) {
      const int x_end = std::min(bx + kBlock, pixels_);
      float centre = shape({(bx + kBlock * 0.5f) / n, (by + kBlock * 0.5f) / n}) * n;
      if (centre - reach > 0.5f) continue;
      const bool inside = centre + reach < -0.5f;
      for (int y = by; y < y_end; ++y) {
        for (int x = bx; x < x_end; ++x) {
          const std::size_t i = static_cast<std::size_t>(y) * pixels_ + x;
          if (inside) {
            blend(i, 1.0f);
            continue;
          }
          // One pixel of distance is one step of coverage: a one-pixel soft edge.
          float d = shape({(x + 0.5f) / n, (y + 0.5f) / n}) * n;
          float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
          if (coverage > 0) blend(i, coverage);
        }
      }
    }
  }
}

void IconCanvas::Fill(const IconShape& shape, float shade, float opacity) {
  ForEachCovered(shape, [&](std::size_t i, float coverage) {
    float a = coverage * opacity;
    value_[i] = shade * a + value_[i] * (1 - a);
    alpha_[i] = a + alpha_[i] * (1 - a);
  });
}

void IconCanvas::Cut(const IconShape& shape) {
  ForEachCovered(shape, [&](std::size_t i, float coverage) {
    value_[i] *= 1 - coverage;
    alpha_[i] *= 1 - coverage;
  });
}

std::vector<std::uint8_t> IconCanvas::Rgba() const {
  std::vector<std::uint8_t> out(value_.size() * 4);
  for (std::size_t i = 0; i < value_.size(); ++i) {
    float a = alpha_[i];
    float grey = a > 0 ? std::clamp(value_[i] / a, 0.0f, 1.0f) : 0.0f;
    auto g = static_cast<std::uint8_t>(std::lround(grey * 255));
    out[i * 4 + 0] = out[i * 4 + 1] = out[i * 4 + 2] = g;
    out[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
  }
  return out;
}

float IconCanvas::AlphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= pixels_ || y >= pixels_) return 0;
  return alpha_[static_cast<std::size_t>(y) * pixels_ + x];
}

}  // namespace zorbel::ui
