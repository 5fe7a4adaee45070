/*
 * Reads sprite sheets into one name-to-frame map shared through a single instance. Both public
 * loaders go through addFrames, which parses the property list, resolves the picture, then turns
 * each entry into a SpriteFrame. Lookups see only what was added before them, so a sheet has to be
 * loaded before its names are asked for.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Plist.h"

namespace engine {

namespace {

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

Rect rectOf(const Value& v) {
  float n[4];
  // Text that doesn't parse gives an empty rectangle, which addFrames then leaves out.
  return parsePlistNumbers(v.asString(), n, 4) ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

Vec2 pointOf(const Value& v) {
  float n[2];
  return parsePlistNumbers(v.asString(), n, 2) ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeOf(const Value& v) {
  Vec2 p = pointOf(v);
  return Size(p.x, p.y);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return addFrames(plist, "", false); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  return addFrames(plist, textureFile, true);
}

bool SpriteFrameCache::addFrames(const std::string& plist, const std::string& textureFile, bool textureNamed) {
  // Sheets are keyed by the property list path alone, so adding one again with another texture
  // file changes nothing until removeSpriteFrames.
  if (m_sheets.count(plist)) return true;
  auto dict = readPlistDictionary(plist);
  if (!dict) {
    log("RENDER", "sprite sheet %s is missing or malformed", plist.c_str());
    return false;
  }
  const ValueMap& frames = valueFor(*dict, "frames").asValueMap();
  const ValueMap& meta = valueFor(*dict, "metadata").asValueMap();
  int format = valueFor(meta, "format").asInt();
  // Checked before any picture is loaded. A missing format is a null value, reads as 0 and is
  // refused here.
  if (frames.empty() || (format != 2 && format != 3)) {
    log("RENDER", "sprite sheet %s has no frames of a known format (format %d)", plist.c_str(), format);
    return false;
  }
  std::string texFile = textureFile;
  if (!textureNamed) {
    std::string named = valueFor(meta, "textureFileName").asString();
    if (named.empty()) named = valueFor(meta, "realTextureFileName").asString();
    // For "ui/hero.plist", a metadata name "a.png" gives "ui/a.png"; with no name in the metadata
    // the path becomes "ui/hero.png".
    texFile = named.empty() ? plist.substr(0, plist.rfind('.')) + ".png" : folderOf(plist) + named;
  }
  Texture2D* texture = TextureCache::instance().addImage(texFile);
  if (!texture) {
    log("RENDER", "sprite sheet %s draws its frames on the placeholder: picture %s is missing", plist.c_str(),
        texFile.c_str());
    texture = TextureCache::instance().getPlaceholder();
  }
  for (const auto& [name, v] : frames) {
    const ValueMap& f = v.asValueMap();
    Rect rect;
    Vec2 offset;
    Size original;
    bool rotated = false;
    // The two formats hold the same four facts under different keys; everything after this branch
    // is common to both.
    if (format == 2) {
      rect = rectOf(valueFor(f, "frame"));
      offset = pointOf(valueFor(f, "offset"));
      original = sizeOf(valueFor(f, "sourceSize"));
      rotated = valueFor(f, "rotated").asBool();
    } else {
      rect = rectOf(valueFor(f, "textureRect"));
      offset = pointOf(valueFor(f, "spriteOffset"));
      original = sizeOf(valueFor(f, "spriteSourceSize"));
      rotated = valueFor(f, "textureRotated").asBool();
    }
    if (rect.size.width <= 0 || rect.size.height <= 0) {
      log("RENDER", "frame %s of %s has no rectangle; left out", name.c_str(), plist.c_str());
      continue;
    }
    // Without a usable original size the frame counts as untrimmed.
    if (original.width <= 0 || original.height <= 0) original = rect.size;
    // The map's reference keeps the autoreleased frame alive. A name already present, even from
    // another sheet, is replaced.
    m_frames[name] = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
  }
  // Recorded only at the end, so a sheet that failed above is read again at the next call.
  m_sheets.insert(plist);
  return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (frame) m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
  auto it = m_frames.find(name);
  if (it != m_frames.end()) return it->second.get();
  // insert reports true only for a name not yet in the set, which limits the log to one line per
  // name until removeSpriteFrames clears it.
  if (m_reported.insert(name).second) log("RENDER", "no sprite frame is named %s", name.c_str());
  return nullptr;
}

void SpriteFrameCache::removeSpriteFrames() {
  m_frames.clear();
  m_sheets.clear();
  m_reported.clear();
}

}  // namespace engine
