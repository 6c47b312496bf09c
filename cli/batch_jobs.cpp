// The threaded batch: the input cut into chunks of whole lines, calculated on worker threads, and
// the chunks' output written in input order, so it is byte for byte that of one job.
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
#include "core/extended.h"

namespace idcalc::cli {
namespace {

// Input bytes a chunk starts with: about 500 lines. Small enough that the chunks in flight stay
// a few megabytes even as JSON, large enough that handing one over costs nothing in comparison.
constexpr std::size_t kChunkInput = 1 << 13;

struct Chunk {
  std::unique_ptr<char[]> input;
  std::size_t capacity = 0, size = 0;
  OutputBuffer out{-1}, err{-1};
  std::uint64_t firstLine = 1;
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
      std::uint64_t lineNumber = c.firstLine;
      c.ok = ProcessBatchBlock({c.input.get(), c.size}, lineNumber, json_, format_, c.out, c.err);
      {
        std::lock_guard lock(mutex_);
        c.done = true;
      }
      done_.notify_all();
    }
  }

  std::vector<Chunk> chunks_;
  const bool json_;
  const BatchFormat format_;
  std::mutex mutex_;
  std::condition_variable work_, done_;
  std::size_t dispatched_ = 0, taken_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

// Fills c with whole lines from fd: the bytes carried from the last chunk, then reads until a line
// feed arrives; the bytes after the last line feed are carried on. At the end of input the last
// line gets its line feed. Returns false when there was nothing left.
bool Fill(int fd, Chunk& c, std::string& carried, bool& atEnd) {
  c.size = 0;
  c.Reserve(std::max(kChunkInput, 2 * carried.size()));
  std::memcpy(c.input.get(), carried.data(), carried.size());
  c.size = carried.size();
  carried.clear();
  std::size_t searched = 0;  // the bytes before this hold no line feed
  for (;;) {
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
      return true;
    }
    c.size += static_cast<std::size_t>(n);
    const void* last = ::memrchr(c.input.get() + searched, '\n', c.size - searched);
    if (last == nullptr) {
      searched = c.size;
      continue;
    }
    const std::size_t lines =
        static_cast<std::size_t>(static_cast<const char*>(last) - c.input.get()) + 1;
    carried.assign(c.input.get() + lines, c.size - lines);
    c.size = lines;
    return true;
  }
}

}  // namespace

unsigned EveryCore() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

bool RunBatchJobs(int inFd, OutputBuffer& out, OutputBuffer& err, bool json, unsigned jobs) {
  Pool pool(jobs, json, BatchFormat::Current());
  std::string carried;
  bool atEnd = false, allOk = true;
  std::size_t read = 0, written = 0;
  std::uint64_t nextLine = 1;
  for (;;) {
    // Keep every slot busy, then write out the oldest chunk once it is done.
    while (!atEnd && read - written < pool.slots() && Fill(inFd, pool.slot(read), carried, atEnd)) {
      Chunk& c = pool.slot(read);
      c.firstLine = nextLine;
      nextLine +=
          static_cast<std::uint64_t>(std::count(c.input.get(), c.input.get() + c.size, '\n'));
      pool.Dispatch(read++);
    }
    if (written == read) break;
    Chunk& c = pool.WaitFor(written++);
    out.write(c.out.view());
    err.write(c.err.view());
    allOk &= c.ok;
  }
  out.flush();
  err.flush();
  return allOk;
}

}  // namespace idcalc::cli
