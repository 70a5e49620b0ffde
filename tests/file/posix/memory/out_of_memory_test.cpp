// A program of its own, because it replaces the allocator.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>

#include "base/scope_exit.h"
#include "file/posix/metadata_fixture.h"
#include "file/posix/metadata_ioctl.h"
#include "file/posix/requests.h"

namespace {

// The allocations of one thread that fail: those from number `first` to `last`.
struct Shortage {
  // Counted from 0, with both ends included: first 2 and last 2 fail the third allocation alone.
  std::uint64_t first;
  std::uint64_t last;
  // Counts refused attempts too, so that WithEachShortage can tell whether the plan was ever
  // reached.
  std::uint64_t calls = 0;
};

// Null lets every allocation through. Being thread_local, a plan leaves other threads alone;
// constinit rules out initialization at run time, so operator new can read it even before main.
constinit thread_local Shortage* shortage = nullptr;

}  // namespace

// Not inlined, so that the compiler does not pair its malloc with the operator delete of a caller.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (shortage) {
    const std::uint64_t call = shortage->calls++;
    if (call >= shortage->first && call <= shortage->last) return nullptr;
  }
  // malloc(0) may return null, which would pass for a lack of memory, so at least one byte is
  // asked for.
  return std::malloc(std::max<std::size_t>(size, 1));
}

