#pragma once
// Turns one line of UTF-8 text into pixels with SDL2_ttf (FreeType and
// HarfBuzz underneath), in one of two weights at any pixel size. Needs no GL.
// Lifetime: owns its fonts and SDL_ttf's initialisation; used by one thread
// at a time (made on a thread of its own at start-up, then the main thread's).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kit/render/image.h"
#include "kit/render/renderer.h"

namespace kit {

class TextRasterizer {
 public:
  // face_index selects the face of a .ttc collection. A font that cannot be
  // opened is logged; Ready() is false if neither weight opened.
  TextRasterizer(const std::string& regular_path, const std::string& bold_path, int face_index);
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  bool Ready() const;
  // Loads a few glyphs of each weight: a face's first glyphs from each of its
  // subfonts (digits, kana, kanji) load what the face's outlines share, a
  // cost the first frame's texts need not pay if it is paid beforehand.
  void LoadGlyphsAhead();
  // Advance width in pixels of one line at pixel_size (the em height).
  int Width(std::string_view line, int pixel_size, FontWeight weight);
  // Height in pixels of one rendered line box at pixel_size.
  int LineHeight(int pixel_size, FontWeight weight);
  // White glyphs with coverage in alpha; nullopt for an empty line or failure.
  std::optional<Image> Render(std::string_view line, int pixel_size, FontWeight weight);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kit
