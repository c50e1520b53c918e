// SPDX-License-Identifier: MIT
// A temporary file beside the target, flushed, then renamed over it.
#include "ui/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/files/file_identity.h"
#include "ui/text/ui_text.h"

namespace zelk {

bool writeFileAtomically(const std::string& path, const std::string& content, std::string& error,
                         FileIdentity* written) {
  std::string tmp = path + ".tmp-XXXXXX";
  const int fd = mkstemp(tmp.data());
  if (fd < 0) {
    error = fillArgs(uiText("AtomicFile", "cannot create a file beside it (%1)"),
                     {std::strerror(errno)});
    return false;
  }
  // `pattern` names what failed, %1 the system's reason.
  auto fail = [&](const std::string& pattern) {
    error = fillArgs(pattern, {std::strerror(errno)});
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  };
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(uiText("AtomicFile", "cannot write it (%1)"));
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fchmod(fd, 0644) != 0) return fail(uiText("AtomicFile", "cannot set its permissions (%1)"));
  if (::fsync(fd) != 0) return fail(uiText("AtomicFile", "cannot flush it to disk (%1)"));
  // The rename keeps the inode, size and modification time seen here.
  if (written != nullptr) *written = identifyOpenFile(fd);
  if (::close(fd) != 0) {
    error = fillArgs(uiText("AtomicFile", "cannot close it (%1)"), {std::strerror(errno)});
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    error = fillArgs(uiText("AtomicFile", "cannot replace it (%1)"), {std::strerror(errno)});
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const std::string::size_type slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace zelk