void* operator new(std::size_t size) {
  // Goes through the nothrow form, so that both forms share one count and one plan.
  if (void* const block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
// The size is not needed by free; both forms of delete must end there because the memory comes
// from malloc.
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

namespace Testing {
namespace {

// Too long for a string to hold without allocating.
constexpr char16_t kLink[] = u"a-link-with-a-long-name";
constexpr char16_t kTarget[] = u"a-target-with-a-long-name";

class OutOfMemory : public Metadata {
 protected:
  void SetUp() override {
    WriteDiskFile(scratch_.Path() / kTarget, "kept");
    dir_.CreateSymLink(kLink, kTarget);
  }

  // Runs `action` again and again with memory running out at each of its allocations, for that one and for good.
  static void WithEachShortage(const std::function<void()>& action, const std::function<void()>& check) {
    for (const bool for_good : {false, true}) {
      // An action with two allocations runs with first 0, 1 and 2. In the third round calls is 2,
      // which is not above first, so nothing failed and the loop ends. The last round of each pass
      // is therefore an undisturbed one.
      for (std::uint64_t first = 0;; ++first) {
        SCOPED_TRACE(first);
        Shortage plan{first, for_good ? ~std::uint64_t{0} : first};
        {
          // Ends the shortage on leaving the block, even by an exception, because `check` and the
          // test framework allocate as well.
          shortage = &plan;
          const Common::ScopeExit relief([] { shortage = nullptr; });
          action();
        }
        check();
        if (plan.calls <= first) break;
      }
    }
  }
};

struct Idle final : dir_notification {
  void Notify(i_dir*) override {}
};

TEST_F(OutOfMemory, OperationsSucceedOrLeaveAnError) {
  // Made before the first shortage, so every round can use the same valid identifier.
  const auto identifier = Own(Own(dir_.GetIterator(kLink))->GetIdentifier());
  // Each hands the outcome of what it asks of an iterator on to the directory.
  const auto on = [](i_dir& dir, i_dir::iterator* found, auto ask) {
    const auto entry = Own(found);
    const bool answered = entry && ask(*entry);
    // Without an iterator the directory keeps the error it already has. With one, the iterator's
    // error, or its absence, becomes the directory's, so that the check below has a single place
    // to look.
    if (entry) dir.SetLastError(entry->TakeLastError());
    return answered;
  };
  // Declared outside the loop so that it outlives each directory that is given its address.
  Idle idle;
  // Each tells whether it has its result.
  const std::function<bool(posix_dir&)> operations[] = {
      [](posix_dir& dir) { return !!Own(dir.OpenI(kLink, false)); },
      [](posix_dir& dir) { return !!Own(dir.OpenDir(kLink)); },
      [](posix_dir& dir) { return !!Own(dir.OpenSpecialDir(149)); },
      [](posix_dir& dir) {
        const char16_t* path = u"a-folder-with-a-long-name/file";
        return !!Own(dir.OpenContainingDir(path));
      },
      [](posix_dir& dir) { return dir.GetFullPath() != nullptr; },
      [&](posix_dir& dir) { return dir.CompareDir(&dir_) == dir_relation::Same; },
      [](posix_dir& dir) {
        dir.CreateSymLink(u"new", kTarget);
        // Removes the link only if it was made; otherwise the error of the creation has to stay
        // for the check.
        if (!dir.HasError()) dir.Remove(u"new");
        return !dir.HasError();
      },
      [](posix_dir& dir) {
        get_device_request request{{get_device_request::kCode}};
        dir.IOCTL(request);
        return request.full_path != nullptr;
      },
      [&](posix_dir& dir) {
        dir.EnableNotification(&idle);
        return !dir.HasError();
      },
      [&](posix_dir& dir) { return on(dir, dir.GetIterator(), [](auto& entry) { return entry.GetSize() != 0; }); },
      [&](posix_dir& dir) { return on(dir, dir.GetSelfIterator(), [](auto& entry) { return *entry.GetName() != 0; }); },
      [&](posix_dir& dir) {
        return on(dir, dir.GetIterator(kLink), [](auto& entry) { return !!Own(entry.GetIdentifier()); });
      },
      [&](posix_dir& dir) {
        return on(dir, dir.GetIterator(identifier.get()), [](auto& entry) { return !!entry.GetSymLinkTarget(); });
      },
  };
  for (const auto& operation : operations) {
    SCOPED_TRACE(&operation - operations);
    // An optional, so that each round can start on a new directory object that carries neither
    // error nor state from the one before.
    std::optional<posix_dir> dir(std::in_place, scratch_.Path());
    bool done = false;
    WithEachShortage([&] { done = operation(*dir); },
                     [&] {
                       // Exactly one must hold: the result is there or an error is. A silent
                       // failure breaks this, and so does a success that leaves an error behind.
                       EXPECT_NE(done, dir->HasError());
                       // A failed removal can leave the link behind, and creating it again would
                       // then fail for a reason that has nothing to do with memory.
                       std::filesystem::remove(scratch_ / "new");
                       dir.emplace(scratch_.Path());
                     });
    // The last round ran with all its memory, so an operation that fails in any case is caught
    // here.
    EXPECT_TRUE(done);
  }
}

TEST_F(OutOfMemory, ABackupIsWholeOrFails) {
  const std::vector<Chunk> whole = ChunksOf(kLink);
  const auto identifier = Own(Own(dir_.GetIterator(kLink))->GetIdentifier());
  std::optional<MemoryChunkStream> stream;
  // A round passes with an error or with chunks equal to `whole`; a short backup without an error
  // does not. Taking the error also clears dir_ for the next round.
  WithEachShortage(
      [&] {
        backup_request request{{backup_request::kCode}, {&stream.emplace()}, identifier.get()};
        dir_.IOCTL(request);
      },
      [&] { EXPECT_TRUE(dir_.TakeLastError() || stream->chunks == whole); });
}

TEST_F(OutOfMemory, ARestoreEndsAndNeverWritesThroughALink) {
  std::optional<MemoryChunkStream> stream(std::vector<Chunk>{{4, "text"}, {4, "more"}});
  // The outcome is dropped because both success and failure are allowed here; only the file behind
  // the link is judged.
  WithEachShortage([&] { static_cast<void>(Restore(kLink, *stream)); },
                   [&] {
                     EXPECT_EQ(ReadDiskFile(scratch_.Path() / kTarget), "kept");
                     // The restore may have replaced the link, removed it or left it, so it is
                     // made anew for each round.
                     dir_.Remove(kLink);
                     dir_.CreateSymLink(kLink, kTarget);
                     // Starts the stream from its first chunk again. The chunks are copied out
                     // before emplace destroys the stream that holds them.
                     stream.emplace(std::vector<Chunk>(stream->chunks));
                   });
}

}  // namespace
}  // namespace Testing
