#pragma once
// The creation step the battle's nodes share: a node just allocated is
// initialised and handed to the autorelease pool, or freed when its
// initialisation fails (null then).

template <class T>
T* initialisedNode(T* node) {
  if (!node->init()) {
    node->release();
    return nullptr;
  }
  node->autorelease();
  return node;
}
