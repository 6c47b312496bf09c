// The threaded batch: the input cut into chunks of whole lines, calculated on worker threads, and
// the chunks' output written in input order, so it is byte for byte that of one job.
#include <emmintrin.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch.h"
#include "core/bulk_number_text.h"
#include "core/extended.h"

namespace idcalc::cli {
namespace {

// The size of a chunk: large enough that handing one over (a read, a wake-up) costs little
// against calculating it, small enough that the chunks in flight stay a few megabytes. A JSON
// line is twenty and more times its input line, so its chunks are smaller and hold at most 512
// lines (0: no cap), however short the lines.
struct ChunkLimits {
  std::size_t bytes, lines;
};
constexpr ChunkLimits kPlainChunk = {1 << 16, 0}, kJsonChunk = {1 << 14, 512};

// The line feeds in n bytes at p, sixteen bytes at a time (SSE2 is part of x86-64): each lane
// counts up to 255 matches before the lanes are summed.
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

// A chunk's error lines, "line N: ..." with N counted within the chunk, written with the lines of
// the chunks before it added.
void WriteErrorLines(OutputBuffer& err, std::string_view lines, std::uint64_t before) {
  constexpr std::string_view kPrefix = "line ";
  while (!lines.empty()) {
    const std::size_t nl = lines.find('\n');
    const std::string_view line = lines.substr(0, nl + 1);
    lines.remove_prefix(nl + 1);
    std::uint64_t n = 0;
    std::size_t i = kPrefix.size();
    for (; line[i] >= '0' && line[i] <= '9'; ++i) n = n * 10 + static_cast<unsigned>(line[i] - '0');
    char* const start = err.tail(32);
    std::memcpy(start, kPrefix.data(), kPrefix.size());
    char* const o = bulk::WriteDecimal(start + kPrefix.size(), before + n);
    err.commit(static_cast<std::size_t>(o - start));
    err.append(line.substr(i));
    err.maybeFlush();
  }
}

// Each chunk on cache lines of its own: its worker updates its output buffers line by line, which
// must not slow down the workers of its neighbours.
struct alignas(64) Chunk {
  std::unique_ptr<char[]> input;
  std::size_t capacity = 0, size = 0;
  OutputBuffer out{-1}, err{-1};
  std::uint64_t lines = 0;  // counted by the worker
  bool ok = true;
  bool done = false;

  void Reserve(std::size_t wanted) {
    if (wanted <= capacity) return;
    // + 1: the last line's line feed; the padding that ProcessBatchBlock reads past the end.
    std::unique_ptr<char[]> wider(new char[wanted + 1 + kBlockPadding]);
    if (size != 0) std::memcpy(wider.get(), input.get(), size);
    input = std::move(wider);
    capacity = wanted;
  }
};

class Pool {
 public:
  Pool(unsigned jobs, bool json, const BatchFormat& format)
      : chunks_(2 * jobs), json_(json), format_(format) {
    for (unsigned i = 0; i < jobs; ++i) workers_.emplace_back([this] { Work(); });
  }
  ~Pool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& t : workers_) t.join();
  }

  std::size_t slots() const { return chunks_.size(); }
  Chunk& slot(std::size_t n) { return chunks_[n % chunks_.size()]; }

  // Hands the next chunk in order to the workers.
  void Dispatch(std::size_t n) {
    {
      std::lock_guard lock(mutex_);
      slot(n).done = false;
      dispatched_ = n + 1;
    }
    work_.notify_one();
  }

  Chunk& WaitFor(std::size_t n) {
    std::unique_lock lock(mutex_);
    awaited_ = n;
    done_.wait(lock, [&] { return slot(n).done; });
    return slot(n);
  }

