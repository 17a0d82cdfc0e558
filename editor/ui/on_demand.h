#pragma once
// A window made on its first use instead of at start: made once, then the same one every time,
// so it keeps between openings what it keeps. Its Qt parent owns it.

#include <functional>
#include <utility>

namespace dm {

template <class Window> class OnDemand {
  public:
    explicit OnDemand(std::function<Window*()> make) : make_(std::move(make)) {}

    Window& operator*() {
        if (!window_)
            window_ = make_();
        return *window_;
    }
    Window* operator->() { return &**this; }

  private:
    std::function<Window*()> make_;
    Window* window_ = nullptr;
};

} // namespace dm
