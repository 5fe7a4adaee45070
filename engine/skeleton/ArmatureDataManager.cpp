/*
 * Keeps parsed armature files in a map under the file name passed in, and finds armatures and
 * animations by searching them all. An asynchronous load parks its callback in m_waiting, reads
 * the file on a worker thread and returns through the task queue to finishAsync, which stores the
 * data and calls the waiters. No lock guards the members, so a worker reads and changes none of
 * them: it uses captured copies and posts its result.
 */
#include "engine/skeleton/ArmatureDataManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/ArmatureJson.h"
#include "engine/skeleton/SpineAtlas.h"

namespace engine {

ArmatureDataManager* ArmatureDataManager::instance() {
  static ArmatureDataManager manager;
  return &manager;
}

ArmatureDataManager::~ArmatureDataManager() { joinWorkers(); }

std::unique_ptr<armature::ArmatureFile> ArmatureDataManager::readFile(const std::string& file) {
  auto text = FileUtils::instance().getStringFromFile(file);
  if (!text) {
    engine::log("ENGINE", "armature file \"%s\" cannot be read", file.c_str());
    return nullptr;
  }
  auto data = armature::readArmatureJson(*text, spine::folderOf(file));
  if (!data) engine::log("ENGINE", "armature file \"%s\" not loaded", file.c_str());
  return data;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
  if (isFileLoaded(file)) return true;
  auto data = readFile(file);
  if (!data) return false;
  m_files[file] = std::move(data);
  return true;
}

TaskQueue& ArmatureDataManager::queue() { return m_queue ? *m_queue : Director::instance()->getTaskQueue(); }

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& file, Ref* target, LoadedCallback done) {
  Waiter waiter{target, std::move(done)};
  if (isFileLoaded(file)) {
    // One shared Waiter keeps a single reference to the target however often the task is copied.
    // Copies of the Waiter itself would add references, and deliver would take them for other
    // holders.
    auto shared = std::make_shared<Waiter>(std::move(waiter));
    queue().post([this, shared] { deliver(*shared); });
    return;
  }
  auto inFlight = m_waiting.find(file);
  if (inFlight != m_waiting.end()) {
    inFlight->second.push_back(std::move(waiter));
    return;
  }
  m_waiting[file].push_back(std::move(waiter));
  // Queue and generation are read here, on the calling thread, so the worker needs no member for
  // them.
  TaskQueue* tasks = &queue();
  unsigned generation = m_generation;
  m_workers.emplace_back([this, file, tasks, generation] {
    std::shared_ptr<armature::ArmatureFile> data = readFile(file);
    tasks->post([this, file, data, generation] { finishAsync(file, data, generation); });
  });
}

void ArmatureDataManager::finishAsync(const std::string& file, std::shared_ptr<armature::ArmatureFile> data,
                                      unsigned generation) {
  if (generation != m_generation) return;
  joinWorkers();
  // A synchronous load may have stored the file meanwhile; that data stays, since pointers into it
  // may already be in use.
  if (data && !isFileLoaded(file)) m_files[file] = std::move(data);
  auto it = m_waiting.find(file);
  if (it == m_waiting.end()) return;
  // The list leaves the map before the callbacks run. A callback may request the same file again
  // after a failed load, and that has to start a new load with its own list.
  std::vector<Waiter> waiters = std::move(it->second);
  m_waiting.erase(it);
  for (Waiter& w : waiters) deliver(w);
}

void ArmatureDataManager::deliver(Waiter& waiter) {
  // A target that only this load still holds has been let go by its owner.
  bool wanted = !waiter.target || waiter.target->getReferenceCount() > 1;
  if (wanted && waiter.done) waiter.done(1.f);
  waiter.target.reset();
}

void ArmatureDataManager::joinWorkers() {
  for (std::thread& t : m_workers)
    if (t.joinable()) t.join();
  m_workers.clear();
}

bool ArmatureDataManager::isFileLoaded(const std::string& file) const { return m_files.count(file) > 0; }

void ArmatureDataManager::removeArmatureFileInfo(const std::string& file) { m_files.erase(file); }

const armature::ArmatureFile* ArmatureDataManager::getFileOfArmature(const std::string& name) const {
  // Files are visited in the order of their names, so of two armatures with the same name the one
  // in the file that sorts first is found.
  for (const auto& [path, f] : m_files)
    for (const armature::ArmatureData& a : f->armatures)
      if (a.name == name) return f.get();
  return nullptr;
}

const armature::ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
  for (const auto& [path, f] : m_files)
    for (const armature::ArmatureData& a : f->armatures)
      if (a.name == name) return &a;
  return nullptr;
}

const armature::AnimationData* ArmatureDataManager::getAnimationData(const std::string& name) const {
  for (const auto& [path, f] : m_files)
    for (const armature::AnimationData& a : f->animations)
      if (a.name == name) return &a;
  return nullptr;
}

void ArmatureDataManager::clear() {
  joinWorkers();
  // After the join every worker has posted its completion with the old number, so the increase
  // makes each of them return early in finishAsync.
  ++m_generation;
  m_files.clear();
  for (auto& [file, waiters] : m_waiting)
    for (Waiter& w : waiters) w.target.reset();
  m_waiting.clear();
}

}  // namespace engine
