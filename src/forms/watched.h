#pragma once

#include <concepts>
#include <vector>

namespace forms {

// State that handlers write without any setter to report it: Module1 and each window's own fields. While
// idle ticks are skipped, the application copies it before every tick and compares it after, to tell a
// tick that changed nothing.
class Watched {
public:
    virtual ~Watched() = default;
    virtual void save() = 0;
    // Whether the value equals what the last save() kept; drops that copy. Saves nest with the ticks
    // that run inside a tick's message box.
    virtual bool unchangedSinceSave() = 0;
};

template <std::equality_comparable T>
class WatchedValue : public Watched {
public:
    explicit WatchedValue(const T& value) : value_(value) {}
    void save() override { saved_.push_back(value_); }
    bool unchangedSinceSave() override
    {
        const bool same = saved_.back() == value_;
        saved_.pop_back();
        return same;
    }

private:
    const T& value_;
    std::vector<T> saved_;
};

// The variables of a window that has none.
struct NoVars {
    bool operator==(const NoVars&) const = default;
};

}  // namespace forms
