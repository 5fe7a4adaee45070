#pragma once
// The audio worker. Callers on the main thread post sound names and switches
// into locked queues and return at once; one worker thread plays them through
// the engine's audio engine, so the main thread never waits for sound.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "game/services/CCyncQueue.h"

class CThreadAudio {
 public:
  // Starts the worker once per process.
  static void init();
  // Asks the worker to stop and waits for it, at most about one second.
  static void end();

  static void playEffect(const char* name);
  static void preloadEffect(const char* name);
  static void preloadBackgroundMusic(const char* name);
  // Effects switch: non-zero on, zero off (and every playing effect stops).
  static void stopAllEffect(int on);
  // Music switch: non-zero on (the last music asked for starts again), zero off.
  static void stoppBackgroundMusic(int on);
  // Remembers the music and, unless music is switched off, has the worker play it looped.
  static void playBackgroundMusic(const char* name);

  // Tests: stops a running worker, then forgets it and every queued request and switch.
  static void resetForTests();

  static bool m_init;
  static CCyncQueue<std::string> m_effectqueue;
  static CCyncQueue<std::string> m_preloadeffectqueue;
  static CCyncQueue<std::string> m_preloadBackgroundMusicqueue;
  static CCyncQueue<int> m_stopalleffectqueue;
  static CCyncQueue<int> m_stopBackgroundMusicqueue;
  static CCyncQueue<bool> m_endnotifty;
  // Set by the worker, read by the main thread.
  static std::atomic<bool> stopAllEffects;
  static std::atomic<bool> stopBackgroundMusic;

 private:
  static void _threadTask();
  static void _stopAtExit();
  static std::string _lastMusicName();

  static std::mutex m_musicNameMutex;
  static std::string m_lastplayBackgroundMusicName;
  static std::thread m_worker;
};
