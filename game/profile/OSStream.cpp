/*
 * Reads values back by moving m_useLength, here the read position, over a viewed buffer. The
 * fixed-size reads go through the raw read, which checks the bytes left before copying, so a
 * failed one leaves both position and value as they were.
 */
#include "game/profile/OSStream.h"

#include <cstring>

#include "engine/platform/LittleEndian.h"
#include "game/profile/ISStream.h"

COSStream::COSStream(const COSStream& other) : CStream(), ISerialize(other) {
  view(other.m_buf, other.m_maxLength, other.m_useLength);
}

COSStream::COSStream(const CISStream& writer) { view(writer.getBuf(), writer.getUseLength(), 0); }

// Drops a buffer this reader owned and points at the given bytes; null data gives size 0. The
// position must not exceed the size, or bytesLeft() would wrap.
void COSStream::view(const char* data, unsigned size, unsigned position) {
  m_owned.reset();
  m_buf = data;
  m_maxLength = data ? size : 0;
  m_useLength = position;
}

void COSStream::beginRead(const char* data, unsigned n) { view(data, n, 0); }

bool COSStream::beginReadNotUseLength(const COSStream& other, unsigned n) {
  // The other reader does not advance over the n bytes handed out.
  if (n > other.bytesLeft()) return false;
  view(other.m_buf + other.m_useLength, n, 0);
  return true;
}

bool COSStream::read(char* out, unsigned n) {
  if (n == 0 || n > bytesLeft()) return false;
  std::memcpy(out, m_buf + m_useLength, n);
  m_useLength += n;
  return true;
}

bool COSStream::read(bool& value) {
  char byte;
  if (!read(&byte, 1)) return false;
  value = byte != 0;
  return true;
}

bool COSStream::read(int& value) {
  unsigned bits;
  if (!read(bits)) return false;
  value = static_cast<int>(bits);
  return true;
}

bool COSStream::read(unsigned& value) {
  uint8_t bytes[4];
  if (!read(reinterpret_cast<char*>(bytes), 4)) return false;
  value = engine::loadLe32(bytes);
  return true;
}

bool COSStream::read(unsigned short& value) {
  uint8_t bytes[2];
  if (!read(reinterpret_cast<char*>(bytes), 2)) return false;
  value = engine::loadLe16(bytes);
  return true;
}

bool COSStream::read(std::string& value) {
  // Kept so that a bad length also gives back its 4 bytes: with length 10 and 6 bytes left, the
  // position returns to before the length.
  const unsigned start = m_useLength;
  unsigned length = 0;
  if (!read(length) || length == 0 || length > bytesLeft()) {
    m_useLength = start;
    return false;
  }
  value.assign(m_buf + m_useLength, length);
  m_useLength += length;
  return true;
}

bool COSStream::setReadPos(unsigned p) {
  if (p > m_maxLength) return false;
  m_useLength = p;
  return true;
}

bool COSStream::serialize(CISStream& writer) { return writer.write(m_buf, m_maxLength); }

bool COSStream::serialize(COSStream& other) {
  if (&other == this) return true;
  // An owned buffer moves over with its position and leaves the other reader empty; otherwise both
  // view the same bytes.
  if (other.m_owned) {
    m_owned = std::move(other.m_owned);
    m_buf = other.m_buf;
    m_maxLength = other.m_maxLength;
    m_useLength = other.m_useLength;
    other.view(nullptr, 0, 0);
  } else {
    view(other.m_buf, other.m_maxLength, other.m_useLength);
  }
  return true;
}
