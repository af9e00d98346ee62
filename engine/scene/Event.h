#pragma once
// A static multicast event. Add and Remove are thread-safe (the handler list is
// copied on write); Raise calls the handlers registered when it began, in
// registration order, skipping handlers whose target object is gone.

#include "engine/scene/Delegate.h"

#include <memory>
#include <mutex>
#include <vector>

namespace eng {

template <class... A>
class Event {
public:
    using Handler = Delegate<void(A...)>;

    Event() : list_(std::make_shared<const std::vector<Handler>>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Appends; a handler may be added more than once and then runs more than once.
    void Add(Handler h) {
        if (!h) return;
        std::lock_guard lock(mutex_);
        auto copy = std::make_shared<std::vector<Handler>>();
        copy->reserve(list_->size() + 1);
        for (const Handler& x : *list_)
            if (!x.IsBoundToObject() || x.IsAlive()) copy->push_back(x);
        copy->push_back(std::move(h));
        list_ = std::move(copy);
    }
    // Removes the last handler equal to h; nothing when there is none.
    void Remove(const Handler& h) {
        std::lock_guard lock(mutex_);
        for (size_t i = list_->size(); i-- > 0;)
            if ((*list_)[i] == h) {
                auto copy = std::make_shared<std::vector<Handler>>(*list_);
                copy->erase(copy->begin() + (std::ptrdiff_t)i);
                list_ = std::move(copy);
                return;
            }
    }
    Event& operator+=(Handler h) { Add(std::move(h)); return *this; }
    Event& operator-=(const Handler& h) { Remove(h); return *this; }

    void Raise(A... args) const {
        std::shared_ptr<const std::vector<Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = list_;
        }
        for (const Handler& h : *snapshot) h(args...);
    }
    void operator()(A... args) const { Raise(args...); }

    // Handlers that would run now (dead targets not counted).
    size_t Count() const {
        std::lock_guard lock(mutex_);
        size_t n = 0;
        for (const Handler& h : *list_) n += h.IsAlive() ? 1 : 0;
        return n;
    }
    bool Contains(const Handler& h) const {
        std::lock_guard lock(mutex_);
        for (const Handler& x : *list_)
            if (x == h) return true;
        return false;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        list_ = std::make_shared<const std::vector<Handler>>();
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const std::vector<Handler>> list_;
};

} // namespace eng
