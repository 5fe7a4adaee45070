#pragma once
// The window the host draws into, as the application sees it: the launch
// gives it its title. Null in headless runs.

#include <string>

namespace engine {

class GLView {
 public:
  static GLView* instance();
  static void setInstance(GLView* view);

  virtual ~GLView() = default;
  virtual void setTitle(const std::string& title) = 0;
  virtual std::string getTitle() const = 0;
};

}  // namespace engine
