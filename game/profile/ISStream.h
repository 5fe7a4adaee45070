#pragma once
// The writer of the profile's byte streams. It owns its buffer, which starts at
// 128 bytes and grows to max(twice its capacity, what is needed). Integers are
// written little-endian in 4 bytes, the 16-bit count in 2, bools as one byte 0 or 1.

#include "game/profile/ISerialize.h"
#include "game/profile/Stream.h"

class COSStream;

class CISStream : public CStream, public ISerialize {
 public:
  CISStream();
  explicit CISStream(unsigned size);
  CISStream(const CISStream& other);
  // Copies the used bytes of the stream; a null stream gives an empty writer.
  explicit CISStream(const CISStream* other);
  explicit CISStream(const COSStream* other);

  void unAllocation() override { allocation(0); }

  void beginWrite() { reset(); }
  // False only when the stream cannot grow that far.
  bool write(const char* bytes, unsigned n);
  bool write(const bool& value);
  bool write(const int& value);
  bool write(const unsigned& value);
  bool write(const unsigned short& value);
  // The object writes itself; a null object writes nothing and gives false.
  bool write(ISerialize* object);

  // Appends this stream's written bytes to `other`.
  bool serialize(CISStream& other) override;
  // Appends the reader's whole buffer to this stream.
  bool serialize(COSStream& reader) override;

 private:
  void copyFrom(const CStream* other);
};
