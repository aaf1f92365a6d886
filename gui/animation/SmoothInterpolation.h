// Easing curves of the property animations.
#pragma once

#include <cmath>

namespace vqlibs {
namespace animation {

template <class T> class IInterpolation {
public:
    // The change of the value since the previous Step, after elapsed more milliseconds.
    virtual T Step(unsigned int previousTime, unsigned int elapsed) = 0;
    // Starts the curve again from `from`; returns 0.
    virtual T Init(T from, T to, unsigned int duration) = 0;
    virtual ~IInterpolation() {}
};

// A half sine wave from `from` at 0 ms to `to` at the duration; it stays at `to` after that.
template <class T> class SmoothInterpolation : public IInterpolation<T> {
public:
    SmoothInterpolation() : m_from(0), m_to(0), m_current(0), m_duration(0), m_total(0) {}

    T Step(unsigned int, unsigned int elapsed) override {
        m_total += elapsed;
        // The span in double: a span wider than T still gives the right changes (they add up modulo T).
        const double span = static_cast<double>(m_to) - static_cast<double>(m_from);
        long long value = static_cast<long long>(span);
        if (m_total < m_duration) {
            const float x = std::sin(
                static_cast<float>(m_total) / static_cast<float>(m_duration) * 3.1415927f - 1.5707964f);
            value = static_cast<long long>(static_cast<double>((x + 1.0f) * 0.5f) * span);
        }
        const T change = static_cast<T>(value - m_current);
        m_current = value;
        return change;
    }

    T Init(T from, T to, unsigned int duration) override {
        m_from = from;
        m_to = to;
        m_duration = duration;
        m_current = 0;
        m_total = 0;
        return 0;
    }

private:
    T m_from;
    T m_to;
    long long m_current; // offset from `from` reached by the last Step
    unsigned int m_duration;
    unsigned int m_total;
};

} // namespace animation
} // namespace vqlibs
