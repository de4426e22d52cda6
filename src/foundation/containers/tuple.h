#pragma once

namespace Ext {

/// Two, three or four values that travel together: `Tuple<int, float>{1, 2.0f}`.
template <typename... Types>
struct Tuple;

template <typename T1, typename T2>
struct Tuple<T1, T2> {
    T1 _1;
    T2 _2;
};

template <typename T1, typename T2, typename T3>
struct Tuple<T1, T2, T3> {
    T1 _1;
    T2 _2;
    T3 _3;
};

template <typename T1, typename T2, typename T3, typename T4>
struct Tuple<T1, T2, T3, T4> {
    T1 _1;
    T2 _2;
    T3 _3;
    T4 _4;
};

}  // namespace Ext
