#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "base/error_kinds.h"
#include "file/dir.h"
#include "file/identifier.h"
#include "support/empty_dir.h"
#include "support/errors.h"
#include "support/fake_dir.h"

// What the file and directory interfaces do for an implementation that overrides only what it must: each default
// is called on such an object with and without a pending error, and leaves a result and a last error.
namespace Testing {
namespace {

// Numbers in hexadecimal, texts quoted, and an object that an operation hands over as "new" or "null" (it is
// deleted here).
template <typename Value>
std::string Text(Value value) {
  if constexpr (std::is_same_v<Value, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<Value, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<Value, char16_t>) {
    return Text(String(1, value));
  } else if constexpr (std::is_same_v<Value, String>) {
    return '"' + Common::Utf16ToUtf8String(value) + '"';
  } else if constexpr (std::is_same_v<std::remove_const_t<std::remove_pointer_t<Value>>, char16_t>) {
    return value ? Text(String(value)) : "null";
  } else if constexpr (std::is_integral_v<Value>) {
    std::ostringstream out;
    out << "0x" << std::hex << std::uppercase << static_cast<std::uint64_t>(value);
    return out.str();
  } else if constexpr (std::is_pointer_v<Value>) {
    const std::unique_ptr<std::remove_pointer_t<Value>> owned(value);
    return owned ? "new" : "null";
  } else {
    return '(' + Text(value.first) + ", " + Text(value.second) + ')';
  }
}

// The head's site, code, text and parameter names; "success" for no error.
std::string Described(const Common::Error& error) {
  if (!error) return "success";
  const Common::ErrorRecord& head = *error.Head();
  std::ostringstream out;
  out << (head.file ? head.file : "?") << ' ' << (head.function ? head.function : "?") << ':' << head.line << " 0x"
      << std::hex << std::uppercase << head.code << ' ' << TextOf(error) << " (" << head.ParamNames() << ')';
  return out.str();
}

// What a default does with the last error: nothing (silent); report, unless an error is pending (guarded); report,
// whatever was there (overwriting).
enum class Kind { Silent, Guarded, Overwriting };

struct Leaves {
  Kind kind = Kind::Silent;
  std::string report;  // As `Described` gives it.
};

constexpr std::string_view kNotSupported = "0x4000E The operation is not supported. ($module)";

Leaves Silent() { return {}; }
Leaves Guarded(std::string_view site, std::string_view error = kNotSupported) {
  return {Kind::Guarded, std::string(site) + ' ' + std::string(error)};
}
Leaves Overwriting(std::string_view site) {
  return {Kind::Overwriting, std::string(site) + ' ' + std::string(kNotSupported)};
}

// What one call left behind.
struct Outcome {
  std::string result;
  Common::Error error;
};

// Makes a fresh object, gives it `before` as its last error and calls one default on it.
using Call = std::function<Outcome(const Common::Error& before)>;

template <typename Object, typename Body>
Call On(Body body) {
  return [body](const Common::Error& before) {
    Object object;
    file_object& root = object;
    root.SetLastError(before);
    std::string result;
    if constexpr (std::is_void_v<std::invoke_result_t<Body&, Object&>>) {
      body(object);
    } else {
      result = Text(body(object));
    }
    return Outcome{std::move(result), root.TakeLastError()};
  };
}

// Calls an operation without arguments through `Interface`.
template <typename Object, typename Interface, typename Result>
Call Calls(Result (Interface::*operation)()) {
  return On<Object>([operation](Interface& object) { return (object.*operation)(); });
}

struct Row {
  const char* operation;
  Leaves leaves;
  Call call;
  std::string result = {};  // Empty for an operation without one.
  std::optional<std::string> result_when_pending = std::nullopt;
};

// Sends a request that nothing handles, through `Interface`.
template <typename Interface>
void SendRequest(Interface& object) {
  ioctl_request request{FourCC("STME")};
  object.IOCTL(request);
}

class Bare final : public file_object {};

// A file of 0x20 bytes, positioned at 0x10, that writes its seeks down. Its content is empty.
class File final : public rio_file {
 public:
  void Read(void*, std::uint64_t, std::uint64_t* got) override { *got = 0; }
  void Write(const void*, std::uint64_t, std::uint64_t* put) override { *put = 0; }
  void Truncate(std::uint64_t) override {}
  std::int64_t SeekSet(std::uint64_t offset) override { return Seek("SeekSet", static_cast<std::int64_t>(offset), 0); }
  std::int64_t SeekCur(std::int64_t delta) override { return Seek("SeekCur", delta, position_); }
  std::int64_t SeekEnd(std::int64_t offset) override { return Seek("SeekEnd", offset, 0x20); }

