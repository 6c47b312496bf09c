// ShortText: a fixed-capacity UTF-8 text that lives inline, so results are built without
// allocating.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace idcalc {

template <std::size_t Capacity>
class ShortText {
 public:
  // Only the bytes up to size() are ever read, so the rest is neither cleared nor copied: a fresh
  // state and a copied result cost their text's length, not the capacity. Constant-initialised
  // objects (the state) are cleared, as a constant must be whole.
  constexpr ShortText() {
    if (std::is_constant_evaluated()) data_ = {};
  }
  ShortText(const ShortText& other) : size_(other.size_) {
    std::memcpy(data_.data(), other.data_.data(), size_);
  }
  ShortText& operator=(const ShortText& other) {
    size_ = other.size_;
    std::memmove(data_.data(), other.data_.data(), size_);
    return *this;
  }

  void clear() { size_ = 0; }

  // Callers size the capacity so that nothing is ever cut; the assert guards that sizing.
  void append(std::string_view piece) {
    assert(piece.size() <= Capacity - size_);
    std::memcpy(data_.data() + size_, piece.data(), piece.size());
    size_ += piece.size();
  }
  // Lets `write` put at most `most` bytes at the end, straight into the text; it returns how
  // many it wrote.
  template <typename Write>
  void appendWritten([[maybe_unused]] std::size_t most, Write write) {
    assert(most <= Capacity - size_);
    size_ += write(data_.data() + size_);
  }
  void push_back(char c) {
    assert(size_ < Capacity);
    data_[size_++] = c;
  }

  std::string_view view() const { return {data_.data(), size_}; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }

 private:
  std::array<char, Capacity> data_;
  std::size_t size_ = 0;
};

// The four-line report: at most 247 characters, each at most two bytes in UTF-8.
using ReportText = ShortText<512>;
// One wet-bulb or dew-point line.
using LineText = ShortText<128>;

}  // namespace idcalc
