#pragma once

#include "common/Moment.h"

// Where "now" comes from. Schedules, journals and day rules ask a Clock so
// tests can fix the time instead of waiting for it.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual Moment now() const = 0;
    Moment today() const { return now().startOfDay(); }

    // The process-wide system clock.
    static const Clock &system();
};

class SystemClock final : public Clock
{
public:
    Moment now() const override;
};

// A clock that shows whatever the test set.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(Moment now = {}) : m_now(now) {}
    Moment now() const override { return m_now; }
    void set(Moment now) { m_now = now; }
    void advanceSeconds(std::int64_t s) { m_now = m_now.addSeconds(s); }

private:
    Moment m_now;
};
