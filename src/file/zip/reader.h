#pragma once

#include <memory>

#include "file/dir.h"

// Opens `file` as a read-only archive and takes it over: the ".zip" section of an ELF file, or else the whole file.
// Null when it is no archive, or one without entries.
//
// The directory is flat, and a name finds the first entry that it matches (see "file/zip/names.h"). An entry is read
// once, from its start; the read after its last byte checks the CRC.
//
// Iterators, identifiers and entry files may outlive the directory; only the files keep the archive open. Each file,
// and each directory that `OpenDir(u".")` gives, may be used on a thread of its own.
std::unique_ptr<si_dir> OpenZipReader(std::unique_ptr<ri_file> file);