  std::string seeks;

 private:
  std::int64_t Seek(const char* name, std::int64_t offset, std::int64_t from) {
    seeks += (seeks.empty() ? "" : " ") + std::string(name) + '(' + Text(offset) + ')';
    return position_ = from + offset;
  }

  std::int64_t position_ = 0x10;
};

// What the defaults of a random-access file do, called through `Interface`: the seeks, and the size after them.
template <typename Interface>
std::string Rewound(File& file) {
  static_cast<Interface&>(file).Rewind();
  return file.seeks;
}
template <typename Interface>
std::string Measured(File& file) {
  const std::uint64_t size = static_cast<Interface&>(file).GetSize();
  return file.seeks + " -> " + Text(size);
}

// An entry that has a name and a size, and nothing else.
class Entry final : public i_dir::iterator {
 public:
  void Next() override {}
  file_identifier* GetIdentifier() override { return nullptr; }
  const char16_t* GetName() override { return u"entry"; }
  std::uint64_t GetSize() override { return 0x30; }
  entry_type GetType() override { return entry_type::File; }
};

class InputDir final : public EmptyDir<InputDir, i_dir> {};
class SequentialDir final : public EmptyDir<SequentialDir, si_dir> {};
class RandomDir final : public EmptyDir<RandomDir, ri_dir> {};

// A writable directory that creates nothing.
class OutputDir final : public o_dir {
 public:
  ro_file* OpenO(const char16_t*, bool) override { return nullptr; }
  void Remove(const char16_t*) override {}
  void Rename(const char16_t*, const char16_t*) override {}
  void CreateDir(const char16_t*, const access_rights*) override {}
  void RemoveDir(const char16_t*) override {}

 private:
  ro_file* CreateForOutput(const char16_t*, bool, const access_rights*) override { return nullptr; }
  ro_dir* OpenDirForOutput(const char16_t*) override { return nullptr; }
  ro_dir* OpenContainingDirForOutput(const char16_t*&) override { return nullptr; }
};

// A guest's directory without files, as the agent implements one.
class GuestDir final : public FakeDir {
 public:
  GuestDir() : FakeDir(NoFiles()) {}

