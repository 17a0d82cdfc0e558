#pragma once
// The system's font configuration, read on a second thread while the editor starts and loads its
// data. The first control that lays out text needs it, and reading it takes a large part of the
// start; the toolkit then finds it read.

#include <thread>

namespace dm {

class FontConfigurationWarmUp {
  public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    // Returns once the configuration is read; later calls return at once.
    void wait();

  private:
    std::thread reader_;
};

} // namespace dm
