/*
 * Keeps sound work off the calling thread: the static calls push names and switch values into
 * locked queues, and one worker thread drains them in a loop and drives the audio engine. The
 * worker sets two atomic switches, which callers read to drop effects or hold music back. The
 * music name travels outside the queues under its own mutex, so the worker plays whichever name
 * was stored last. After init(), end() posts a stop flag and watches for the worker to take it.
 */
#include "game/services/CThreadAudio.h"

#include <chrono>
#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/HostVm.h"

namespace {

// Fifty checks with 49 sleeps of 20 ms between them: about 980 ms before end() gives up on the
// flag.
constexpr int kEndChecks = 50;
constexpr auto kEndCheckInterval = std::chrono::milliseconds(20);
constexpr auto kIdleSleep = std::chrono::milliseconds(50);

}  // namespace

bool CThreadAudio::m_init = false;
CCyncQueue<std::string> CThreadAudio::m_effectqueue;
CCyncQueue<std::string> CThreadAudio::m_preloadeffectqueue;
CCyncQueue<std::string> CThreadAudio::m_preloadBackgroundMusicqueue;
CCyncQueue<int> CThreadAudio::m_stopalleffectqueue;
CCyncQueue<int> CThreadAudio::m_stopBackgroundMusicqueue;
CCyncQueue<bool> CThreadAudio::m_endnotifty;
std::atomic<bool> CThreadAudio::stopAllEffects{false};
std::atomic<bool> CThreadAudio::stopBackgroundMusic{false};
std::mutex CThreadAudio::m_musicNameMutex;
std::string CThreadAudio::m_lastplayBackgroundMusicName;
std::thread CThreadAudio::m_worker;

// m_init stays true after end(), so a later init() starts nothing until resetForTests() clears it.
void CThreadAudio::init() {
  if (m_init) return;
  m_init = true;
  // Logging first makes the log outlive the exit hook registered below, which
  // stops a worker that nobody stopped before the process tears down.
  engine::log("ENGINE", "audio worker starting");
  // The static initialiser runs once, so a worker started again after resetForTests() does not
  // register the hook twice.
  static const bool registered = std::atexit(&CThreadAudio::_stopAtExit) == 0;
  (void)registered;
  m_worker = std::thread(&CThreadAudio::_threadTask);
}

// Destroying a std::thread that is still joinable calls std::terminate; end() joins or detaches it
// first.
void CThreadAudio::_stopAtExit() {
  if (m_worker.joinable()) end();
}

void CThreadAudio::end() {
  if (!m_init) return;
  m_endnotifty.push(true);
  for (int check = 1; check <= kEndChecks && m_endnotifty.size() > 0; ++check)
    if (check < kEndChecks) std::this_thread::sleep_for(kEndCheckInterval);
  if (!m_worker.joinable()) return;
  if (m_endnotifty.size() == 0) {
    m_worker.join();  // it has left its loop and only stops the sound on its way out
  } else {
    engine::log("ENGINE", "the audio worker did not stop in time");
    m_worker.detach();
  }
}

void CThreadAudio::playEffect(const char* name) {
  if (!name || stopAllEffects) return;
  m_effectqueue.push(name);
}

void CThreadAudio::preloadEffect(const char* name) {
  if (name) m_preloadeffectqueue.push(name);
}

void CThreadAudio::preloadBackgroundMusic(const char* name) {
  if (name) m_preloadBackgroundMusicqueue.push(name);
}

void CThreadAudio::stopAllEffect(int on) { m_stopalleffectqueue.push(on); }

void CThreadAudio::stoppBackgroundMusic(int on) { m_stopBackgroundMusicqueue.push(on); }

void CThreadAudio::playBackgroundMusic(const char* name) {
  if (!name) return;
  std::string music = name;
  {
    std::lock_guard<std::mutex> lock(m_musicNameMutex);
    if (music == m_lastplayBackgroundMusicName) return;
    m_lastplayBackgroundMusicName = music;
  }
  // The value 1 takes the same path as switching music on: the worker reads the stored name and
  // plays it. While music is off, the name just waits for that switch.
  if (!stopBackgroundMusic) m_stopBackgroundMusicqueue.push(1);
}

// Returns a copy made under the lock; a reference would be read after the lock is released.
std::string CThreadAudio::_lastMusicName() {
  std::lock_guard<std::mutex> lock(m_musicNameMutex);
  return m_lastplayBackgroundMusicName;
}

void CThreadAudio::_threadTask() {
  engine::log("ENGINE", "thread_task  begin");
  engine::log("APP", "thread_task  begin!");
  engine::HostVm::attachCurrentThread("Resource Load");
  std::shared_ptr<engine::AudioEngine> audio = engine::AudioEngine::instance();
  audio->setEffectsVolume(1.0f);
  audio->setMusicVolume(0.5f);

  for (;;) {
    if (m_stopalleffectqueue.size() > 0) {
      if (m_stopalleffectqueue.front() != 0) {
        stopAllEffects = false;
      } else {
        stopAllEffects = true;
        audio->stopAllEffects();
      }
    }
    if (m_stopBackgroundMusicqueue.size() > 0) {
      if (m_stopBackgroundMusicqueue.front() != 0) {
        stopBackgroundMusic = false;
        std::string music = _lastMusicName();
        engine::log("APP", "m_stopBackgroundMusicqueue CThreadAudio play music!  MusicName:%s", music.c_str());
        audio->stopMusic(true);
        if (!music.empty()) audio->playMusic(music, true);
      } else {
        engine::log("APP", "m_stopBackgroundMusicqueue CThreadAudio stop music!");
        stopBackgroundMusic = true;
        audio->stopMusic(true);
      }
    }
    // Tested after the switches but before the sound requests, so effects and preloads still
    // queued when the flag is seen are not played.
    if (m_endnotifty.size() > 0) break;

    if (m_effectqueue.size() > 0) {
      audio->playEffect(m_effectqueue.front(), false, 1.0f, 0.0f, 1.0f);
    } else if (m_preloadeffectqueue.size() > 0) {
      audio->preloadEffect(m_preloadeffectqueue.front());
    } else if (m_preloadBackgroundMusicqueue.size() > 0) {
      audio->preloadMusic(m_preloadBackgroundMusicqueue.front());
    } else {
      std::this_thread::sleep_for(kIdleSleep);
    }
  }

  // Removing the flag is the answer end() polls for; its join then covers the remaining steps.
  m_endnotifty.front();
  audio->stopAllEffects();
  audio->stopMusic(true);
  engine::HostVm::detachCurrentThread();
  engine::log("ENGINE", "thread_task  end");
}

// Stops the worker before touching the queues it reads; clearing m_init lets init() start a new
// one.
void CThreadAudio::resetForTests() {
  if (m_worker.joinable()) end();
  m_init = false;
  m_effectqueue.clear();
  m_preloadeffectqueue.clear();
  m_preloadBackgroundMusicqueue.clear();
  m_stopalleffectqueue.clear();
  m_stopBackgroundMusicqueue.clear();
  m_endnotifty.clear();
  stopAllEffects = false;
  stopBackgroundMusic = false;
  std::lock_guard<std::mutex> lock(m_musicNameMutex);
  m_lastplayBackgroundMusicName.clear();
}
