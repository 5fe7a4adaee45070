/*
 * Turns atlas text into an Atlas of pages and regions with texture coordinates ready for drawing.
 * Atlas::load reads the file and hands its text to Atlas::parse, which runs a Reader over it line
 * by line. The Reader fills the atlas's two vectors directly and finishes a page when a blank line
 * or the end of the text closes it, because texture coordinates need the page size, which may have
 * to come from the picture. The first failure stops the reading, and parse then drops the
 * half-filled atlas and returns null.
 */
#include "engine/skeleton/SpineAtlas.h"

#include <cerrno>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"

namespace engine::spine {
namespace {

// The '\r' in the set lets files with Windows line ends parse like others; text of blanks alone
// gives an empty string.
std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// "12, 34" -> {12, 34}; false unless every piece is a whole number.
bool readInts(const std::string& value, std::vector<int>* out) {
  out->clear();
  size_t start = 0;
  // The test is <= so that a trailing comma is caught: for "12," start becomes 3, the size of the
  // text, and the empty piece there returns false. An empty value fails the same way.
  while (start <= value.size()) {
    size_t comma = value.find(',', start);
    std::string piece = trim(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (piece.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old value would reject
    // a good number.
    errno = 0;
    long n = std::strtol(piece.c_str(), &end, 10);
    // The limit of a million either way keeps the cast exact and sums such as r.x + w in
    // finishPage within int.
    if (*end != '\0' || errno != 0 || n < -1000000 || n > 1000000) return false;
    out->push_back(static_cast<int>(n));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return true;
}

class Reader {
 public:
  Reader(const std::string& text, const std::string& folder, const Atlas::PictureSize& pictureSize)
      : m_text(text), m_folder(folder), m_pictureSize(pictureSize) {}

  bool read(std::vector<AtlasPage>* pages, std::vector<AtlasRegion>* regions) {
    bool inPage = false;
    AtlasRegion* region = nullptr;
    std::string raw;
    while (nextLine(&raw)) {
      std::string line = trim(raw);
      if (line.empty()) {
        if (inPage && !finishPage(pages, regions)) return false;
        inPage = false;
        region = nullptr;
        continue;
      }
      size_t colon = line.find(':');
      if (!inPage) {
        // Outside a page the only line accepted is a name, so a field there means the text is
        // malformed.
        if (colon != std::string::npos) return fail("a page must start with its picture name");
        pages->push_back({line, m_folder + line, 0, 0, false});
        // Marks where this page's regions begin, so that finishPage divides only these by the page
        // size. If the first page held three regions, the second starts at index 3.
        m_firstRegion = regions->size();
        inPage = true;
        continue;
      }
      if (colon == std::string::npos) {
        regions->push_back({});
        // The pointer is taken anew after each push_back, which may move the vector's elements and
        // leave an older pointer dangling.
        region = &regions->back();
        region->name = line;
        region->page = static_cast<int>(pages->size() - 1);
        continue;
      }
      std::string key = trim(line.substr(0, colon));
      std::string value = trim(line.substr(colon + 1));
      // Fields before the first region belong to the page.
      bool ok = region ? regionField(region, key, value) : pageField(&pages->back(), key, value);
      if (!ok) return fail("bad field \"" + key + "\"");
    }
    // The last page needs no blank line after it; it is finished here.
    return !inPage || finishPage(pages, regions);
  }

  const std::string& error() const { return m_error; }
  int lineNumber() const { return m_line; }

 private:
  bool nextLine(std::string* out) {
    // A final newline does not produce an extra empty line. m_line counts the lines handed out, so
    // after a failure it is the 1-based number of the last line read.
    if (m_pos >= m_text.size()) return false;
    size_t nl = m_text.find('\n', m_pos);
    *out = m_text.substr(m_pos, nl == std::string::npos ? std::string::npos : nl - m_pos);
    m_pos = nl == std::string::npos ? m_text.size() : nl + 1;
    ++m_line;
    return true;
  }

  bool fail(const std::string& why) {
    m_error = why;
    return false;
  }

  bool pageField(AtlasPage* page, const std::string& key, const std::string& value) {
    std::vector<int> n;
    if (key == "size") {
      if (!readInts(value, &n) || n.size() != 2 || n[0] <= 0 || n[1] <= 0) return false;
      page->width = n[0];
      page->height = n[1];
    } else if (key == "pma") {
      page->premultipliedAlpha = value == "true";
    }
    return true;  // format, filter, repeat and scale do not change how we draw
  }

  bool regionField(AtlasRegion* r, const std::string& key, const std::string& value) {
    std::vector<int> n;
    // Needs exactly two whole numbers and leaves both targets untouched when it fails.
    auto pair = [&](int* a, int* b) {
      if (!readInts(value, &n) || n.size() != 2) return false;
      *a = n[0];
      *b = n[1];
      return true;
    };
    if (key == "rotate") {
      // Only a quarter turn can be stored in the bool, so another angle such as "180" refuses the
      // atlas.
      if (value == "true" || value == "90") r->rotate = true;
      else if (value == "false" || value == "0") r->rotate = false;
      else return false;
    } else if (key == "xy") {
      return pair(&r->x, &r->y);
    } else if (key == "size") {
      return pair(&r->width, &r->height);
    } else if (key == "orig") {
      return pair(&r->originalWidth, &r->originalHeight);
    } else if (key == "offset") {
      int ox = 0, oy = 0;
      if (!pair(&ox, &oy)) return false;
      r->offsetX = static_cast<float>(ox);
      r->offsetY = static_cast<float>(oy);
    } else if (key == "bounds") {
      // One line standing for "xy" and "size" together: "2, 4, 30, 50" is a 30 by 50 region at (2,
      // 4).
      if (!readInts(value, &n) || n.size() != 4) return false;
      r->x = n[0]; r->y = n[1]; r->width = n[2]; r->height = n[3];
    } else if (key == "offsets") {
      if (!readInts(value, &n) || n.size() != 4) return false;
      r->offsetX = static_cast<float>(n[0]);
      r->offsetY = static_cast<float>(n[1]);
      r->originalWidth = n[2];
      r->originalHeight = n[3];
    }
    return true;  // index, split, pad and others are not used
  }

  bool finishPage(std::vector<AtlasPage>* pages, std::vector<AtlasRegion>* regions) {
    AtlasPage& page = pages->back();
    // pageField sets both sizes or neither, so this holds just for a page without a "size" line.
    // An empty callback is skipped, and the check below then refuses the page.
    if (page.width <= 0 && page.height <= 0 && m_pictureSize) {
      int w = 0, h = 0;
      if (m_pictureSize(page.path, &w, &h) && w > 0 && h > 0) {
        page.width = w;
        page.height = h;
      }
    }
    if (page.width <= 0 || page.height <= 0) return fail("page \"" + page.name + "\" has no size");
    for (size_t i = m_firstRegion; i < regions->size(); ++i) {
      AtlasRegion& r = (*regions)[i];
      if (r.width < 0 || r.height < 0 || r.x < 0 || r.y < 0) return fail("region \"" + r.name + "\" has a negative size");
      // Without original sizes the region counts as unstripped, so its packed size is the full
      // size.
      if (r.originalWidth == 0 && r.originalHeight == 0) {
        r.originalWidth = r.width;
        r.originalHeight = r.height;
      }
      // A turned region covers swapped sides in the page. A 30 by 50 region at (2, 4), turned, in
      // a 100 by 200 page covers 50 by 30: u 0.02, v 0.02, u2 0.52, v2 0.17.
      int w = r.rotate ? r.height : r.width;
      int h = r.rotate ? r.width : r.height;
      r.u = static_cast<float>(r.x) / page.width;
      r.v = static_cast<float>(r.y) / page.height;
      r.u2 = static_cast<float>(r.x + w) / page.width;
      r.v2 = static_cast<float>(r.y + h) / page.height;
    }
    return true;
  }

  // The text and the callback are held by reference and must outlive the Reader, as they do inside
  // Atlas::parse.
  const std::string& m_text;
  std::string m_folder;
  const Atlas::PictureSize& m_pictureSize;
  size_t m_pos = 0;
  int m_line = 0;
  size_t m_firstRegion = 0;
  std::string m_error;
};

}  // namespace

std::unique_ptr<Atlas> Atlas::parse(const std::string& text, const std::string& folder,
                                    const PictureSize& pictureSize) {
  auto atlas = std::unique_ptr<Atlas>(new Atlas());
  Reader reader(text, folder, pictureSize);
  if (!reader.read(&atlas->m_pages, &atlas->m_regions)) {
    engine::log("ENGINE", "atlas refused at line %d: %s", reader.lineNumber(), reader.error().c_str());
    return nullptr;
  }
  // Empty or blank text reads without an error, so it has to be refused here.
  if (atlas->m_pages.empty()) {
    engine::log("ENGINE", "atlas refused: no pages");
    return nullptr;
  }
  return atlas;
}

std::unique_ptr<Atlas> Atlas::load(const std::string& file) {
  auto text = FileUtils::instance().getStringFromFile(file);
  if (!text) {
    engine::log("ENGINE", "atlas \"%s\" cannot be read", file.c_str());
    return nullptr;
  }
  auto atlas = parse(*text, folderOf(file), [](const std::string& path, int* width, int* height) {
    auto bytes = FileUtils::instance().getDataFromFile(path);
    return bytes && Image::readSize(bytes->data(), bytes->size(), width, height);
  });
  if (!atlas) engine::log("ENGINE", "atlas \"%s\" not loaded", file.c_str());
  return atlas;
}

// With duplicate names the first region wins. The pointer leads into m_regions and is valid only
// while this atlas lives.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
  for (const AtlasRegion& r : m_regions)
    if (r.name == name) return &r;
  return nullptr;
}

std::string folderOf(const std::string& file) {
  size_t slash = file.rfind('/');
  // The slash is kept so that folder and picture name can simply be joined: "ui/hero.atlas" gives
  // "ui/", and "hero.atlas" gives an empty string.
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace engine::spine
