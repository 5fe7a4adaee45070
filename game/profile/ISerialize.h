#pragma once
// An object that writes itself into a profile byte stream and reads itself back.

class CISStream;
class COSStream;

class ISerialize {
 public:
  virtual ~ISerialize() = default;
  virtual bool serialize(CISStream& out) = 0;
  virtual bool serialize(COSStream& in) = 0;
};
