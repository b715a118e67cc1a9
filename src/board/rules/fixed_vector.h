#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <initializer_list>

namespace zibbo::rules {

/// A list of at most `Capacity` values, stored in place, so that copying a board or playing a
/// swap on it never allocates.
template <typename T, int Capacity>
class FixedVector {
public:
    using value_type = T;

    FixedVector() = default;
    FixedVector(std::initializer_list<T> values) {
        for (const T& value : values) push_back(value);
    }

    void push_back(const T& value) {
        assert(size_ < Capacity);
        values_[size_++] = value;
    }

    T take_front() {
        assert(!empty());
        const T front = values_.front();
        std::copy(begin() + 1, end(), begin());
        --size_;
        return front;
    }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T& operator[](int index) { return values_[checked(index)]; }
    const T& operator[](int index) const { return values_[checked(index)]; }

    T* begin() { return values_.data(); }
    T* end() { return values_.data() + size_; }
    const T* begin() const { return values_.data(); }
    const T* end() const { return values_.data() + size_; }

private:
    int checked(int index) const {
        assert(index >= 0 && index < size_);
        return index;
    }

    std::array<T, Capacity> values_{};
    int size_ = 0;
};

}  // namespace zibbo::rules
