// Flushing the output buffer to its file descriptor.
#include "cli/output_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace idcalc::cli {

OutputBuffer::OutputBuffer(int fd, std::size_t threshold) : fd_(fd), threshold_(threshold) {
  data_.reserve(threshold + 4096);
}

OutputBuffer::~OutputBuffer() {
  // A destructor must not throw; callers that care flush explicitly and see the error.
  try {
    flush();
  } catch (const std::runtime_error&) {
  }
}

void OutputBuffer::flush() {
  if (fd_ < 0) return;
  const char* p = data_.data();
  std::size_t left = data_.size();
  while (left != 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      data_.clear();
      throw std::runtime_error(std::string("write failed: ") + std::strerror(errno));
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  data_.clear();
}

}  // namespace idcalc::cli
