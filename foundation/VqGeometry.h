// Point, size and rectangle values of the GUI toolkit.
#pragma once

#include <type_traits>

namespace vqgeometry_detail {

// Rounds half away from zero through double, as the geometry conversions do.
template <class To, class From> To RoundCoordinate(From value) {
    if (std::is_integral<To>::value) {
        double d = static_cast<double>(value);
        d = d < 0.0 ? d - 0.5 : d + 0.5;
        return static_cast<To>(d);
    }
    return static_cast<To>(value);
}

} // namespace vqgeometry_detail

template <class T> class CVQPoint {
public:
    T x;
    T y;

    CVQPoint() : x(0), y(0) {}
    CVQPoint(T px, T py) : x(px), y(py) {}

    bool operator==(const CVQPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CVQPoint& o) const { return !(*this == o); }
};

template <class T> class CVQSize {
public:
    T cx;
    T cy;

    CVQSize() : cx(0), cy(0) {}
    CVQSize(T w, T h) : cx(w), cy(h) {}

    bool operator==(const CVQSize& o) const { return cx == o.cx && cy == o.cy; }
    bool operator!=(const CVQSize& o) const { return !(*this == o); }
};

template <class T> class CVQRect {
public:
    T left;
    T top;
    T right;
    T bottom;

    CVQRect() : left(0), top(0), right(0), bottom(0) {}
    CVQRect(T l, T t, T r, T b) : left(l), top(t), right(r), bottom(b) {}

    // Converting copy: every coordinate goes through double and is rounded half away from zero.
    template <class U>
    explicit CVQRect(const CVQRect<U>& o)
        : left(vqgeometry_detail::RoundCoordinate<T>(o.left)),
          top(vqgeometry_detail::RoundCoordinate<T>(o.top)),
          right(vqgeometry_detail::RoundCoordinate<T>(o.right)),
          bottom(vqgeometry_detail::RoundCoordinate<T>(o.bottom)) {}

    bool operator==(const CVQRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CVQRect& o) const { return !(*this == o); }
};

// A colour of four components (red, green, blue, alpha), each clamped to -255..255 on construction.
template <class T> class RGBAColor {
public:
    T r;
    T g;
    T b;
    T a;

    RGBAColor() : r(0), g(0), b(0), a(0) {}
    RGBAColor(T red, T green, T blue, T alpha)
        : r(Clamp(red)), g(Clamp(green)), b(Clamp(blue)), a(Clamp(alpha)) {}

    bool operator==(const RGBAColor& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    bool operator!=(const RGBAColor& o) const { return !(*this == o); }

private:
    static T Clamp(T v) { return v < T(-255) ? T(-255) : (v > T(255) ? T(255) : v); }
};
