#include "kit/render/text_rasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace kit {

struct TextRasterizer::Impl {
  TTF_Font* regular = nullptr;
  TTF_Font* bold = nullptr;
  bool inited = false;

  // One font object per weight; the size is set before each use.
  TTF_Font* Font(FontWeight weight, int pixel_size) {
    TTF_Font* font = weight == FontWeight::Bold && bold ? bold : (regular ? regular : bold);
    if (font) TTF_SetFontSize(font, std::clamp(pixel_size, 1, 512));
    return font;
  }
};

namespace {

TTF_Font* OpenFont(const std::string& path, int face_index) {
  TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 32, face_index);
  if (!font) std::fprintf(stderr, "text: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
  return font;
}

}  // namespace

TextRasterizer::TextRasterizer(const std::string& regular_path, const std::string& bold_path, int face_index)
    : impl_(std::make_unique<Impl>()) {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "text: SDL_ttf cannot start: %s\n", TTF_GetError());
    return;
  }
  impl_->inited = true;
  impl_->regular = OpenFont(regular_path, face_index);
  impl_->bold = OpenFont(bold_path, face_index);
}

TextRasterizer::~TextRasterizer() {
  if (impl_->regular) TTF_CloseFont(impl_->regular);
  if (impl_->bold) TTF_CloseFont(impl_->bold);
  if (impl_->inited) TTF_Quit();
}

bool TextRasterizer::Ready() const { return impl_->regular || impl_->bold; }

int TextRasterizer::Width(std::string_view line, int pixel_size, FontWeight weight) {
  TTF_Font* font = impl_->Font(weight, pixel_size);
  if (!font || line.empty()) return 0;
  std::string text(line);
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

int TextRasterizer::LineHeight(int pixel_size, FontWeight weight) {
  TTF_Font* font = impl_->Font(weight, pixel_size);
  return font ? TTF_FontHeight(font) : pixel_size;
}

std::optional<Image> TextRasterizer::Render(std::string_view line, int pixel_size, FontWeight weight) {
  TTF_Font* font = impl_->Font(weight, pixel_size);
  if (!font || line.empty()) return std::nullopt;
  std::string text(line);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) {
    std::fprintf(stderr, "text: cannot render: %s\n", TTF_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return std::nullopt;
  Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace kit
