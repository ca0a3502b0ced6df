#pragma once
// The chosen music: 0 first track, 1 second track, -1 off.
namespace zorbel::screens {

struct BgmEntity {
  int CurrentBgmIndex = 0;
};

}  // namespace zorbel::screens
