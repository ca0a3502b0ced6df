#include "kit/render/text_rasterizer.h"
#include "kit/log/log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

namespace kit {

// A font file mapped into memory, read-only. FreeType reads a face in many
// small pieces, seeking back and forth; through a stdio stream each seek
// drops the buffer and each piece is a read() (hundreds before the first
// frame's texts); from the mapping a piece is a copy.
struct MappedFile {
  void* data = nullptr;
  std::size_t size = 0;
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile() {
    if (data) munmap(data, size);
  }
  bool Map(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT_MAX) {
      void* p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        data = p;
        size = static_cast<std::size_t>(st.st_size);
      }
    }
    ::close(fd);
    return data != nullptr;
  }
};

struct TextRasterizer::Impl {
  // Declared first so they outlive the fonts that read them.
  MappedFile regular_file;
  MappedFile bold_file;
  TTF_Font* regular = nullptr;
  TTF_Font* bold = nullptr;
  int regular_size = 0;  // the size last set on each font object
  int bold_size = 0;
  bool inited = false;

  // Widths and line heights already measured, by weight, size and text.
  // Changing a font's size empties SDL_ttf's glyph cache, so every answer
  // kept here saves a size change and glyph loads; the map is bounded.
  static constexpr std::size_t kMaxMeasured = 4096;
  std::unordered_map<std::string, int> measured;

  // One font object per weight; its size changes only when a different one
  // is asked for.
  TTF_Font* Font(FontWeight weight, int pixel_size) {
    bool use_bold = (weight == FontWeight::Bold && bold) || !regular;
    TTF_Font* font = use_bold ? bold : regular;
    int& current = use_bold ? bold_size : regular_size;
    int size = std::clamp(pixel_size, 1, 512);
    if (font && current != size) {
      TTF_SetFontSize(font, size);
      current = size;
    }
    return font;
  }

  static std::string Key(char kind, FontWeight weight, int pixel_size, std::string_view text) {
    std::string key;
    key.reserve(text.size() + 12);
    key += kind;
    key += weight == FontWeight::Bold ? 'b' : 'r';
    key += std::to_string(pixel_size);
    key += ':';
    key += text;
    return key;
  }

  template <class Measure>
  int Remember(std::string key, Measure measure) {
    if (auto it = measured.find(key); it != measured.end()) return it->second;
    int value = measure();
    if (measured.size() >= kMaxMeasured) measured.clear();
    measured.emplace(std::move(key), value);
    return value;
  }
};

namespace {

TTF_Font* OpenFont(const std::string& path, int face_index, MappedFile& file) {
  TTF_Font* font = nullptr;
  if (file.Map(path)) {
    if (SDL_RWops* rw = SDL_RWFromConstMem(file.data, static_cast<int>(file.size)))
      font = TTF_OpenFontIndexRW(rw, 1, 32, face_index);
  }
  if (!font) font = TTF_OpenFontIndex(path.c_str(), 32, face_index);  // a file that cannot be mapped
  if (!font) kit::log::Error("text: cannot open font %s: %s", path.c_str(), TTF_GetError());
  return font;
}

}  // namespace

TextRasterizer::TextRasterizer(const std::string& regular_path, const std::string& bold_path, int face_index)
    : impl_(std::make_unique<Impl>()) {
  if (TTF_Init() != 0) {
    kit::log::Error("text: SDL_ttf cannot start: %s", TTF_GetError());
    return;
  }
  impl_->inited = true;
  impl_->regular = OpenFont(regular_path, face_index, impl_->regular_file);
  impl_->bold = OpenFont(bold_path, face_index, impl_->bold_file);
}

TextRasterizer::~TextRasterizer() {
  if (impl_->regular) TTF_CloseFont(impl_->regular);
  if (impl_->bold) TTF_CloseFont(impl_->bold);
  if (impl_->inited) TTF_Quit();
}

void TextRasterizer::LoadGlyphsAhead() {
  for (TTF_Font* font : {impl_->regular, impl_->bold}) {
    int w = 0, h = 0;
    if (font) TTF_SizeUTF8(font, "0Aaあア設定", &w, &h);
  }
}

bool TextRasterizer::Ready() const { return impl_->regular || impl_->bold; }

int TextRasterizer::Width(std::string_view line, int pixel_size, FontWeight weight) {
  if (!Ready() || line.empty()) return 0;
  return impl_->Remember(Impl::Key('w', weight, pixel_size, line), [&] {
    TTF_Font* font = impl_->Font(weight, pixel_size);
    std::string text(line);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
  });
}

int TextRasterizer::LineHeight(int pixel_size, FontWeight weight) {
  if (!Ready()) return pixel_size;
  return impl_->Remember(Impl::Key('h', weight, pixel_size, {}),
                         [&] { return TTF_FontHeight(impl_->Font(weight, pixel_size)); });
}

std::optional<Image> TextRasterizer::Render(std::string_view line, int pixel_size, FontWeight weight) {
  TTF_Font* font = impl_->Font(weight, pixel_size);
  if (!font || line.empty()) return std::nullopt;
  std::string text(line);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) {
    kit::log::Error("text: cannot render: %s", TTF_GetError());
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
