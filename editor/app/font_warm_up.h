#pragma once
// The system's font configuration, read on a second thread while the editor does work that needs
// no fonts. The first text laid out needs it, and reading it takes a large part of the start; the
// toolkit then finds it read. Nothing may use fonts before wait() has returned: two first readers
// at once would each read it, and one copy would be lost.

#include <thread>

namespace dm {

class FontConfigurationWarmUp {
  public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    // Returns once the configuration is read; later calls return at once. The destructor waits
    // too.
    void wait();

  private:
    std::thread reader_;
};

} // namespace dm
