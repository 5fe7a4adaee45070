/*
 * Builds a byte stream by appending. Each typed write turns its value into fixed bytes and ends in
 * the raw write, the one place that grows the buffer and moves the used length. Objects append
 * themselves through serialize, so nested data lands in call order.
 */
#include "game/profile/ISStream.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/platform/LittleEndian.h"
#include "game/profile/OSStream.h"

namespace {
constexpr unsigned kInitialCapacity = 128;
}

CISStream::CISStream() { allocation(kInitialCapacity); }

CISStream::CISStream(unsigned size) { allocation(std::max(size, kInitialCapacity)); }

CISStream::CISStream(const CISStream& other) : CStream(), ISerialize(other) { copyFrom(&other); }

CISStream::CISStream(const CISStream* other) { copyFrom(other); }

CISStream::CISStream(const COSStream* other) { copyFrom(other); }

void CISStream::copyFrom(const CStream* other) {
  allocation(std::max(other ? other->getUseLength() : 0u, kInitialCapacity));
  if (other) write(other->getBuf(), other->getUseLength());
}

bool CISStream::write(const char* bytes, unsigned n) {
  // Compared by subtraction, since m_useLength + n could wrap past UINT_MAX and pass as a small
  // size.
  if (n > UINT_MAX - m_useLength) return false;
  const unsigned needed = m_useLength + n;
  // Grows even on an exact fit: with 120 of 128 bytes used, 8 more make needed 128 and the new
  // capacity 256.
  if (needed >= m_maxLength) {
    const unsigned doubled = m_maxLength > UINT_MAX / 2 ? UINT_MAX : 2 * m_maxLength;
    allocation(std::max(doubled, needed));
  }
  if (n) std::memcpy(m_owned.get() + m_useLength, bytes, n);
  m_useLength = needed;
  return true;
}

bool CISStream::write(const bool& value) {
  const char byte = value ? 1 : 0;
  return write(&byte, 1);
}

bool CISStream::write(const int& value) {
  const unsigned bits = static_cast<unsigned>(value);
  return write(bits);
}

bool CISStream::write(const unsigned& value) {
  uint8_t bytes[4];
  engine::storeLe32(bytes, value);
  return write(reinterpret_cast<const char*>(bytes), 4);
}

bool CISStream::write(const unsigned short& value) {
  uint8_t bytes[2];
  engine::storeLe16(bytes, value);
  return write(reinterpret_cast<const char*>(bytes), 2);
}

bool CISStream::write(ISerialize* object) { return object && object->serialize(*this); }

bool CISStream::serialize(CISStream& other) { return other.write(getBuf(), getUseLength()); }

// The whole buffer is taken, whatever the reader's position, which is what its used length holds.
bool CISStream::serialize(COSStream& reader) { return write(reader.getBuf(), reader.getMaxLength()); }
