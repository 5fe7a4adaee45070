/*
 * Turns a manifest entry into pixels in one pass: the source text is fetched, its template
 * expanded with the entry's parameters, the result parsed by librsvg, drawn on a cairo surface and
 * copied into the canvas. Sources are cached by name before expansion, so entries with different
 * parameters share one file read. The constructor sets the font configuration, which has to be in
 * place before text is drawn.
 */
#include "content/generator/SvgRenderer.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "content/generator/SvgTemplate.h"

namespace generator {

namespace {

// A font configuration holding only the given font: text looks the same on every machine.
void useOnlyFont(const std::string& fontPath) {
  // The current configuration belongs to the whole process, so constructing another SvgRenderer
  // changes the font for the earlier ones too.
  FcConfig* config = FcConfigCreate();
  FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(fontPath.c_str()));
  FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // the current configuration keeps its own reference
}

// cairo's premultiplied native-endian ARGB into the canvas's straight RGBA.
void copyFromCairo(cairo_surface_t* surface, Canvas* out) {
  // Pending drawing must reach the image memory before the bytes are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  std::vector<uint8_t>& px = out->pixels();
  for (int y = 0; y < out->height(); ++y) {
    // Stride is in bytes and may exceed width * 4, so rows are found through it while the canvas
    // is indexed as tightly packed.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < out->width(); ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      uint8_t* d = &px[(static_cast<size_t>(y) * out->width() + x) * 4];
      for (int k = 0; k < 3; ++k) {
        uint32_t c = (p >> (16 - 8 * k)) & 0xFF;
        // Undoes the premultiplication with rounding: alpha 128 and stored red 64 give (64 * 255 +
        // 64) / 128 = 128. Zero alpha is handled apart to avoid dividing by zero.
        d[k] = a == 0 ? 0 : static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
      }
      d[3] = static_cast<uint8_t>(a);
    }
  }
}

}  // namespace

SvgRenderer::SvgRenderer(std::string sourceDir, const std::string& fontPath) : m_sourceDir(std::move(sourceDir)) {
  useOnlyFont(fontPath);
}

bool SvgRenderer::source(const std::string& name, const std::string** text, std::string* why) {
  auto it = m_sources.find(name);
  if (it == m_sources.end()) {
    std::ifstream in(m_sourceDir + "/" + name, std::ios::binary);
    if (!in) {
      *why = name + ": cannot read it";
      return false;
    }
    // Map nodes do not move on insertion, so the pointer handed out stays valid while other
    // sources are added.
    it = m_sources.emplace(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()))
             .first;
  }
  *text = &it->second;
  return true;
}

bool SvgRenderer::render(const PictureEntry& e, Canvas* out, std::string* why) {
  const std::string* text = nullptr;
  if (!source(e.source, &text, why)) return false;
  std::string svg;
  if (!expandTemplate(*text, e.params, &svg, why)) {
    *why = e.source + ": " + *why;
    return false;
  }
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  // Reads the message before freeing the error, so it has to be the last use of error on its path.
  auto failed = [&](const char* what) {
    *why = e.source + ": " + what + (error ? std::string(": ") + error->message : std::string());
    if (error) g_error_free(error);
    return false;
  };
  if (!handle) return failed("does not parse");
  rsvg_handle_set_dpi(handle.get(), 96.0);
  *out = Canvas(e.width, e.height);
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height), cairo_surface_destroy);
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
  RsvgRectangle viewport{0, 0, static_cast<double>(e.width), static_cast<double>(e.height)};
  bool ok = true;
  if (e.part.empty()) {
    ok = rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error);
  } else {
    // The part's box (its geometry without strokes) is stretched onto the whole picture.
    std::string id = "#" + e.part;
    if (!rsvg_handle_has_sub(handle.get(), id.c_str())) {
      *why = e.source + ": has no element with id '" + e.part + "'";
      return false;
    }
    double docW = 0, docH = 0;
    // Without an intrinsic pixel size a 1000 by 1000 document is assumed. The same rectangle must
    // serve the geometry query and the drawing, or the box would not match what is drawn.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &docW, &docH)) docW = docH = 1000;
    RsvgRectangle document{0, 0, docW, docH}, ink, box;
    ok = rsvg_handle_get_geometry_for_layer(handle.get(), id.c_str(), &document, &ink, &box, &error);
    if (ok && (box.width <= 0 || box.height <= 0)) {
      *why = e.source + ": element '" + e.part + "' is empty";
      return false;
    }
    if (ok) {
      // Cairo applies the later call to coordinates first, so points are moved, then scaled. A box
      // at x 20 of width 50 on a 100 pixel picture maps 20 to 0 and 70 to 100.
      cairo_scale(cr.get(), e.width / box.width, e.height / box.height);
      cairo_translate(cr.get(), -box.x, -box.y);
      ok = rsvg_handle_render_layer(handle.get(), cr.get(), id.c_str(), &document, &error);
    }
  }
  if (!ok) return failed("does not render");
  copyFromCairo(surface.get(), out);
  return true;
}

}  // namespace generator
