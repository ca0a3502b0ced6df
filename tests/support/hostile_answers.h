#pragma once
// Bodies a hostile server or a party on the path may send, for the tests of
// the bounds on what comes in.
#include <cstddef>
#include <cstdint>
#include <string>

namespace kit::testing {

// `depth` nested arrays (or objects) around `inner`: "[[[...]]]".
std::string NestedJson(std::size_t depth, const std::string& inner = "1", bool objects = false);
// A house-advert answer nested `depth` deep, missing "app_url".
std::string DeepHouseAdAnswer(std::size_t depth);
// gzip of `text` (as a server sends with "Content-Encoding: gzip").
std::string Gzip(const std::string& text);
// A PNG of about `bytes` bytes whose header claims width x height (its
// pixel data is not there: a decoder that trusts the header allocates it).
std::string PngClaiming(std::uint32_t width, std::uint32_t height, std::size_t bytes = 32 * 1024);

}  // namespace kit::testing
