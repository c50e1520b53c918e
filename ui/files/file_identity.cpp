// SPDX-License-Identifier: MIT
// Identities of files from stat, compared field by field.
#include "ui/files/file_identity.h"

#include <sys/stat.h>

namespace zelk {

namespace {

// Turns a stat result, asked for by path or by open descriptor, into an identity that operator==
// can compare; when the call fails the identity is a default one, with `exists` false.
FileIdentity fromStat(const struct stat& st) {
  FileIdentity id;
  id.exists = true;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.modified = st.st_mtim;
  return id;
}

}  // namespace

bool operator==(const FileIdentity& a, const FileIdentity& b) {
  if (a.exists != b.exists) return false;
  // Two absent files are equal whatever their other fields hold.
  if (!a.exists) return true;
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

FileIdentity identifyFile(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return {};
  return fromStat(st);
}

FileIdentity identifyOpenFile(int fd) {
  struct stat st;
  // Asking the descriptor describes the file actually open, even if its path now names another.
  if (::fstat(fd, &st) != 0) return {};
  return fromStat(st);
}

}  // namespace zelk
