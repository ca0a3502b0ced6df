#pragma once
namespace zorbel {

// Short messages of the message banner.
enum class MessageType : int { CopyGiftCode = 0 };

}  // namespace zorbel
