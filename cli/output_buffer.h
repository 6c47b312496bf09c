// OutputBuffer: a growable byte buffer that is flushed to a file descriptor in large writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace idcalc::cli {

class OutputBuffer {
 public:
  // fd < 0 keeps everything in memory (tests, fuzzing); otherwise flushes past `threshold` bytes.
  explicit OutputBuffer(int fd = -1, std::size_t threshold = 1 << 16);
  ~OutputBuffer();
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void append(std::string_view s) { data_.append(s); }
  void push_back(char c) { data_.push_back(c); }
  // Flushes when the buffer has grown past the threshold.
  void maybeFlush() {
    if (fd_ >= 0 && data_.size() >= threshold_) flush();
  }
  void flush();  // throws std::runtime_error when the write fails

  std::string_view view() const { return data_; }
  void clear() { data_.clear(); }

 private:
  int fd_;
  std::size_t threshold_;
  std::string data_;
};

}  // namespace idcalc::cli
