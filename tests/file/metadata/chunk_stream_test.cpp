/*
 * Pins the binary interface of the chunk stream types: the virtual table slots of their methods
 * and the byte offsets of their bases and fields. Reordering virtual functions, bases or fields
 * changes these numbers, and code built against the old layout would then call or read the wrong
 * place.
 */
#include "file/metadata/chunk_stream.h"

#include <gmock/gmock.h>

#include "file/metadata/fakes.h"
#include "file/metadata/requests.h"
#include "support/slots.h"

namespace Testing {
namespace {

using testing::ElementsAre;

// Gives the distance in bytes from the start of whole to each part, which may be a field or a base
// class subobject.
template <typename Whole, typename... Parts>
std::vector<std::ptrdiff_t> OffsetsIn(const Whole& whole, const Parts&... parts) {
  return {reinterpret_cast<const char*>(&parts) - reinterpret_cast<const char*>(&whole)...};
}

TEST(ChunkStreamContract, Slots) {
  EXPECT_EQ(SlotOf(&backup_chunk_stream::CreateChunkWriter), 0);
  EXPECT_EQ(SlotOf(&backup_chunk_stream::NextChunk), 3);
  EXPECT_EQ(SlotOf(&backup_chunk_writer::Write), 3);
  EXPECT_EQ(SlotOf(&buffer_factory::AllocateBuffer), 0);
  EXPECT_EQ(SlotOf(&backup_callback::Progress), 2);
  EXPECT_EQ(SlotOf(&backup_callback::IsCanceled), 3);
  EXPECT_EQ(SlotOf(&backup_callback::AskSecurityWriting), 4);
}

TEST(ChunkStreamContract, Layouts) {
  MemoryChunkStream stream;
  const std::unique_ptr<backup_chunk_writer> writer(stream.CreateChunkWriter(1));
  // The casts yield the base subobjects, so this shows file_object at the start and buffer_factory
  // directly behind it.
  EXPECT_THAT(OffsetsIn(*writer, static_cast<file_object&>(*writer), static_cast<buffer_factory&>(*writer)),
              ElementsAre(0, sizeof(file_object)));

  const raw_data data;
  // The offsets assume pointers and lengths of 8 bytes; the first 8 bytes of the object lie before
  // buffer.
  EXPECT_THAT(OffsetsIn(data, data.buffer, data.length, data.offset), ElementsAre(8, 16, 24));
  const backup_params params;
  EXPECT_THAT(OffsetsIn(params, params.stream, params.callback, params.options), ElementsAre(0, 8, 16));
  const get_named_value_request get{};
  EXPECT_THAT(OffsetsIn(get, get.name, get.value), ElementsAre(8, 16));
  const set_named_value_request set{};
  EXPECT_THAT(OffsetsIn(set, set.name, set.value), ElementsAre(8, 16));
}

}  // namespace
}  // namespace Testing
