#pragma once
// Frames of sprite sheets by frame name. A sheet is a property list (the
// "frames" dictionary in format 2 or 3, "metadata" naming the texture) with
// its picture; a sheet whose picture is missing keeps its frames on the
// placeholder texture so they still draw.

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/RefPtr.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  // The texture is the metadata's "textureFileName" beside the sheet, else the
  // sheet's name with ".png". False (logged) when the sheet is missing or malformed.
  bool addSpriteFramesWithFile(const std::string& plist);
  bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  bool isSheetLoaded(const std::string& plist) const { return m_sheets.count(plist) > 0; }
  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Null (logged once per name) when no sheet holds the name.
  SpriteFrame* getSpriteFrameByName(const std::string& name);
  void removeSpriteFrames();

 private:
  bool addFrames(const std::string& plist, const std::string& textureFile, bool textureNamed);

  std::unordered_map<std::string, RefPtr<SpriteFrame>> m_frames;
  std::unordered_set<std::string> m_sheets;
  std::unordered_set<std::string> m_reported;
};

}  // namespace engine
