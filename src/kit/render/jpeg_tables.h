#pragma once
// A check of a JPEG's Huffman tables before the system's stb_image (2.27)
// decodes it: that version writes past its tables when one defines more than
// 256 codes (the counts of a DHT segment are not checked), which a picture
// from the network must not reach. The segments are walked as the decoder
// reads them: fill bytes, entropy-coded data and the segments' lengths.
#include <cstdint>
#include <span>

namespace kit {

// False for a JPEG with a Huffman table of more than 256 codes; true for
// anything else (other formats included: the decoder judges them).
bool JpegHuffmanTablesFit(std::span<const std::uint8_t> bytes);

}  // namespace kit