 private:
  void Work() {
    // Each thread sets up its own floating-point unit and calculates on its own airState.
    InitFloatingPoint();
    for (;;) {
      std::size_t n;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] { return stopping_ || taken_ < dispatched_; });
        if (taken_ == dispatched_) return;
        n = taken_++;
      }
      Chunk& c = slot(n);
      c.out.clear();
      c.err.clear();
      // Lines are numbered from 1 within the chunk; the writer adds the lines before it.
      std::uint64_t lineNumber = 1;
      c.ok = ProcessBatchBlock({c.input.get(), c.size}, lineNumber, json_, format_, c.out, c.err);
      c.lines = lineNumber - 1;
      bool awaited;
      {
        std::lock_guard lock(mutex_);
        c.done = true;
        awaited = n == awaited_;
      }
      if (awaited) done_.notify_one();  // only the chunk the writer waits for wakes it
    }
  }

  std::vector<Chunk> chunks_;
  const bool json_;
  const BatchFormat format_;
  std::mutex mutex_;
  std::condition_variable work_, done_;
  std::size_t dispatched_ = 0, taken_ = 0, awaited_ = SIZE_MAX;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// Fills c with whole lines from fd: the bytes carried from the last chunk, then, unless they hold
// a line already, reads until a line feed arrives. At most `limits.lines` lines go into the chunk;
// the bytes after them are carried on. At the end of input the last line gets its line feed.
// Returns false when there was nothing left.
bool Fill(int fd, Chunk& c, std::string& carried, bool& atEnd, const ChunkLimits& limits) {
  c.size = 0;
  c.Reserve(std::max(limits.bytes, 2 * carried.size()));
  std::memcpy(c.input.get(), carried.data(), carried.size());
  c.size = carried.size();
  carried.clear();
  std::size_t searched = 0;  // the bytes before this hold no line feed
  while (std::memchr(c.input.get() + searched, '\n', c.size - searched) == nullptr) {
    searched = c.size;
    if (c.size == c.capacity) c.Reserve(2 * c.capacity);
    const ssize_t n = ::read(fd, c.input.get() + c.size, c.capacity - c.size);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("read failed: ") + std::strerror(errno));
    }
    if (n == 0) {
      atEnd = true;
      if (c.size == 0) return false;
      if (c.input[c.size - 1] != '\n') c.input[c.size++] = '\n';
      break;
    }
    c.size += static_cast<std::size_t>(n);
  }
  // Whole lines, at most limits.lines of them when there is a cap; the rest is carried.
  const char* const begin = c.input.get();
  std::size_t end =
      static_cast<std::size_t>(static_cast<const char*>(::memrchr(begin, '\n', c.size)) - begin) +
      1;
  if (limits.lines != 0) {
    // Counted a stretch at a time, up to the stretch that holds the last line allowed.
    constexpr std::size_t kStretch = 1024;
    std::size_t seen = 0, at = 0;
    for (std::size_t n; at < end; at += n) {
      n = std::min(kStretch, end - at);
      const std::size_t k = CountLineFeeds(begin + at, n);
      if (seen + k >= limits.lines) break;
      seen += k;
    }
    while (seen < limits.lines && at < end) seen += begin[at++] == '\n';
    end = at;
  }
  carried.assign(begin + end, c.size - end);
  c.size = end;
  return true;
}

}  // namespace

unsigned EveryCore() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

bool RunBatchJobs(int inFd, OutputBuffer& out, OutputBuffer& err, bool json, unsigned jobs) {
  Pool pool(jobs, json, BatchFormat::Current());
  const ChunkLimits& limits = json ? kJsonChunk : kPlainChunk;
  std::string carried;
  bool atEnd = false, allOk = true;
  std::size_t read = 0, written = 0;
  std::uint64_t linesWritten = 0;
  for (;;) {
    // Keep every slot busy, then write out the oldest chunk once it is done.
    while ((!atEnd || !carried.empty()) && read - written < pool.slots() &&
           Fill(inFd, pool.slot(read), carried, atEnd, limits)) {
      pool.Dispatch(read++);
    }
    if (written == read) break;
    Chunk& c = pool.WaitFor(written++);
    out.write(c.out.view());
    WriteErrorLines(err, c.err.view(), linesWritten);
    linesWritten += c.lines;
    allOk &= c.ok;
  }
  out.flush();
  err.flush();
  return allOk;
}

}  // namespace idcalc::cli
