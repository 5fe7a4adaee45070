#pragma once
// A texture atlas in the text format that the Spine editor exports beside a
// skeleton: pages (one picture each) and the named regions cut out of them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::spine {

struct AtlasPage {
  std::string name;  // picture file as written in the atlas
  std::string path;  // the same, resolved against the atlas's folder
  int width = 0;
  int height = 0;
  bool premultipliedAlpha = false;
};

struct AtlasRegion {
  std::string name;
  int page = 0;  // index into Atlas::pages()
  int x = 0, y = 0;            // top-left corner in the page, pixels, y down
  int width = 0, height = 0;   // packed size (before the 90 degree turn)
  int originalWidth = 0, originalHeight = 0;  // size before whitespace stripping
  float offsetX = 0.f, offsetY = 0.f;          // stripped margin at the left and bottom
  bool rotate = false;         // stored turned a quarter turn in the page
  // Texture coordinates of the packed rectangle, v growing downwards.
  float u = 0.f, v = 0.f, u2 = 0.f, v2 = 0.f;
};

class Atlas {
 public:
  // The pixel size of a page's picture (its resolved path); false when it cannot be read.
  using PictureSize = std::function<bool(const std::string& path, int* width, int* height)>;

  // Reads atlas text; page pictures are named relative to `folder` (empty or
  // ending in '/'). A page without a "size" line (older exports) takes the
  // size of its picture through `pictureSize`. Null, with one log line, when
  // the text is malformed or a page's size cannot be had.
  static std::unique_ptr<Atlas> parse(const std::string& text, const std::string& folder,
                                      const PictureSize& pictureSize = {});
  // Reads the file, and the headers of pictures whose size it does not give,
  // through FileUtils; null with a log line when it is missing or malformed.
  static std::unique_ptr<Atlas> load(const std::string& file);

  const std::vector<AtlasPage>& pages() const { return m_pages; }
  const std::vector<AtlasRegion>& regions() const { return m_regions; }
  const AtlasRegion* findRegion(const std::string& name) const;

 private:
  std::vector<AtlasPage> m_pages;
  std::vector<AtlasRegion> m_regions;
};

// Folder part of a file name, ending in '/', or empty.
std::string folderOf(const std::string& file);

}  // namespace engine::spine
