#pragma once
// Items handed from one thread to another, in order.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace lexipak {

template <typename Item> class HandoverQueue {
  public:
    void push(Item item) {
        {
            const std::lock_guard lock(mutex_);
            items_.push_back(std::move(item));
        }
        ready_.notify_one();
    }

    // No items come after this.
    void close() {
        {
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        ready_.notify_one();
    }

    // Items pushed and not yet taken.
    std::size_t waiting() {
        const std::lock_guard lock(mutex_);
        return items_.size();
    }

    // The next item, once there is one; nothing when the queue is closed and empty.
    std::optional<Item> pop() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !items_.empty() || closed_; });
        return takeFront();
    }

    // The next item if there is one now.
    std::optional<Item> tryPop() {
        const std::lock_guard lock(mutex_);
        return takeFront();
    }

  private:
    std::optional<Item> takeFront() {
        if (items_.empty())
            return std::nullopt;
        std::optional<Item> item(std::move(items_.front()));
        items_.pop_front();
        return item;
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<Item> items_;
    bool closed_ = false;
};

} // namespace lexipak
