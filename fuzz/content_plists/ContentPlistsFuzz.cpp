// Property lists as the content ships them: the bytes are read as a sprite
// sheet (through the file utilities) and as a particle definition that is then
// run and drawn for a few frames. Nothing may crash or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Plist.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {
std::string g_root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/dragon-fuzz-plist-XXXXXX";
  g_root = std::string(mkdtemp(pattern)) + "/";
  std::atexit([] { std::filesystem::remove_all(g_root); });
  engine::setLogToStderr(false);
  engine::FileUtils::instance().setContentRoot(g_root);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(g_root + "sheet.plist", std::ios::binary | std::ios::trunc);
    out << text;
  }
  engine::SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
  engine::SpriteFrameCache::instance().removeSpriteFrames();

  if (auto dict = engine::parsePlistDictionary(text)) {
    engine::RefPtr<engine::ParticleSystem> particles = engine::ParticleSystem::createWithDictionary(*dict, "");
    if (particles) {
      engine::HeadlessRenderer renderer;
      renderer.setRecording(false);
      for (int frame = 0; frame < 5; ++frame) {
        particles->update(0.025f);
        renderer.beginFrame();
        particles->visit(&renderer, engine::Mat4::identity(), engine::FLAGS_TRANSFORM_DIRTY);
        renderer.endFrame();
      }
    }
  }
  engine::AutoreleasePool::instance().clear();
  return 0;
}
