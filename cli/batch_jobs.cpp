// The threaded batch: the input cut into chunks of whole lines, calculated on worker threads, and
// the chunks' output written in input order, so it is byte for byte that of one job.
#include <sched.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "cli/batch.h"
#include "cli/failures.h"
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
// The output room a chunk keeps between its uses: a usual chunk's, not that of a long line (a
// JSON chunk of 512 short lines writes some 460 KiB; error lines are few).
constexpr std::size_t kKeptOutput = 1 << 20, kKeptErrors = 1 << 16;
// The input bytes in flight, read and not yet written out, a job (two plain blocks, the slots
// a job has): a line of up to 1 MiB gives
// some ten times its bytes of output (a JSON string escapes a control byte to six, standard error
// to four), so a budget on the input bounds what the chunks hold, whatever their lines. A chunk
// is always let through when none is in flight.
constexpr std::size_t kInFlightInputPerJob = 1 << 17;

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
  std::size_t capacity = 0;
  LineReader::Block block;  // the lines in `input`
  OutputBuffer out{-1}, err{-1};
  std::uint64_t lines = 0;  // counted by the worker
  bool ok = true;
  bool done = false;
  std::exception_ptr error;  // what the worker threw

  // A copy of the reader's block: the reader goes on reading while the worker calculates. The
  // room held is that of a usual block; a longer line's is given back after it.
  void Take(const LineReader::Block& from, std::size_t usual) {
    const std::size_t wanted = std::max(from.lines.size(), usual);
    if (wanted > capacity || (capacity > usual && wanted == usual)) {
      // + the padding that ProcessBatchBlock reads past the end.
      input.reset(new char[wanted + kBlockPadding]());
      capacity = wanted;
    }
    if (!from.lines.empty()) std::memcpy(input.get(), from.lines.data(), from.lines.size());
    block = {{input.get(), from.lines.size()}, from.tooLong};
  }

  // Once written out: a long line's room given back now, not when the slot is next used, so that
  // the chunks waiting for their turn hold no more than the bytes in flight.
  void Release(std::size_t usual) {
    out.clear(kKeptOutput);
    err.clear(kKeptErrors);
    if (capacity > usual) {
      input.reset();
      capacity = 0;
    }
    block = {};
  }
};

class Pool {
 public:
  Pool(unsigned jobs, bool json, const BatchFormat& format)
      : chunks_(2 * jobs), json_(json), format_(format) {
    for (unsigned i = 0; i < jobs; ++i) {
      try {
        workers_.emplace_back([this] { Work(); });
      } catch (const std::system_error& e) {
        Stop();  // the threads started so far end before the failure is reported
        throw ThreadError("cannot start thread " + std::to_string(i + 1) + " of " +
                          std::to_string(jobs) + ": " + e.code().message());
      }
    }
  }
  ~Pool() { Stop(); }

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

  // The chunk once it is calculated; what its worker threw is thrown here, in the writer.
  Chunk& WaitFor(std::size_t n) {
    std::unique_lock lock(mutex_);
    awaited_ = n;
    done_.wait(lock, [&] { return slot(n).done; });
    if (slot(n).error) std::rethrow_exception(std::exchange(slot(n).error, nullptr));
    return slot(n);
  }

 private:
  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& t : workers_) t.join();
    workers_.clear();
  }

  void Work() {
    // Each thread sets up its own floating-point unit and calculates on a state of its own.
    InitFloatingPoint();
    AirState state;
    for (;;) {
      std::size_t n;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [&] { return stopping_ || taken_ < dispatched_; });
        if (taken_ == dispatched_) return;
        n = taken_++;
      }
      Chunk& c = slot(n);
      try {
        // A long line's output is not kept for the chunks after it.
        c.out.clear(kKeptOutput);
        c.err.clear(kKeptErrors);
        // Lines are numbered from 1 within the chunk; the writer adds the lines before it.
        std::uint64_t lineNumber = 1;
        c.ok = ProcessReadBlock(c.block, lineNumber, json_, format_, state, c.out, c.err);
        c.lines = lineNumber - 1;
      } catch (...) {  // out of memory: the run ends with it, in the writer
        c.error = std::current_exception();
      }
      bool awaited;
      {
        std::lock_guard lock(mutex_);
        c.done = true;
        awaited = n == awaited_;
      }
      if (awaited || c.error) done_.notify_one();  // only the chunk the writer waits for wakes it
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

}  // namespace

unsigned EveryCore() {
#ifdef __linux__
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

bool RunBatchJobs(int inFd, OutputBuffer& out, OutputBuffer& err, bool json, unsigned jobs,
                  Model model) {
#if defined(__GLIBC__)
  // glibc raises its mmap threshold to the largest block freed, after which a long line's
  // megabytes of output stay in the freeing thread's arena: with many jobs the resident memory
  // grew with the threads that ever held one, not with the bytes in flight. A fixed threshold
  // gives such blocks back when they are written out.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  Pool pool(jobs, json, BatchFormat::Current(model));
  const ChunkLimits& limits = json ? kJsonChunk : kPlainChunk;
  LineReader reader(inFd, limits.bytes, 0);
  LineReader::Block block;
  bool atEnd = false, allOk = true;
  std::size_t read = 0, written = 0;
  std::uint64_t linesWritten = 0;
  const std::size_t inFlightBudget = kInFlightInputPerJob * jobs;
  std::size_t inFlight = 0;  // input bytes of the chunks read and not yet written out
  for (;;) {
    // Keep the slots busy within the budget, then write out the oldest chunk once it is done.
    while (!atEnd && read - written < pool.slots() &&
           (read == written || inFlight < inFlightBudget)) {
      if (!reader.Next(block, limits.lines)) {
        atEnd = true;
        break;
      }
      pool.slot(read).Take(block, limits.bytes);
      inFlight += block.lines.size();
      pool.Dispatch(read++);
    }
    if (written == read) break;
    Chunk& c = pool.WaitFor(written++);
    inFlight -= c.block.lines.size();
    out.write(c.out.view());
    WriteErrorLines(err, c.err.view(), linesWritten);
    linesWritten += c.lines;
    allOk &= c.ok;
    c.Release(limits.bytes);
  }
  out.flush();
  err.flush();
  return allOk;
}

}  // namespace idcalc::cli
