#pragma once
// How one house-ad request ended.
namespace zorbel {

enum class NetStatusID { SUCCESS = 0, CONNECT = 1, TIME_OUT = 2 };

}  // namespace zorbel
