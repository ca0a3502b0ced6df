// The server's request framing: any bytes received on a connection so far,
// with the peer still there or gone, under the default limits and under
// small ones. A ready request never claims more bytes than were received.
#include "fuzz_support.h"
#include "server/request_framing.h"

using zorbel::server::RequestFraming;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorbel::fuzz::Input in(data, size);
  const std::uint8_t mode = in.Byte();
  RequestFraming::Limits limits;
  if (mode & 2) limits = {64, 128};
  const std::string_view bytes = in.Rest();
  const RequestFraming framing = RequestFraming::Inspect(bytes, mode & 1, limits);
  if (framing.state == RequestFraming::State::kReady && framing.size > bytes.size()) {
    zorbel::fuzz::Fail("a request longer than what was received");
  }
  if (framing.state == RequestFraming::State::kReady && framing.size == 0 && !bytes.empty() && !framing.close_after) {
    zorbel::fuzz::Fail("an empty request that keeps the connection");
  }
  return 0;
}
