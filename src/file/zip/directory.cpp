#include "file/zip/directory.h"

#include <new>
#include <string_view>

#include "file/zip/entry_file.h"
#include "file/zip/errors.h"

using Zip::kReaderSource;

namespace {

// Null for null, and for an identifier of another kind of directory.
const Zip::Place* PlaceOf(const file_identifier* identifier) {
  const auto* const ours = dynamic_cast<const zip_identifier*>(identifier);
  return ours ? &ours->Place() : nullptr;
}

// Ends an opener of `dir`. `object` is null when there was no memory for it.
template <typename Object>
Object* HandOut(file_object& dir, Object* object) {
  if (!object) return dir.Fail(FileError::OutOfMemory, kReaderSource.At("HandOut", 270));
  dir.ResetLastError();
  return object;
}

}  // namespace

si_file* zip_file_impl::OpenI(const char16_t* name, bool) {
  const Zip::EntryRun run = LookUp(name);
  return run.empty() ? nullptr : Open(run.front());
}

si_file* zip_file_impl::OpenI(iterator& entry, bool) {
  const auto* const ours = dynamic_cast<const zip_iterator*>(&entry);
  if (!ours || ours->HasError()) return Fail(FileError::OpenFailed, kReaderSource.At("OpenI", 480));
  return Open(ours->Entry());
}

si_file* zip_file_impl::OpenI(const file_identifier* entry, bool) {
  const Zip::Place* const place = PlaceOf(entry);
  return place ? Open(place->run.front()) : Fail(FileError::OpenFailed, kReaderSource.At("OpenI", 499));
}

si_dir* zip_file_impl::OpenDir(const char16_t* name) {
  if (name && std::u16string_view(name) == u".") return Duplicate();
  return Fail(FileError::NotSupported, kReaderSource.At("OpenDir", 285));
}

si_dir* zip_file_impl::OpenDir(iterator&) { return Fail(FileError::NotSupported, kReaderSource.At("OpenDir", 291)); }

si_dir* zip_file_impl::OpenDir(const file_identifier*) {
  return Fail(FileError::NotSupported, kReaderSource.At("OpenDir", 297));
}

si_dir* zip_file_impl::OpenContainingDir(const char16_t*&) { return Duplicate(); }

i_dir::iterator* zip_file_impl::GetIterator() { return Iterate({state_->directory, state_->directory->Entries()}); }

i_dir::iterator* zip_file_impl::GetIterator(const char16_t* name) {
  const Zip::EntryRun run = LookUp(name);
  return run.empty() ? nullptr : Iterate({state_->directory, run});
}

i_dir::iterator* zip_file_impl::GetIterator(const file_identifier* entry) {
  const Zip::Place* const place = PlaceOf(entry);
  return place ? Iterate(*place) : Fail(FileError::NotFound, kReaderSource.At("GetIterator", 541));
}

i_dir::iterator* zip_file_impl::GetSelfIterator() {
  return Fail(FileError::NotSupported, kReaderSource.At("GetSelfIterator", 547));
}

dir_relation zip_file_impl::CompareDir(i_dir* other) {
  return other == this ? dir_relation::Same : dir_relation::Elsewhere;
}

int zip_file_impl::CompareIdentifiers(const file_identifier* left, const file_identifier* right) {
  const Zip::Place* const first = PlaceOf(left);
  const Zip::Place* const second = PlaceOf(right);
  return first && second && first->run.data() == second->run.data() ? 0 : 1;
}

Zip::EntryRun zip_file_impl::LookUp(const char16_t* name) {
  const Zip::EntryRun run = state_->directory->Find(name);
  if (run.empty()) SetLastError(Zip::NoMoreEntries());
  return run;
}

si_file* zip_file_impl::Open(const Zip::Entry& entry) {
  return HandOut(*this, Zip::OpenEntry(state_, entry.header).release());
}

i_dir::iterator* zip_file_impl::Iterate(Zip::Place place) {
  return HandOut(*this, new (std::nothrow) zip_iterator(std::move(place)));
}

si_dir* zip_file_impl::Duplicate() {
  auto* const duplicate = new (std::nothrow) zip_file_impl(state_);
  if (duplicate) duplicate->SetLastError(LastError());
  return HandOut(*this, duplicate);
}