 private:
  static FakeFolder& NoFiles() {
    static FakeFolder folder;
    return folder;
  }
};

class Unclonable final : public file_identifier {
 public:
  file_identifier* Clone() const override { return nullptr; }
};

struct State {
  const char* name;
  Common::Error error;
  bool pending;
};

TEST(InterfaceDefaults, KeepOrReplaceThePendingErrorAsTheirKindSays) {
  constexpr Common::ErrorLocation kEarlier{1, "tests", "Earlier", 1};
  const State states[] = {
      {"without an error", {}, false},
      {"after an error of code 0", Common::Error::Adopt(Common::ErrorKinds::NewPlain(0, kEarlier)), false},
      {"while an error is pending", Common::Error(FileError::Canceled, kEarlier), true},
  };
  using iterator = i_dir::iterator;

  const Row rows[] = {
      // The files.
      {"file_object::IOCTL", Guarded("core/common/file_object IOCTL:28"), On<Bare>(SendRequest<file_object>)},
      {"file_object::IOCTL of a file", Guarded("core/common/file_object IOCTL:28"), On<File>(SendRequest<rio_file>)},
      {"o_file::Flush", Silent(), Calls<File>(&o_file::Flush)},
      {"raccess_file::Rewind", Silent(), On<File>(Rewound<raccess_file>), "SeekSet(0x0)"},
      {"raccess_file::Rewind through sized_file", Silent(), On<File>(Rewound<sized_file>), "SeekSet(0x0)"},
      {"raccess_file::GetSize", Silent(), On<File>(Measured<raccess_file>),
       "SeekCur(0x0) SeekEnd(0x0) SeekSet(0x10) -> 0x20"},
      {"raccess_file::GetSize through sized_file", Silent(), On<File>(Measured<sized_file>),
       "SeekCur(0x0) SeekEnd(0x0) SeekSet(0x10) -> 0x20"},
      {"raccess_file::Unlock", Guarded("core/include/file/file Unlock:79"),
       On<File>([](raccess_file& file) { file.Unlock(0, 1); })},
      {"ri_file::LockShared", Guarded("core/include/file/file LockShared:94"),
       On<File>([](ri_file& file) { file.LockShared(0, 1, true); })},
      {"ro_file::LockExclusive", Guarded("core/include/file/file LockExclusive:105"),
       On<File>([](ro_file& file) { file.LockExclusive(0, 1, false); })},

      // The readable directories.
      {"i_dir::Reopen", Silent(), Calls<InputDir>(&i_dir::Reopen), "null"},
      {"i_dir::OpenSpecialDir", Overwriting("core/include/file/dir OpenSpecialDir:178"),
       On<InputDir>([](i_dir& dir) { return dir.OpenSpecialDir(0); }), "null"},
      {"i_dir::GetFullPath", Silent(), Calls<InputDir>(&i_dir::GetFullPath), "null"},
      {"i_dir::GetFlags", Silent(), Calls<InputDir>(&i_dir::GetFlags), "0x89"},
      {"i_dir::GetDriveSize", Overwriting("core/file/dir GetDriveSize:27"), On<InputDir>([](i_dir& dir) {
         std::uint64_t total = 1, free_bytes = 1, available = 1;
         dir.GetDriveSize(&total, &free_bytes, &available);
         return Text(total) + ' ' + Text(free_bytes) + ' ' + Text(available);
       }),
       "0x0 0x0 0x0"},
      {"i_dir::GetVolumeLabel", Overwriting("core/file/dir GetVolumeLabel:35"), On<InputDir>([](i_dir& dir) {
         char16_t label[] = u"xy";
         dir.GetVolumeLabel(label, 3);
         return String(label);
       }),
       R"("")"},
      {"i_dir::GetVolumeLabel into no room", Overwriting("core/file/dir GetVolumeLabel:35"),
       On<InputDir>([](i_dir& dir) {
         char16_t label[] = u"xy";
         dir.GetVolumeLabel(label, 0);
         return String(label);
       }),
       R"("xy")"},
      {"i_dir::IsSeparator", Silent(), On<InputDir>([](i_dir& dir) {
         return Text(dir.IsSeparator(u'/')) + ' ' + Text(dir.IsSeparator(u'\\')) + ' ' + Text(dir.IsSeparator(u':'));
       }),
       "true true false"},
      {"i_dir::GetSeparator", Silent(), Calls<InputDir>(&i_dir::GetSeparator), R"("\")"},
      {"i_dir::IsPosix", Silent(), Calls<InputDir>(&i_dir::IsPosix), "false"},
      {"i_dir::IOCTL", Overwriting("core/include/file/dir IOCTL:194"), On<InputDir>(SendRequest<i_dir>)},
      {"i_dir::IOCTL through file_object", Overwriting("core/include/file/dir IOCTL:194"),
       On<InputDir>(SendRequest<file_object>)},
      {"i_dir::EnableNotification", Overwriting("core/include/file/dir EnableNotification:196"),
       On<InputDir>([](i_dir& dir) { dir.EnableNotification(nullptr); })},
      {"i_dir::ContinueNotification", Silent(), Calls<InputDir>(&i_dir::ContinueNotification)},
      {"i_dir::ResolveSymLinks", Silent(), On<InputDir>([](i_dir& dir) {
         const the_identifier entry(u"name", "native");
         return dir.ResolveSymLinks(&entry);
       }),
       "(new, new)", "(new, null)"},
      {"i_dir::ResolveSymLinks of no entry", Silent(),
       On<InputDir>([](i_dir& dir) { return dir.ResolveSymLinks(nullptr); }), "(new, null)"},
      {"i_dir::ResolveSymLinks without memory for the copy",
       Guarded("core/file/dir ResolveSymLinks:49", "0x40006 Not enough memory to complete the operation. ($module)"),
       On<InputDir>([](i_dir& dir) {
         const Unclonable entry;
         return dir.ResolveSymLinks(&entry);
       }),
       "(null, null)", "(new, null)"},
      {"i_dir::Reserved26", Silent(), Calls<InputDir>(&i_dir::Reserved26), "0x0"},
      {"i_dir::Reserved27", Silent(), Calls<InputDir>(&i_dir::Reserved27), "(0x0, 0x0)"},
      {"i_dir::Reserved28", Silent(), Calls<InputDir>(&i_dir::Reserved28), "0x0"},
      {"si_dir::Reopen", Silent(), Calls<SequentialDir>(&i_dir::Reopen), "null"},
      {"si_dir::OpenSpecialDir", Overwriting("core/include/file/dir OpenSpecialDir:276"),
       On<SequentialDir>([](i_dir& dir) { return dir.OpenSpecialDir(0); }), "null"},
      {"ri_dir::Reopen", Silent(), Calls<RandomDir>(&i_dir::Reopen), "null"},
      {"ri_dir::OpenSpecialDir", Overwriting("core/include/file/dir OpenSpecialDir:290"),
       On<RandomDir>([](i_dir& dir) { return dir.OpenSpecialDir(0); }), "null"},

      // The writable directories.
      {"o_dir::CreateHardLink", Overwriting("core/include/file/dir CreateHardLink:218"),
       On<OutputDir>([](o_dir& dir) { dir.CreateHardLink(u"new", u"old"); })},
      {"o_dir::CreateSymLink", Overwriting("core/include/file/dir CreateSymLink:223"),
       On<OutputDir>([](o_dir& dir) { dir.CreateSymLink(u"new", u"target"); })},
      {"o_dir::SetAccessRights", Overwriting("core/include/file/dir SetAccessRights:229"),
       On<OutputDir>([](o_dir& dir) {
         const access_rights rights{0, 0600};
         dir.SetAccessRights(u"a", &rights);
       })},
      {"o_dir::SetDOSAttributes", Overwriting("core/include/file/dir SetDOSAttributes:232"),
       On<OutputDir>([](o_dir& dir) { dir.SetDOSAttributes(u"a", 0); })},
      {"o_dir::SetUnixPermissions", Overwriting("core/include/file/dir SetUnixPermissions:235"),
       On<OutputDir>([](o_dir& dir) { dir.SetUnixPermissions(u"a", 0600); })},
      {"o_dir::SetUnixOwner", Overwriting("core/include/file/dir SetUnixOwner:238"),
       On<OutputDir>([](o_dir& dir) { dir.SetUnixOwner(u"a", 0, 0); })},
      {"o_dir::CreateDeviceNode", Overwriting("core/include/file/dir CreateDeviceNode:243"),
       On<OutputDir>([](o_dir& dir) { dir.CreateDeviceNode(u"a", entry_type::Fifo, 0600, 0, 0); })},
      {"o_dir::IOCTL", Overwriting("core/include/file/dir IOCTL:244"), On<OutputDir>(SendRequest<o_dir>)},
      {"o_dir::IOCTL through file_object", Overwriting("core/include/file/dir IOCTL:244"),
       On<OutputDir>(SendRequest<file_object>)},
      {"rio_dir::Reopen", Silent(), Calls<GuestDir>(&i_dir::Reopen), "new"},
      {"rio_dir::OpenSpecialDir", Overwriting("core/include/file/dir OpenSpecialDir:334"),
       On<GuestDir>([](i_dir& dir) { return dir.OpenSpecialDir(0); }), "null"},
      {"rio_dir::IOCTL", Overwriting("core/include/file/dir IOCTL:194"), On<GuestDir>(SendRequest<rio_dir>)},
      {"rio_dir::IOCTL through o_dir", Overwriting("core/include/file/dir IOCTL:194"),
       On<GuestDir>(SendRequest<o_dir>)},
      {"rio_dir::IOCTL through file_object", Overwriting("core/include/file/dir IOCTL:194"),
       On<GuestDir>(SendRequest<file_object>)},
      // Its own Create fails, OpenDir gives a new object and OpenContainingDir fails.
      {"rio_dir's o_dir::Create", Silent(), On<GuestDir>([](o_dir& dir) { return dir.Create(u"a", false, nullptr); }),
       "null"},
      {"rio_dir's o_dir::OpenDir", Silent(), On<GuestDir>([](o_dir& dir) { return dir.OpenDir(u"a"); }), "new"},
      {"rio_dir's o_dir::OpenContainingDir", Silent(), On<GuestDir>([](o_dir& dir) {
         const char16_t* path = u"a/b";
         return dir.OpenContainingDir(path);
       }),
       "null"},

      // The iterator.
      {"iterator::GetNameVariant", Silent(), Calls<Entry>(&iterator::GetNameVariant), R"("entry")"},
      {"iterator::GetAllocatedSize", Silent(), Calls<Entry>(&iterator::GetAllocatedSize), "0x30"},
      {"iterator::GetModificationTime", Silent(), Calls<Entry>(&iterator::GetModificationTime), "0x0"},
      {"iterator::GetChangeTime", Silent(), Calls<Entry>(&iterator::GetChangeTime), "0x0"},
      {"iterator::GetCreationTime", Silent(), Calls<Entry>(&iterator::GetCreationTime), "0x0"},
      {"iterator::GetAccessTime", Silent(), Calls<Entry>(&iterator::GetAccessTime), "0x0"},
      {"iterator::GetDOSAttributes", Silent(), Calls<Entry>(&iterator::GetDOSAttributes), "0xFFFFFFFF"},
      {"iterator::GetUnixMode", Silent(), Calls<Entry>(&iterator::GetUnixMode), "0xFFFFFFFF"},
      {"iterator::IsHidden", Silent(), Calls<Entry>(&iterator::IsHidden), "false"},
      {"iterator::GetUnixOwner", Silent(), Calls<Entry>(&iterator::GetUnixOwner), "0xFFFFFFFF"},
      {"iterator::GetUnixGroup", Silent(), Calls<Entry>(&iterator::GetUnixGroup), "0xFFFFFFFF"},
      {"iterator::GetLinkCount", Silent(), Calls<Entry>(&iterator::GetLinkCount), "0x1"},
      {"iterator::GetDeviceMajor", Silent(), Calls<Entry>(&iterator::GetDeviceMajor), "0x0"},
      {"iterator::GetDeviceMinor", Silent(), Calls<Entry>(&iterator::GetDeviceMinor), "0x0"},
      {"iterator::GetInode", Silent(), Calls<Entry>(&iterator::GetInode), "0x0"},
      {"iterator::GetSymLinkTarget", Silent(), Calls<Entry>(&iterator::GetSymLinkTarget), "null"},
      {"iterator::Reserved5", Silent(), Calls<Entry>(&iterator::Reserved5), "0x0"},
      {"iterator::Reserved7", Silent(), Calls<Entry>(&iterator::Reserved7), "0x0"},
      {"iterator::Reserved20", Silent(), Calls<Entry>(&iterator::Reserved20), "0x0"},
      {"iterator::Reserved24", Silent(), Calls<Entry>(&iterator::Reserved24), "0x1"},
      {"file_object::IOCTL of an iterator", Guarded("core/common/file_object IOCTL:28"),
       On<Entry>(SendRequest<iterator>)},
  };

  for (const Row& row : rows) {
    for (const State& state : states) {
      SCOPED_TRACE(std::string(row.operation) + ' ' + state.name);
      const Outcome outcome = row.call(state.error);
      const bool reports = row.leaves.kind == Kind::Overwriting || (row.leaves.kind == Kind::Guarded && !state.pending);
      EXPECT_EQ(Described(outcome.error), reports ? row.leaves.report : Described(state.error));
      EXPECT_EQ(outcome.result, state.pending ? row.result_when_pending.value_or(row.result) : row.result);
    }
  }
}

}  // namespace
}  // namespace Testing
