// Arbitrary bytes as an enciphered file: opening never crashes, and whatever
// opens seals again to a container that opens to the same payload.
#include <cstdlib>

#include "engine/platform/CipherContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const engine::xxtea::Key key = engine::xxtea::keyFromText("fuzzing-key-0123");
  auto payload = engine::openCipherContainer(data, size, key);
  if (!payload) return 0;
  auto sealed = engine::sealCipherContainer(payload->data(), payload->size(), key);
  auto again = engine::openCipherContainer(sealed.data(), sealed.size(), key);
  if (!again || *again != *payload) std::abort();
  return 0;
}
