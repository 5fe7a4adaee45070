#pragma once
// Armature files loaded once and kept by file name. Loading is synchronous or
// asynchronous: an asynchronous load reads and parses the file on a worker
// thread and delivers the completion on the main thread through the
// director's task queue. The target of a completion is retained until then,
// and the callback is skipped when nothing but the load holds the target any
// more (it was released meanwhile), so it never reaches a freed object.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/skeleton/ArmatureData.h"

namespace engine {

class Ref;
class TaskQueue;

class ArmatureDataManager {
 public:
  using LoadedCallback = std::function<void(float progress)>;

  static ArmatureDataManager* instance();
  ~ArmatureDataManager();

  // True when the file is (or already was) loaded; false with a log line otherwise.
  bool addArmatureFileInfo(const std::string& file);
  // The callback runs on the main thread in a later frame with progress 1,
  // also when the file was already loaded or fails to load (then nothing is added).
  void addArmatureFileInfoAsync(const std::string& file, Ref* target, LoadedCallback done);
  bool isFileLoaded(const std::string& file) const;
  // Only while no armature made from the file is alive (they point into its data).
  void removeArmatureFileInfo(const std::string& file);

  const armature::ArmatureData* getArmatureData(const std::string& name) const;
  const armature::AnimationData* getAnimationData(const std::string& name) const;
  // The file that holds the armature, for the folder of its pictures.
  const armature::ArmatureFile* getFileOfArmature(const std::string& name) const;

  // Forgets every file; loads still running deliver nothing (tests, shutdown).
  void clear();
  // Where completions are posted; the director's queue unless set (tests).
  void setTaskQueue(TaskQueue* queue) { m_queue = queue; }

 private:
  struct Waiter {
    RefPtr<Ref> target;
    LoadedCallback done;
  };
  ArmatureDataManager() = default;
  static std::unique_ptr<armature::ArmatureFile> readFile(const std::string& file);
  TaskQueue& queue();
  void finishAsync(const std::string& file, std::shared_ptr<armature::ArmatureFile> data, unsigned generation);
  void deliver(Waiter& waiter);
  void joinWorkers();

  std::map<std::string, std::shared_ptr<armature::ArmatureFile>> m_files;
  std::map<std::string, std::vector<Waiter>> m_waiting;  // loads in flight
  std::vector<std::thread> m_workers;
  TaskQueue* m_queue = nullptr;
  unsigned m_generation = 0;
};

}  // namespace engine
