// Reading the batch's lines: a buffer of one longest line and one block, each byte read once and
// scanned for its line feed once.
#include "cli/line_reader.h"

#include <emmintrin.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/failures.h"

#ifndef __GLIBC__
namespace {
// The C library's memrchr where it has none (mingw-w64): the last `c` in the n bytes at s.
const void* memrchr(const void* s, int c, std::size_t n) {
  const unsigned char* p = static_cast<const unsigned char*>(s) + n;
  while (n-- != 0)
    if (*--p == static_cast<unsigned char>(c)) return p;
  return nullptr;
}
}  // namespace
#endif

namespace idcalc::cli {

// Sixteen bytes at a time (SSE2 is part of x86-64): each lane counts up to 255 matches before the
// lanes are summed.
std::size_t CountLineFeeds(const char* p, std::size_t n) {
  std::size_t count = 0;
  const __m128i lineFeed = _mm_set1_epi8('\n');
  while (n >= 16) {
    const std::size_t blocks = std::min<std::size_t>(n / 16, 255);
    __m128i lanes = _mm_setzero_si128();
    for (std::size_t i = 0; i < blocks; ++i, p += 16)
      lanes = _mm_sub_epi8(
          lanes, _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), lineFeed));
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
    n -= 16 * blocks;
  }
  for (; n != 0; --n) count += *p++ == '\n';
  return count;
}

namespace {

// Where the `lines`-th line feed in n bytes at p ends, or n when there are fewer: counted a
// stretch at a time, up to the stretch that holds it.
std::size_t AfterLines(const char* p, std::size_t n, std::size_t lines) {
  constexpr std::size_t kStretch = 1024;
  std::size_t seen = 0, at = 0;
  for (std::size_t k; at < n; at += k) {
    k = std::min(kStretch, n - at);
    const std::size_t found = CountLineFeeds(p + at, k);
    if (seen + found >= lines) break;
    seen += found;
  }
  while (seen < lines && at < n) seen += p[at++] == '\n';
  return at;
}

}  // namespace

// Two longest lines with their CR LF, and a block: a line that fits is always whole in the buffer
// once the held bytes are moved to its start, which happens only after at least a longest line's
// bytes were taken, so each byte is moved about once at most.
LineReader::LineReader(int fd, std::size_t blockBytes, std::size_t padding)
    : fd_(fd),
      blockBytes_(blockBytes),
      capacity_(2 * (kMaxLineBytes + 2) + blockBytes),
      // + 1: the line feed given to a last line without one.
      buffer_(new char[capacity_ + 1 + padding]) {
  // What a block's reader may look at past the held bytes is defined.
  std::memset(buffer_.get(), 0, capacity_ + 1 + padding);
}

bool LineReader::Fill() {
  if (atEnd_) return false;
  if (end_ == capacity_ && begin_ != 0) {  // the held bytes to the buffer's start
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.get() + end_, capacity_ - end_);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw IoError(std::string("read failed: ") + std::strerror(errno));
    }
    if (n == 0) {
      atEnd_ = true;
      return false;
    }
    end_ += static_cast<std::size_t>(n);
    return true;
  }
}

// Reads past the rest of the held line, holding nothing of it, up to its line feed.
void LineReader::SkipLongLine() {
  for (;;) {
    const char* const nl =
        static_cast<const char*>(std::memchr(buffer_.get() + begin_, '\n', end_ - begin_));
    if (nl != nullptr) {
      begin_ = static_cast<std::size_t>(nl - buffer_.get()) + 1;
      scanned_ = 0;
      return;
    }
    begin_ = end_ = scanned_ = 0;
    if (!Fill()) return;
  }
}

// Windows editors and spreadsheets start a UTF-8 text with one. Reads only while the held bytes
// may still begin one, so that a typed line is answered at once.
void LineReader::SkipByteOrderMark() {
  started_ = true;
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  const auto held = [&] { return std::string_view(buffer_.get() + begin_, end_ - begin_); };
  while (held().size() < kMark.size() && kMark.starts_with(held()) && Fill()) {
  }
  if (held().starts_with(kMark)) begin_ += kMark.size();
}

bool LineReader::Next(Block& block, std::size_t maxLines) {
  block = {};
  if (!started_) SkipByteOrderMark();
  char* const b = buffer_.get();
  for (;;) {
    const std::size_t held = end_ - begin_;
    // Whole lines within a block's bytes.
    const std::size_t window = std::min(held, blockBytes_);
    if (window > scanned_) {
      // The bytes scanned before hold no line feed: only the new ones are searched.
      const char* const last =
          static_cast<const char*>(memrchr(b + begin_ + scanned_, '\n', window - scanned_));
      if (last != nullptr) {
        std::size_t size = static_cast<std::size_t>(last - (b + begin_)) + 1;
        if (maxLines != 0) size = AfterLines(b + begin_, size, maxLines);
        block.lines = {b + begin_, size};
        begin_ += size;
        scanned_ = 0;
        return true;
      }
      scanned_ = window;
    }
    // A line longer than a block: it comes alone once its line feed is there.
    if (held > scanned_) {
      const char* const nl =
          static_cast<const char*>(std::memchr(b + begin_ + scanned_, '\n', held - scanned_));
      if (nl != nullptr) {
        const std::size_t size = static_cast<std::size_t>(nl - (b + begin_)) + 1;
        const bool cr = size >= 2 && b[begin_ + size - 2] == '\r';
        if (size - 1 - cr > kMaxLineBytes) {
          begin_ += size;
          scanned_ = 0;
          block.tooLong = true;
          return true;
        }
        block.lines = {b + begin_, size};
        begin_ += size;
        scanned_ = 0;
        return true;
      }
      scanned_ = held;
    }
    // No line feed held: past the limit the line is refused, its rest read past.
    if (held > kMaxLineBytes + 1) {
      SkipLongLine();
      block.tooLong = true;
      return true;
    }
    if (!Fill()) {
      if (held == 0) return false;
      // The last line, without its line feed: refused past the limit as any other.
      const bool cr = b[end_ - 1] == '\r';
      if (held - cr > kMaxLineBytes) {
        begin_ = end_ = scanned_ = 0;
        block.tooLong = true;
        return true;
      }
      b[end_] = '\n';
      block.lines = {b + begin_, held + 1};
      begin_ = end_ = scanned_ = 0;
      return true;
    }
  }
}

}  // namespace idcalc::cli
