#pragma once
// Checks of a picture's bytes before the system's stb_image (2.27) decodes
// them, for what that version does not check itself and a picture from the
// network must not reach.
#include <cstdint>
#include <span>

namespace kit {

// False for a JPEG with a Huffman table of more than 256 codes: the decoder
// writes past its tables (it does not check a DHT segment's counts). The
// segments are walked as the decoder reads them: fill bytes, entropy-coded
// data and the segments' lengths. True for anything else (other formats
// included: the decoder judges them).
bool JpegHuffmanTablesFit(std::span<const std::uint8_t> bytes);

// False for a PNG with a chunk whose length runs past the end of the bytes:
// the decoder allocates an image-data chunk's stated length (up to 4 GB)
// before it finds the bytes missing. Such a file is refused by the decoder in
// any case. True for anything else.
bool PngChunksFit(std::span<const std::uint8_t> bytes);

}  // namespace kit
