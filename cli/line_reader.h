// The batch's line reader: whole lines from a descriptor in blocks, in linear time and bounded
// memory whatever the line lengths, a line past the limit skipped without being held.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace idcalc::cli {

// The longest line a batch reads, its line feed (and a carriage return before it) not counted.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

class LineReader {
 public:
  // Blocks of about `blockBytes` (a longer line comes alone), with `padding` readable bytes after
  // each.
  LineReader(int fd, std::size_t blockBytes, std::size_t padding);

  struct Block {
    // Whole lines, each ending in a line feed (the input's last line gets one).
    std::string_view lines;
    // A line longer than kMaxLineBytes follows the lines; it was read past and not kept.
    bool tooLong = false;
  };

  // The next block, of at most `maxLines` lines (0: no cap); false at the end of input. A UTF-8
  // byte-order mark at the input's start is no part of its first line. Returns
  // as soon as a whole line is there, so an interactive user sees each result at once. Throws
  // IoError when reading fails. The block stays valid until the next call.
  bool Next(Block& block, std::size_t maxLines = 0);

 private:
  bool Fill();  // reads more at the end of the held bytes; false at the end of input
  void SkipByteOrderMark();
  void SkipLongLine();

  int fd_;
  std::size_t blockBytes_, capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0, end_ = 0;  // the held bytes
  std::size_t scanned_ = 0;          // held bytes from begin_ on known to hold no line feed
  bool atEnd_ = false;
  bool started_ = false;  // whether the input's start was looked at for a byte-order mark
};

// The line feeds in n bytes at p.
std::size_t CountLineFeeds(const char* p, std::size_t n);

}  // namespace idcalc::cli
