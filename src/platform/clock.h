/*
 * Wall-clock time behind an interface, so that a fixed time can be given in place of the system's.
 */
#pragma once

namespace platform {

struct DateTime {
    // These defaults are what FixedClock returns when built with no time.
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    DateTime now() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime t = {}) : t_(t) {}
    DateTime now() const override { return t_; }
    DateTime t_;
};

}  // namespace platform
