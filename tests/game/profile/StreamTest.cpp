/*
 * Checks the two byte streams under game/profile and a data object that is written through them.
 * Bytes go into a CISStream, which grows as needed, and come back through a COSStream, which keeps
 * a read position inside a bounded buffer. serialize() joins the two sides: it appends to a writer
 * passed in, or takes from a reader. Refused reads matter as much as good ones here: they return
 * false and leave the position where it was.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/profile/DataObject.h"
#include "game/profile/ISStream.h"
#include "game/profile/OSStream.h"

namespace {
// Takes the used length, not the capacity, so the spare tail stays out and zero bytes inside the
// data are kept.
std::string bytesOf(const CStream& s) { return std::string(s.getBuf(), s.getUseLength()); }
}  // namespace

TEST(CISStream, CapacityStartsAt128AndGrowsToTwiceOrWhatIsNeeded) {
  // The new capacity is the larger of twice the old one and the bytes needed: 300 bytes outgrow 2
  // * 128 = 256, so the buffer becomes exactly 300. A write that ends right on the capacity grows
  // it too, so 128 bytes give 256.
  struct Case {
    unsigned first, second, capacity;
  } cases[] = {
      {200, 0, 256},  // doubling covers it
      {300, 0, 300},  // doubling is not enough
      {127, 0, 128},  // still below the capacity
      {128, 0, 256},  // reaching the capacity grows it
      {100, 100, 256},
  };
  for (const auto& c : cases) {
    CISStream s;
    EXPECT_EQ(s.getMaxLength(), 128u);
    std::string a(c.first, 'a'), b(c.second, 'b');
    ASSERT_TRUE(s.write(a.data(), c.first));
    if (c.second) {
      ASSERT_TRUE(s.write(b.data(), c.second));
    }
    EXPECT_EQ(s.getMaxLength(), c.capacity) << c.first << "+" << c.second;
    EXPECT_EQ(bytesOf(s), a + b);
  }
  // 128 is also the floor for a requested size: 20 is raised to it, 1000 is taken as it is.
  EXPECT_EQ(CISStream(20).getMaxLength(), 128u);
  EXPECT_EQ(CISStream(1000).getMaxLength(), 1000u);
}

TEST(CISStream, ValuesAreLittleEndianWithOneByteBools) {
  CISStream s;
  const int minusTwo = -2;
  const unsigned big = 0x11223344u;
  const unsigned short count = 0xABCD;
  const bool yes = true, no = false;
  s.write(minusTwo);
  s.write(big);
  s.write(count);
  s.write(yes);
  s.write(no);
  // The explicit 12 (4 + 4 + 2 + 1 + 1) is needed because the last byte is zero and a plain C
  // string would end there.
  EXPECT_EQ(bytesOf(s), std::string("\xFE\xFF\xFF\xFF\x44\x33\x22\x11\xCD\xAB\x01\x00", 12));

  COSStream in(s);
  int i = 0;
  unsigned u = 0;
  unsigned short c = 0;
  bool b1 = false, b2 = true;
  ASSERT_TRUE(in.read(i) && in.read(u) && in.read(c) && in.read(b1) && in.read(b2));
  EXPECT_EQ(i, -2);
  EXPECT_EQ(u, big);
  EXPECT_EQ(c, count);
  EXPECT_TRUE(b1);
  EXPECT_FALSE(b2);
  EXPECT_FALSE(in.read(b1)) << "past the end";
}

TEST(COSStream, ReadsPastTheEndFailAndKeepThePosition) {
  const char data[] = {1, 2, 3, 4, 5, 6, 7};
  COSStream in;
  in.beginRead(data, 7);
  unsigned word = 0;
  ASSERT_TRUE(in.read(word));
  EXPECT_EQ(in.getUseLength(), 4u);
  EXPECT_FALSE(in.read(word)) << "4 bytes with 3 left";
  EXPECT_EQ(in.getUseLength(), 4u);
  char out[4] = {};
  EXPECT_FALSE(in.read(out, 0));
  // 4 + UINT_MAX wraps to 3, which would pass a comparison with the length 7, so the check cannot
  // rest on that sum.
  EXPECT_FALSE(in.read(out, UINT_MAX)) << "no wrap-around of position + n";
  EXPECT_TRUE(in.read(out, 3));
  EXPECT_FALSE(in.setReadPos(8));
  EXPECT_TRUE(in.setReadPos(7));
  EXPECT_TRUE(in.setReadPos(1));
  EXPECT_TRUE(in.read(out, 2));
  EXPECT_EQ(out[0], 2);
}

TEST(COSStream, StringLengthIsCheckedAgainstTheBytesLeft) {
  // The literals are split before "abc" because a hex escape runs on through a, b and c, which are
  // hex digits too.
  struct Case {
    std::string bytes;
    bool ok;
    const char* value;
  } cases[] = {
      {std::string("\x03\x00\x00\x00" "abc", 7), true, "abc"},
      {std::string("\x00\x00\x00\x00" "abc", 7), false, "kept"},   // empty counts as failed
      {std::string("\x04\x00\x00\x00" "abc", 7), false, "kept"},   // longer than what is left
      {std::string("\xFF\xFF\xFF\xFF" "abc", 7), false, "kept"},   // hostile length
      {std::string("\x03\x00", 2), false, "kept"},                 // no whole length
  };
  for (const auto& c : cases) {
    COSStream in;
    in.beginRead(c.bytes.data(), static_cast<unsigned>(c.bytes.size()));
    std::string value = "kept";
    EXPECT_EQ(in.read(value), c.ok);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(in.getUseLength(), c.ok ? 7u : 0u) << "a failed read consumes nothing";
  }
}

TEST(COSStream, ViewsOfPartsAndWholeBuffers) {
  const char data[] = "0123456789";
  COSStream in;
  in.beginRead(data, 10);
  in.setReadPos(4);
  COSStream part;
  ASSERT_TRUE(part.beginReadNotUseLength(in, 3));
  char out[3];
  ASSERT_TRUE(part.read(out, 3));
  EXPECT_EQ(std::string(out, 3), "456");
  EXPECT_FALSE(part.read(out, 1));
  // Cutting the part did not move the reader: it still stands at 4, so 10 - 4 = 6 bytes remain.
  EXPECT_FALSE(part.beginReadNotUseLength(in, 7)) << "only 6 bytes are left";

  CISStream writer;
  writer.write("ab", 2);
  in.serialize(writer);  // the reader's whole buffer, whatever its position
  EXPECT_EQ(bytesOf(writer), "ab0123456789");

  COSStream taken;
  taken.serialize(in);
  EXPECT_EQ(taken.getUseLength(), 4u);
  EXPECT_EQ(taken.getMaxLength(), 10u);
}

TEST(CISStream, CopiesAndAppendsOtherStreams) {
  CISStream a;
  a.write("hello", 5);
  CISStream b(&a);
  EXPECT_EQ(bytesOf(b), "hello");
  CISStream none(static_cast<const CISStream*>(nullptr));
  EXPECT_EQ(none.getUseLength(), 0u);
  // From a reader: the bytes before its position.
  COSStream reader(a);
  reader.setReadPos(3);
  CISStream fromReader(&reader);
  EXPECT_EQ(bytesOf(fromReader), "hel");
  // The argument is the destination: the bytes of a are appended to b.
  a.serialize(b);
  EXPECT_EQ(bytesOf(b), "hellohello");
  EXPECT_FALSE(b.write(static_cast<ISerialize*>(nullptr)));
  b.beginWrite();
  EXPECT_EQ(b.getUseLength(), 0u);
}

TEST(CStream, AllocationKeepsThePrefixAndCutsTheLength) {
  CISStream s;
  s.write("abcdefgh", 8);
  s.allocation(4);
  EXPECT_EQ(s.getMaxLength(), 4u);
  EXPECT_EQ(bytesOf(s), "abcd");
  s.allocation(64);
  EXPECT_EQ(bytesOf(s), "abcd");
  s.unAllocation();
  EXPECT_EQ(s.getMaxLength(), 0u);
  EXPECT_EQ(s.getUseLength(), 0u);
  // Twice zero is still zero, so growth from a freed buffer cannot rest on doubling alone.
  EXPECT_TRUE(s.write("x", 1)) << "a freed writer grows again";
  EXPECT_EQ(bytesOf(s), "x");
}

TEST(CDataObject, WritesItsIdFirst) {
  CDataObject object;
  object.uid = 0x01020304;
  CISStream s;
  EXPECT_TRUE(s.write(&object));
  EXPECT_EQ(bytesOf(s), std::string("\x04\x03\x02\x01", 4));
  CDataObject back;
  COSStream in(s);
  EXPECT_TRUE(back.serialize(in));
  EXPECT_EQ(back.uid, object.uid);
}
