/*
 * Checks the container made by sealCipherContainer and read by openCipherContainer, a header
 * followed by an enciphered body, and the crc32 function beside it. Sealed payloads must open to
 * the same bytes, whatever their length. Damaged, cut, extended or foreign input must be refused
 * with a reason, and a container sealed under another key must not open.
 */
#include "engine/platform/CipherContainer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Crc32.h"

using engine::openCipherContainer;
using engine::sealCipherContainer;

namespace {
const engine::xxtea::Key kKey = engine::xxtea::keyFromText("0123456789abcdef");

std::vector<uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(Crc32, StandardCheckValue) {
  EXPECT_EQ(engine::crc32("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(engine::crc32("", 0), 0u);
}

TEST(CipherContainer, SealedPayloadsOpenToThemselves) {
  // Sizes around the padding rules: empty, below two words, not whole words, whole words.
  for (size_t n : {0u, 1u, 5u, 8u, 9u, 29u, 58u, 400u}) {
    std::vector<uint8_t> payload(n);
    for (size_t i = 0; i < n; ++i) payload[i] = static_cast<uint8_t>(i * 7 + 1);
    auto sealed = sealCipherContainer(payload.data(), payload.size(), kKey);
    // The body is the payload rounded up to whole words of four bytes, but at least two words: 9
    // bytes give 12, 5 give 8, and an empty payload still gives 8.
    size_t body = std::max<size_t>(8, (n + 3) / 4 * 4);
    EXPECT_EQ(sealed.size(), engine::kCipherHeaderSize + body) << n;
    EXPECT_EQ(std::string(sealed.begin(), sealed.begin() + 4), "DSPF");
    auto opened = openCipherContainer(sealed.data(), sealed.size(), kKey);
    ASSERT_TRUE(opened.has_value()) << n;
    // Comparing the vectors compares their lengths too, so the padding must have been removed
    // again.
    EXPECT_EQ(*opened, payload);
  }
}

TEST(CipherContainer, PayloadIsNotStoredInTheClear) {
  std::string secret = "crystals=99999999 and more";
  auto sealed = sealCipherContainer(secret.data(), secret.size(), kKey);
  std::string all(sealed.begin(), sealed.end());
  EXPECT_EQ(all.find("crystals"), std::string::npos);
}

TEST(CipherContainer, DamagedTruncatedOrForeignBytesAreRefused) {
  auto good = sealCipherContainer("profile bytes", 13, kKey);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"header only", std::vector<uint8_t>(good.begin(), good.begin() + 16)});
  cases.push_back({"truncated body", std::vector<uint8_t>(good.begin(), good.end() - 1)});
  auto longer = good;
  longer.push_back(0);
  cases.push_back({"extra byte", longer});
  // The 13-byte payload is padded to a body of 16 bytes behind a header of 16. Offsets 0 to 12
  // thus fall in the header, 16 is the first byte of the body and 31 the last.
  for (size_t at : {0u, 4u, 8u, 12u, 16u, 31u}) {
    auto flipped = good;
    flipped[at] ^= 0x01;
    cases.push_back({"flipped bit", flipped});
  }
  auto hugeLength = good;
  hugeLength[11] = 0xFF;
  cases.push_back({"length beyond the file", hugeLength});
  cases.push_back({"plain text", bytesOf("this is not an enciphered profile file")});
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(openCipherContainer(c.bytes.data(), c.bytes.size(), kKey, &why).has_value()) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

TEST(CipherContainer, AnotherKeyDoesNotOpenIt) {
  auto sealed = sealCipherContainer("profile bytes", 13, kKey);
  auto other = engine::xxtea::keyFromText("fedcba9876543210");
  // XXTEA by itself turns out some bytes under any key, so the container's own checks have to
  // notice the wrong one.
  EXPECT_FALSE(openCipherContainer(sealed.data(), sealed.size(), other).has_value());
}
