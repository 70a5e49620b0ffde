/*
 * Backs up a file of 256 MiB and restores one of 64 MiB, and checks that resident memory grows by
 * less than 4 MiB each time. EndlessStream is the other end of both: it counts what a backup
 * writes and makes up the zeros that a restore reads. It lends out one buffer of its own, so the
 * measured growth comes mostly from the code under test.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "file/posix/metadata_fixture.h"
#include "file/posix/metadata_ioctl.h"
#include "support/peak_memory.h"

namespace Testing {
namespace {

// A stream that keeps nothing of a backup, and whose restore is one content chunk of zeros.
class EndlessStream final : public backup_chunk_stream {
 public:
  explicit EndlessStream(std::uint64_t content_size = 0) : content_size_(content_size) {}

  // The writer keeps a reference to the stream, so the stream has to outlive it.
  backup_chunk_writer* CreateChunkWriter(int) override { return new Writer(*this); }

  i_file* NextChunk(unsigned char* kind) override {
    *kind = 4;
    // The first call gives the one chunk and sets given_; later calls return null, which ends the
    // stream.
    return std::exchange(given_, true) ? nullptr : new Zeros(content_size_);
  }

  std::uint64_t written = 0;

 private:
  struct Zeros final : i_file {
    explicit Zeros(std::uint64_t size) : left(size) {}
    // Hands out at most what is left: with 10 bytes left, reads of 8 get 8, then 2, then 0. A read
    // of 0 bytes marks the end without an error.
    void Read(void* buffer, std::uint64_t size, std::uint64_t* got) override {
      *got = std::min(size, left);
      std::fill_n(static_cast<char*>(buffer), *got, '\0');
      left -= *got;
    }
    std::uint64_t left;
  };

  // Lends the stream's one buffer, so that memory that is freed and not yet reused does not count.
  struct Lent final : raw_data {
    explicit Lent(std::vector<char>& room) { buffer = room.data(); }
    // The memory belongs to the stream's vector, so the pointer is cleared before the base
    // destructor runs.
    ~Lent() override { buffer = nullptr; }
  };

  class Writer final : public backup_chunk_writer {
   public:
    explicit Writer(EndlessStream& stream) : stream_(stream) {}
    void AllocateBuffer(raw_data** out, std::uint64_t size) override {
      // The buffer grows and never shrinks. Growing can move it, so a record lent earlier must no
      // longer be in use by then.
      stream_.room_.resize(std::max<std::size_t>(stream_.room_.size(), size));
      *out = new Lent(stream_.room_);
      (*out)->length = size;
    }
    void Write(raw_data** record) override { stream_.written += (*record)->length; }

   private:
    EndlessStream& stream_;
  };

  const std::uint64_t content_size_;
  std::vector<char> room_;
  bool given_ = false;
};

// What `action` adds to the resident memory at its peak, in KiB.
template <typename Action>
long PeakGrowthOf(Action action) {
  // A negative result means the peak could not be reset. It would pass the upper limit unnoticed,
  // hence the check.
  const long growth = PeakGrowthKiB(action);
  EXPECT_GE(growth, 0) << "the peak cannot be reset";
  return growth;
}

using MetadataMemory = Metadata;

TEST_F(MetadataMemory, ContentMovesInConstantMemory) {
  constexpr std::uint64_t kBackedUp = std::uint64_t{256} << 20, kRestored = std::uint64_t{64} << 20;
  constexpr long kMostKiB = 4096;
  // truncate makes a file of holes, which has the full length but takes up next to no disk space.
  Make("truncate -s " + std::to_string(kBackedUp) + " original");
  // Made ahead, so that its memory does not count as growth.
  const auto identifier = Own(Own(dir_.GetIterator(u"original"))->GetIdentifier());
  EndlessStream backup;
  EXPECT_LT(PeakGrowthOf([&] {
              backup_request request{{backup_request::kCode}, {&backup}, identifier.get()};
              dir_.IOCTL(request);
            }),
            kMostKiB);
  EXPECT_EQ(TakeSite(dir_), "success");
  // At least, not exactly, because the bytes of other chunks and record headers may be counted
  // too.
  EXPECT_GE(backup.written, kBackedUp);

  EndlessStream restore(kRestored);
  EXPECT_LT(PeakGrowthOf([&] {
              restore_request request{{restore_request::kCode}, {&restore}, u"copy"};
              dir_.IOCTL(request);
            }),
            kMostKiB);
  EXPECT_EQ(TakeSite(dir_), "success");
  EXPECT_EQ(StatusOf("copy").st_size, static_cast<off_t>(kRestored));
}

}  // namespace
}  // namespace Testing
