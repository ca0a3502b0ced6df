#pragma once
// The four advert formats, numbered as the build settings number them.
namespace zorbel {

enum class AdType { BANNER = 0, INTERSTITIAL = 1, VIDEO = 2, RECTANGLE = 3 };

}  // namespace zorbel
