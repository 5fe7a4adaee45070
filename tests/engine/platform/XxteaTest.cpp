/*
 * Checks the in-place block cipher against fixed word vectors, by round trip on a long block, and
 * by how sixteen characters become its four key words.
 */
#include "engine/platform/Xxtea.h"

#include <gtest/gtest.h>

#include <vector>

using engine::xxtea::Key;

TEST(Xxtea, MatchesPublishedVectorsBothWays) {
  struct Case {
    Key key;
    std::vector<uint32_t> plain, cipher;
  } cases[] = {
      {{0, 0, 0, 0}, {0, 0}, {0x053704AB, 0x575D8C80}},
      {{0, 0, 0, 0}, {0x01020304, 0x05060708}, {0xE6911910, 0x0C35DCDA}},
      {{0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF}, {0x01020304, 0x05060708}, {0x961D49FC, 0x61FF12D6}},
      {{0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF}, {0x01234567, 0x89ABCDEF}, {0x34354989, 0xDD7D1A7A}},
      {{0, 0, 0, 0}, {0, 0, 0}, {0x5E3CD3F0, 0xE109E3CE, 0x79D7C945}},
      {{0, 0, 0, 0}, {0x00010203, 0x04050607, 0x08090A0B}, {0x5A545AAC, 0x684EB2CB, 0x3E1B8AA0}},
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> v = c.plain;
    engine::xxtea::encipher(v.data(), v.size(), c.key);
    EXPECT_EQ(v, c.cipher);
    // Works on the buffer encipher just changed, so the plain words return only if it undoes that
    // result.
    engine::xxtea::decipher(v.data(), v.size(), c.key);
    EXPECT_EQ(v, c.plain);
  }
}

TEST(Xxtea, LongBlocksRoundTripAndSingleWordsStayPlain) {
  Key key = engine::xxtea::keyFromText("0123456789abcdef");
  std::vector<uint32_t> plain(97);
  // Only the low 32 bits are kept: for i = 2, 5308871522 becomes 1013904226.
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint32_t>(i * 2654435761u);
  std::vector<uint32_t> v = plain;
  engine::xxtea::encipher(v.data(), v.size(), key);
  EXPECT_NE(v, plain);
  engine::xxtea::decipher(v.data(), v.size(), key);
  EXPECT_EQ(v, plain);

  // A lone word has no neighbour to mix with, so encipher must leave it unchanged.
  uint32_t one = 42;
  engine::xxtea::encipher(&one, 1, key);
  EXPECT_EQ(one, 42u);
}

TEST(Xxtea, KeyTextIsReadAsLittleEndianWords) {
  Key key = engine::xxtea::keyFromText("ABCDEFGHIJKLMNOP");
  // A (0x41) comes first and lands in the lowest byte.
  EXPECT_EQ(key[0], 0x44434241u);
  EXPECT_EQ(key[3], 0x504F4E4Du);
}
