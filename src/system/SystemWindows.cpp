// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows half: the same calls by the Win32 API on wide paths. A file is
// opened binary and not inherited, with every sharing allowed (FILE_SHARE_DELETE
// too), so that a rename may replace a file another copy still reads; a
// replacement is MoveFileExW with write-through, after the caller has closed
// its own handle of the old file.
#ifdef _WIN32
// windows.h first: the shell headers below need its types.
#include <windows.h>

#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <sddl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <winioctl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <random>
#include <vector>

#include "system/System.h"

namespace grafinka::sys {

namespace {

// The length -1 makes the count include the closing NUL, so "ab" gives n = 3 and the string is cut
// back to 2 characters. A failed conversion gives an empty string, which the file calls then
// refuse as a path.
std::wstring Szeroki(const char* utf8) {
  const int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  if (n <= 0) return {};
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8, -1, w.data(), n);
  w.resize(static_cast<std::size_t>(n - 1));
  return w;
}

// POSIX errno of a Win32 error.
int Errno(DWORD e) {
  // Callers branch on these values: the bitmap loader tries its second folder only on ENOENT, and
  // mkstemp draws a new name only on EEXIST. A code moved to another group changes those paths.
  // Whatever is not listed becomes EINVAL.
  switch (e) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_CURRENT_DIRECTORY:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
      return ENOSYS;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
      return EIO;
    default:
      return EINVAL;
  }
}

// The default argument is evaluated where Blad is called, so it must come straight after the
// failed call. Code that has to close a handle first saves the error and passes it in, since the
// cleanup may overwrite it.
int Blad(DWORD e = ::GetLastError()) {
  errno = Errno(e);
  return -1;
}

// The handle stays owned by the descriptor: it is borrowed for one call and must not be closed
// through CloseHandle.
HANDLE Uchwyt(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

timespec Czas(const FILETIME& f) {
  // 100 ns since 1601 -> ns since 1970.
  const std::uint64_t t = (std::uint64_t(f.dwHighDateTime) << 32) | f.dwLowDateTime;
  // The constant is the 11644473600 seconds between the two epochs in 100 ns units. For t =
  // 116444736010000005 the rest is 10000005, which gives 1 s and 5 * 100 = 500 ns.
  const std::uint64_t od1970 = t - 116444736000000000ULL;
  return timespec{static_cast<time_t>(od1970 / 10000000ULL), static_cast<long>((od1970 % 10000000ULL) * 100)};
}

int StatUchwytu(HANDLE h, Stat* st) {
  BY_HANDLE_FILE_INFORMATION i;
  if (!::GetFileInformationByHandle(h, &i)) return Blad();
  *st = Stat{};
  // The structure is reset only after the query succeeded, so a failure leaves the caller's data
  // alone. Fields not set here stay zero, the owner and group among them.
  st->st_dev = i.dwVolumeSerialNumber;
  // Volume serial and file index together identify the file whatever its name; the bitmap cache
  // compares both to notice a replaced file.
  st->st_ino = (std::uint64_t(i.nFileIndexHigh) << 32) | i.nFileIndexLow;
  st->st_nlink = i.nNumberOfLinks;
  st->st_mtim = Czas(i.ftLastWriteTime);
  // The change time of NTFS (any write, rename or attribute change) stands
  // for the status-change time; the last write where it is not kept.
  FILE_BASIC_INFO b{};
  if (::GetFileInformationByHandleEx(h, FileBasicInfo, &b, sizeof b) && b.ChangeTime.QuadPart != 0) {
    FILETIME f{b.ChangeTime.LowPart, static_cast<DWORD>(b.ChangeTime.HighPart)};
    st->st_ctim = Czas(f);
  } else {
    st->st_ctim = st->st_mtim;
  }
  const DWORD typ = ::GetFileType(h);
  // The folder test comes first because a folder's handle is also of type FILE_TYPE_DISK and would
  // otherwise pass for a regular file.
  if (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    st->st_mode = S_IFDIR | 0700;
  } else if (typ == FILE_TYPE_DISK) {
    st->st_mode = S_IFREG | ((i.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0400 : 0600);
    st->st_size = static_cast<std::int64_t>((std::uint64_t(i.nFileSizeHigh) << 32) | i.nFileSizeLow);
  } else {
    st->st_mode = S_IFCHR | 0600;
  }
  return 0;
}

// A reparse point that stands for another name (a symbolic link, a
// junction), as opposed to one that keeps a file's data elsewhere (a cloud
// placeholder), which is the file itself.
bool Dowiazanie(HANDLE h) {
  // The handle must have been opened with FILE_FLAG_OPEN_REPARSE_POINT; without it the system has
  // already followed the link and the target would be examined. A failed query counts as "not a
  // link".
  FILE_ATTRIBUTE_TAG_INFO t{};
  if (!::GetFileInformationByHandleEx(h, FileAttributeTagInfo, &t, sizeof t)) return false;
  return (t.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsReparseTagNameSurrogate(t.ReparseTag);
}

int StatSciezki(const std::wstring& s, Stat* st, bool dowiazania = false) {
  // FILE_READ_ATTRIBUTES asks for no access to the contents, and FILE_FLAG_BACKUP_SEMANTICS is
  // what lets CreateFileW open a folder at all.
  HANDLE h = ::CreateFileW(
      s.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | (dowiazania ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
  if (h == INVALID_HANDLE_VALUE) return Blad();
  const bool link = dowiazania && Dowiazanie(h);
  const int w = StatUchwytu(h, st);
  // Taken before CloseHandle, which may replace the last error; it has meaning only when w is
  // negative.
  const DWORD e = ::GetLastError();
  ::CloseHandle(h);
  if (w < 0) return Blad(e);
  // The handle was of the link itself, so the type set by StatUchwytu is replaced here, while the
  // times and identity remain those of the link. The size is given as 0, so it cannot be used to
  // size a readlink buffer.
  if (link) {
    st->st_mode = S_IFLNK | 0777;
    st->st_size = 0;
    return 0;
  }
  if (st->st_mode & S_IFREG) {
    // A file marked read-only refuses writes to everybody, as mode 0444 would.
    const DWORD a = ::GetFileAttributesW(s.c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY)) st->st_mode = S_IFREG | 0400;
  }
  return 0;
}

// Translates POSIX open flags into one CreateFileW call, checks what was really opened, and only
// then wraps the handle in a CRT descriptor. Each failure returns -1 with errno set and no handle
// left open.
int Otworz(const std::wstring& s, int flagi, int tryb) {
  DWORD dostep = 0;
  switch (flagi & (O_RDONLY | O_WRONLY | O_RDWR)) {
    case O_WRONLY:
      dostep = GENERIC_WRITE;
      break;
    case O_RDWR:
      dostep = GENERIC_READ | GENERIC_WRITE;
      break;
    default:
      dostep = GENERIC_READ;
      break;
  }
  DWORD tworzenie = OPEN_EXISTING;
  // The order of the tests decides: O_CREAT with O_EXCL wins over O_TRUNC, so an existing file is
  // refused with EEXIST and never emptied. O_EXCL without O_CREAT has no effect.
  if ((flagi & O_CREAT) && (flagi & O_EXCL))
    tworzenie = CREATE_NEW;
  else if ((flagi & O_CREAT) && (flagi & O_TRUNC))
    tworzenie = CREATE_ALWAYS;
  else if (flagi & O_CREAT)
    tworzenie = OPEN_ALWAYS;
  else if (flagi & O_TRUNC)
    tworzenie = TRUNCATE_EXISTING;
  DWORD atrybuty = FILE_ATTRIBUTE_NORMAL;
  if (flagi & O_DIRECTORY) {
    // A folder is opened for reading whatever access was asked, and the backup flag replaces the
    // normal attribute because CreateFileW refuses folders without it.
    dostep = GENERIC_READ;
    atrybuty = FILE_FLAG_BACKUP_SEMANTICS;
  } else if ((flagi & O_CREAT) && !(tryb & 0200)) {
    // Only the owner's write bit of the mode is used: 0400 creates a read-only file, 0600 and 0644
    // a normal one. The attribute does not limit the handle that creates the file, so its contents
    // can still be written.
    atrybuty = FILE_ATTRIBUTE_READONLY;
  }
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, (flagi & O_CLOEXEC) ? FALSE : TRUE};
  // O_NOFOLLOW: the reparse point itself is opened and refused when it stands
  // for another name; any other reparse point is opened as the file it is.
  const DWORD bezDowiazan = (flagi & O_NOFOLLOW) ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
  HANDLE h = ::CreateFileW(s.c_str(), dostep, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa,
                           tworzenie, atrybuty | bezDowiazan, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Blad();
  // The check is made on the open handle and not on the name, so it concerns the very object that
  // was opened.
  if (bezDowiazan) {
    FILE_ATTRIBUTE_TAG_INFO t{};
    if (::GetFileInformationByHandleEx(h, FileAttributeTagInfo, &t, sizeof t) &&
        (t.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      ::CloseHandle(h);
      if (IsReparseTagNameSurrogate(t.ReparseTag)) {
        errno = ELOOP;
        return -1;
      }
      // A reparse point that is no link has to be opened again without the flag, because the first
      // handle gives the raw reparse point and not the file's data.
      h = ::CreateFileW(s.c_str(), dostep, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa,
                        tworzenie, atrybuty, nullptr);
      if (h == INVALID_HANDLE_VALUE) return Blad();
    }
  }
  // With backup semantics CreateFileW opens plain files as well, so O_DIRECTORY must be enforced
  // by looking at the attributes.
  if (flagi & O_DIRECTORY) {
    BY_HANDLE_FILE_INFORMATION i;
    if (!::GetFileInformationByHandle(h, &i) || !(i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
      ::CloseHandle(h);
      errno = ENOTDIR;
      return -1;
    }
  }
  int crt = _O_BINARY;
  if ((flagi & (O_RDONLY | O_WRONLY | O_RDWR)) == O_RDONLY || (flagi & O_DIRECTORY)) crt |= _O_RDONLY;
  if (flagi & O_APPEND) crt |= _O_APPEND;
  // From here the descriptor owns the handle and close() releases both. Only when no descriptor
  // could be made is the handle still this function's to close.
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(h), crt);
  if (fd < 0) {
    ::CloseHandle(h);
    errno = EMFILE;
  }
  return fd;
}

int Przenies(const std::wstring& z, const std::wstring& na, bool zastap) {
  // MOVEFILE_COPY_ALLOWED is left out, so a move to another volume fails with EXDEV instead of
  // becoming a copy that could be seen half done. Without the replace flag an existing target
  // gives EEXIST.
  DWORD f = MOVEFILE_WRITE_THROUGH;
  if (zastap) f |= MOVEFILE_REPLACE_EXISTING;
  if (!::MoveFileExW(z.c_str(), na.c_str(), f)) return Blad();
  return 0;
}

}  // namespace

int open(const wchar_t* s, int flagi, int tryb) { return Otworz(s, flagi, tryb); }
int open(const char* s, int flagi, int tryb) { return Otworz(Szeroki(s), flagi, tryb); }
int close(int fd) { return ::_close(fd); }

ssize read(int fd, void* b, std::size_t n) {
  DWORD r = 0;
  // ReadFile takes a 32-bit count: 4 GiB would be cut to 0 and look like the end of the file. One
  // call therefore moves at most 1 GiB, and a caller wanting more must loop.
  if (!::ReadFile(Uchwyt(fd), b, static_cast<DWORD>(n > 0x40000000 ? 0x40000000 : n), &r, nullptr)) {
    // A pipe whose writing end was closed reports an error here where POSIX reports the end of
    // data, so it is turned into 0.
    if (::GetLastError() == ERROR_BROKEN_PIPE || ::GetLastError() == ERROR_HANDLE_EOF) return 0;
    return Blad();
  }
  return r;
}

ssize write(int fd, const void* b, std::size_t n) {
  DWORD w = 0;
  // Capped at 1 GiB as in read(), so the result may be smaller than n and the caller must go on
  // with the rest.
  if (!::WriteFile(Uchwyt(fd), b, static_cast<DWORD>(n > 0x40000000 ? 0x40000000 : n), &w, nullptr))
    return Blad();
  return w;
}

ssize pread(int fd, void* b, std::size_t n, offset o) {
  OVERLAPPED ov{};
  // The 64-bit offset is split into two halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
  ov.Offset = static_cast<DWORD>(o);
  ov.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(o) >> 32);
  DWORD r = 0;
  if (!::ReadFile(Uchwyt(fd), b, static_cast<DWORD>(n > 0x40000000 ? 0x40000000 : n), &r, &ov)) {
    // With an explicit offset, a read at or past the end fails with ERROR_HANDLE_EOF instead of
    // succeeding with no bytes; callers get the usual 0.
    if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
    return Blad();
  }
  return r;
}

ssize pwrite(int fd, const void* b, std::size_t n, offset o) {
  OVERLAPPED ov{};
  ov.Offset = static_cast<DWORD>(o);
  ov.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(o) >> 32);
  DWORD w = 0;
  if (!::WriteFile(Uchwyt(fd), b, static_cast<DWORD>(n > 0x40000000 ? 0x40000000 : n), &w, &ov))
    return Blad();
  return w;
}

int fsync(int fd) {
  HANDLE h = Uchwyt(fd);
  BY_HANDLE_FILE_INFORMATION i;
  // A folder counts as synced without any work, so code that syncs the parent folder after a
  // rename runs unchanged; the renames here are themselves write-through.
  if (::GetFileInformationByHandle(h, &i) && (i.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return 0;
  if (::FlushFileBuffers(h)) return 0;
  // A console or pipe keeps nothing to flush.
  if (::GetFileType(h) != FILE_TYPE_DISK) return 0;
  if (::GetLastError() != ERROR_ACCESS_DENIED) return Blad();
  // Flushing needs write access: a descriptor open for reading only flushes
  // through a second handle of the same file.
  HANDLE z = ::ReOpenFile(h, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
  if (z == INVALID_HANDLE_VALUE) return Blad();
  const BOOL w = ::FlushFileBuffers(z);
  // Saved before the second handle is closed, so that the error reported is that of the flush.
  const DWORD e = ::GetLastError();
  ::CloseHandle(z);
  return w ? 0 : Blad(e);
}

int fstat(int fd, Stat* st) { return StatUchwytu(Uchwyt(fd), st); }
int stat(const wchar_t* s, Stat* st) { return StatSciezki(s, st); }
int stat(const char* s, Stat* st) { return StatSciezki(Szeroki(s), st); }
// Unlike stat, these open the link itself, and so only they can report S_IFLNK.
int lstat(const wchar_t* s, Stat* st) { return StatSciezki(s, st, true); }
int lstat(const char* s, Stat* st) { return StatSciezki(Szeroki(s), st, true); }

namespace {
// The reparse data of a symbolic link or a junction (ntifs.h's layout).
struct TDaneDowiazania {
  // Name offsets and lengths are in bytes, not characters, and the offsets count from the start of
  // the name area behind these fields.
  ULONG ReparseTag;
  USHORT ReparseDataLength, Reserved;
  USHORT SubstituteNameOffset, SubstituteNameLength, PrintNameOffset, PrintNameLength;
};
}  // namespace

// What the link says, one step: the name shown to users where it has one,
// otherwise the name the system substitutes, without its "\??\" prefix.
ssize readlink(const wchar_t* s, char* b, std::size_t n) {
  HANDLE h =
      ::CreateFileW(s, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Blad();
  // The largest size reparse data can have, so one call is enough and no retry with a bigger
  // buffer is needed.
  std::vector<BYTE> d(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
  DWORD ile = 0;
  const BOOL ok = ::DeviceIoControl(h, FSCTL_GET_REPARSE_POINT, nullptr, 0, d.data(),
                                    static_cast<DWORD>(d.size()), &ile, nullptr);
  const DWORD e = ::GetLastError();
  ::CloseHandle(h);
  // A file that is no reparse point gives EINVAL, as POSIX readlink does for anything but a link.
  if (!ok) return e == ERROR_NOT_A_REPARSE_POINT ? (errno = EINVAL, -1) : Blad(e);
  const auto* r = reinterpret_cast<const TDaneDowiazania*>(d.data());
  // A symbolic link's names follow a flags word that a junction lacks.
  std::size_t poczatek = sizeof(TDaneDowiazania);
  // The fields above take 4 + 6 * 2 = 16 bytes, so the names of a junction begin at byte 16 and
  // those of a symbolic link, after its 4-byte flags, at byte 20. Other reparse tags have a
  // different layout and are refused.
  if (r->ReparseTag == IO_REPARSE_TAG_SYMLINK)
    poczatek += sizeof(ULONG);
  else if (r->ReparseTag != IO_REPARSE_TAG_MOUNT_POINT)
    return errno = EINVAL, -1;
  auto nazwa = [&](USHORT od, USHORT dl) {
    // A name reaching beyond the bytes the system returned is treated as absent, so the buffer is
    // not read past its filled part.
    if (poczatek + od + dl > ile) return std::wstring();
    return std::wstring(reinterpret_cast<const wchar_t*>(d.data() + poczatek + od), dl / sizeof(wchar_t));
  };
  std::wstring w = nazwa(r->PrintNameOffset, r->PrintNameLength);
  if (w.empty()) {
    w = nazwa(r->SubstituteNameOffset, r->SubstituteNameLength);
    if (w.starts_with(L"\\??\\UNC\\"))
      w = L"\\\\" + w.substr(8);
    else if (w.starts_with(L"\\??\\"))
      w = w.substr(4);
  }
  const std::string u = Utf8(std::filesystem::path(w));
  // As in POSIX, the text is cut to n bytes and gets no closing NUL. With 10 bytes of text and n =
  // 4 the result is 4, so a result equal to n may mean a cut name.
  const std::size_t k = u.size() < n ? u.size() : n;
  std::memcpy(b, u.data(), k);
  return static_cast<ssize>(k);
}
// The temporary wide string lives until the whole expression ends, so its c_str() stays valid
// during the call; the other narrow overloads rely on the same rule.
ssize readlink(const char* s, char* b, std::size_t n) { return readlink(Szeroki(s).c_str(), b, n); }
int rename(const wchar_t* z, const wchar_t* na) { return Przenies(z, na, true); }
int rename(const char* z, const char* na) { return Przenies(Szeroki(z), Szeroki(na), true); }
int rename_noreplace(const wchar_t* z, const wchar_t* na) { return Przenies(z, na, false); }
int rename_noreplace(const char* z, const char* na) { return Przenies(Szeroki(z), Szeroki(na), false); }
int unlink(const wchar_t* s) { return ::DeleteFileW(s) ? 0 : Blad(); }
int unlink(const char* s) { return unlink(Szeroki(s).c_str()); }
// The mode is ignored: with no security attributes given, the new folder takes its rights from its
// parent's ACL.
int mkdir(const wchar_t* s, int) { return ::CreateDirectoryW(s, nullptr) ? 0 : Blad(); }
int mkdir(const char* s, int t) { return mkdir(Szeroki(s).c_str(), t); }
int rmdir(const wchar_t* s) { return ::RemoveDirectoryW(s) ? 0 : Blad(); }
int rmdir(const char* s) { return rmdir(Szeroki(s).c_str()); }
int chmod(const wchar_t* s, int tryb) {
  const DWORD a = ::GetFileAttributesW(s);
  if (a == INVALID_FILE_ATTRIBUTES) return Blad();
  // On a folder the read-only attribute does not prevent adding files, so folders are left as they
  // are and success is reported.
  if (a & FILE_ATTRIBUTE_DIRECTORY) return 0;
  // Only the owner's write bit counts: 0644 clears the read-only attribute and 0444 sets it. The
  // other attributes are carried over.
  const DWORD n = (tryb & 0200) ? (a & ~DWORD(FILE_ATTRIBUTE_READONLY)) : (a | FILE_ATTRIBUTE_READONLY);
  if (n != a && !::SetFileAttributesW(s, n)) return Blad();
  return 0;
}
int chmod(const char* s, int tryb) { return chmod(Szeroki(s).c_str(), tryb); }
int chdir(const wchar_t* s) { return ::SetCurrentDirectoryW(s) ? 0 : Blad(); }
int chdir(const char* s) { return chdir(Szeroki(s).c_str()); }
// Both succeed without changing anything, so callers must not count on them to narrow access to a
// file.
int fchmod(int, int) { return 0; }
int fchown(int, uid_t, gid_t) { return 0; }
// 0, the superuser's id, only for an elevated administrator; every other
// user is 1. Files report owner 0: Windows keeps owners in ACLs.
uid_t geteuid() {
  HANDLE t = nullptr;
  // If the token cannot be opened or queried, the process counts as an ordinary user.
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &t)) return 1;
  TOKEN_ELEVATION e{};
  DWORD n = 0;
  const bool admin = ::GetTokenInformation(t, TokenElevation, &e, sizeof e, &n) && e.TokenIsElevated;
  ::CloseHandle(t);
  return admin ? 0 : 1;
}
gid_t getegid() { return geteuid(); }
int getpid() { return static_cast<int>(::GetCurrentProcessId()); }

namespace {

// Compares s with one of the system's well-known accounts; a SID that cannot be built counts as no
// match.
bool Sid(WELL_KNOWN_SID_TYPE t, PSID s) {
  BYTE b[SECURITY_MAX_SID_SIZE];
  DWORD n = sizeof b;
  return ::CreateWellKnownSid(t, nullptr, b, &n) && ::EqualSid(b, s);
}
bool Administracyjny(PSID s) { return Sid(WinLocalSystemSid, s) || Sid(WinBuiltinAdministratorsSid, s); }

// The TOKEN_USER in the returned bytes holds a pointer into those same bytes, so the vector must
// outlive every use of the SID. An empty vector means the user could not be determined.
std::vector<BYTE> UzytkownikTokena() {
  std::vector<BYTE> b;
  HANDLE t = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &t)) return b;
  DWORD n = 0;
  ::GetTokenInformation(t, TokenUser, nullptr, 0, &n);
  b.resize(n);
  // The call before this one is expected to fail and serves only to learn the size; this one fills
  // the buffer.
  if (!n || !::GetTokenInformation(t, TokenUser, b.data(), n, &n)) b.clear();
  ::CloseHandle(t);
  return b;
}

std::string TekstSid(PSID s) {
  LPWSTR t = nullptr;
  if (!::ConvertSidToStringSidW(s, &t)) return {};
  std::string w = Utf8(std::filesystem::path(t));
  ::LocalFree(t);
  return w;
}

std::string NazwaKonta(PSID s) {
  wchar_t nazwa[256], domena[256];
  DWORD n = 256, d = 256;
  SID_NAME_USE rodzaj;
  // An account that cannot be resolved, such as a deleted one, or a name too long for the buffers
  // is shown as its textual SID.
  if (!::LookupAccountSidW(nullptr, s, nazwa, &n, domena, &d, &rodzaj)) return TekstSid(s);
  // After success d is the length of the domain without its NUL, so 0 means there is none.
  // Otherwise the parts are joined, as in "BUILTIN\Administrators".
  return Utf8(std::filesystem::path(d ? std::wstring(domena) + L"\\" + nazwa : std::wstring(nazwa)));
}

// Rights that change a file or what a folder holds.
constexpr DWORD PrawaZapisu = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_DELETE_CHILD | DELETE | WRITE_DAC |
                              WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;

}  // namespace

int Ochrona(int fd, TOchrona* o) {
  // The owner and the DACL are pointers into the descriptor sd, so both may be used only until the
  // LocalFree at the end.
  PSID wlasciciel = nullptr;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR sd = nullptr;
  const DWORD e =
      ::GetSecurityInfo(Uchwyt(fd), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                        &wlasciciel, nullptr, &dacl, nullptr, &sd);
  // GetSecurityInfo returns its error directly and does not promise to set the last error, hence
  // the explicit argument.
  if (e != ERROR_SUCCESS) return Blad(e);
  *o = TOchrona{};
  const std::vector<BYTE> ja = UzytkownikTokena();
  const PSID mojSid = ja.empty() ? nullptr : reinterpret_cast<const TOKEN_USER*>(ja.data())->User.Sid;
  if (wlasciciel) {
    o->wlasciciel = TekstSid(wlasciciel);
    o->moj = mojSid && ::EqualSid(wlasciciel, mojSid);
    // Asked of the domain controller only for a message.
    if (!o->moj) o->nazwa = NazwaKonta(wlasciciel);
    o->administratora = Administracyjny(wlasciciel);
  }
  // No DACL at all lets everybody do everything.
  o->zapisInnych = dacl == nullptr;
  // A DACL that exists but has no entries grants nothing to anybody, so the loop leaves the flag
  // false, the opposite of a missing DACL.
  for (DWORD i = 0; dacl && i < dacl->AceCount; ++i) {
    ACE_HEADER* a = nullptr;
    // Only entries that grant access to this object count; inherit-only ones concern its children.
    // Denials are not subtracted, so a right that is granted and also denied is still reported as
    // writable by others.
    if (!::GetAce(dacl, i, reinterpret_cast<void**>(&a)) || a->AceType != ACCESS_ALLOWED_ACE_TYPE ||
        (a->AceFlags & INHERIT_ONLY_ACE))
      continue;
    const auto* dozwolone = reinterpret_cast<ACCESS_ALLOWED_ACE*>(a);
    const PSID kto = const_cast<DWORD*>(&dozwolone->SidStart);
    if (!(dozwolone->Mask & PrawaZapisu)) continue;
    // Rights of the owner, this user, SYSTEM and the Administrators are expected and do not count
    // as others. An entry letting Users append data passes all these tests and sets the flag,
    // while one that only lets them read was dropped by the mask above.
    if ((wlasciciel && ::EqualSid(kto, wlasciciel)) || (mojSid && ::EqualSid(kto, mojSid)) ||
        Administracyjny(kto) || Sid(WinCreatorOwnerSid, kto) || Sid(WinCreatorOwnerRightsSid, kto))
      continue;
    o->zapisInnych = true;
  }
  ::LocalFree(sd);
  return 0;
}

int JestDowiazaniem(const std::filesystem::path& s, Stat* st) {
  // The attributes answer for ordinary files without opening them, and st is then left untouched.
  // It is filled only for reparse points, including those that turn out not to be links and give
  // 0.
  const DWORD a = ::GetFileAttributesW(s.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) return Blad();
  if (!(a & FILE_ATTRIBUTE_REPARSE_POINT)) return 0;
  if (lstat(s.c_str(), st) < 0) return -1;
  return S_ISLNK(st->st_mode) ? 1 : 0;
}

// Windows has no sticky folders: a link is followed in a folder of this user,
// SYSTEM or the Administrators that nobody else may write.
bool WolnoPodazac(const std::filesystem::path& katalog, const Stat&) {
  const int fd = open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  TOchrona o;
  // The fields of o are looked at only if Ochrona succeeded. Any failure, here or at the open,
  // means the link is not followed.
  const bool w = Ochrona(fd, &o) == 0 && (o.moj || o.administratora) && !o.zapisInnych;
  close(fd);
  return w;
}

int ZablokujPlik(int fd) {
  OVERLAPPED ov{};
  // One byte at offset 0 is locked, so all parties must use this same range to exclude each other.
  // Windows enforces it: reading that byte through another handle fails while the lock is held.
  // Closing the descriptor releases it.
  if (::LockFileEx(Uchwyt(fd), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov)) return 0;
  const DWORD e = ::GetLastError();
  // A lock held by somebody else gets its own errno; the general table would make it EACCES, not
  // to be told from missing rights.
  if (e == ERROR_LOCK_VIOLATION || e == ERROR_IO_PENDING) {
    errno = EAGAIN;
    return -1;
  }
  // A file system that keeps no locks.
  if (e == ERROR_NOT_SUPPORTED || e == ERROR_INVALID_FUNCTION) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return Blad(e);
}

int dostep(const wchar_t* s, int tryb) {
  const DWORD a = ::GetFileAttributesW(s);
  if (a == INVALID_FILE_ATTRIBUTES) return Blad();
  // Existence is all that is checked unless writing is asked about; a request for reading alone
  // succeeds for any name whose attributes can be read.
  if (!(tryb & W_OK)) return 0;
  if (!(a & FILE_ATTRIBUTE_DIRECTORY)) {
    if (a & FILE_ATTRIBUTE_READONLY) {
      errno = EACCES;
      return -1;
    }
    // Rights live in ACLs: an open for writing asks them.
    HANDLE h = ::CreateFileW(s, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return Blad();
    ::CloseHandle(h);
    return 0;
  }
  // A folder: whether its ACL lets this user add a file, asked by opening
  // the folder for that right (nothing in it changes).
  HANDLE h = ::CreateFileW(s, FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Blad();
  ::CloseHandle(h);
  return 0;
}
int dostep(const char* s, int tryb) { return dostep(Szeroki(s).c_str(), tryb); }

// Windows has no file systems of made-up files.
bool PlikJadra(const wchar_t*) { return false; }
bool PlikJadra(const char*) { return false; }
std::int64_t MiejsceWolne(const char* s) {
  ULARGE_INTEGER wolne;
  // The first output is the space available to this user, which under a quota can be less than
  // what the disk has free. A failure gives -1.
  if (!::GetDiskFreeSpaceExW(Szeroki(s).c_str(), &wolne, nullptr, nullptr)) return -1;
  return static_cast<std::int64_t>(wolne.QuadPart);
}

int mkstemp(char* wzor) {
  const std::size_t n = std::strlen(wzor);
  if (n < 6 || std::strcmp(wzor + n - 6, "XXXXXX") != 0) {
    errno = EINVAL;
    return -1;
  }
  // Being static, the generator goes on from call to call instead of repeating names. The process
  // id in the seed separates programs started within the same tick.
  static std::minstd_rand los(::GetCurrentProcessId() ^ ::GetTickCount());
  const char znaki[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int proba = 0; proba < 100; ++proba) {
    // 36 is the 26 letters and 10 digits, leaving out the closing NUL of the array. The caller's
    // template is overwritten in place and ends up holding the name of the created file.
    for (std::size_t i = n - 6; i < n; ++i) wzor[i] = znaki[los() % 36];
    const int fd = open(wzor, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL is what makes the name unique, the random letters only make a clash rare. Other
    // errors, such as a missing folder, would recur with any name and are returned at once.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

std::filesystem::path SciezkaProgramu(int* blad) {
  std::vector<wchar_t> b(MAX_PATH);
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, b.data(), static_cast<DWORD>(b.size()));
    if (n == 0) {
      if (blad) *blad = Errno(::GetLastError());
      return {};
    }
    // A path that does not fit is cut and the buffer's full size is returned, so only a smaller n
    // proves it complete. Otherwise the buffer grows from 260 to 520 characters and so on.
    if (n < b.size()) {
      if (blad) *blad = 0;
      return std::filesystem::path(std::wstring(b.data(), n));
    }
    b.resize(b.size() * 2);
  }
}

std::filesystem::path KatalogDanychUzytkownika() {
  PWSTR s = nullptr;
  std::filesystem::path w;
  if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &s) == S_OK) w = std::filesystem::path(s);
  ::CoTaskMemFree(s);
  // The environment variable is consulted only when the system gave no folder; if it is unset or
  // empty too, the caller gets an empty path.
  if (w.empty())
    if (const wchar_t* e = ::_wgetenv(L"APPDATA"); e && *e) w = e;
  return w;
}

std::filesystem::path KatalogDanychWspolnych() {
  PWSTR s = nullptr;
  std::filesystem::path w;
  if (::SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &s) == S_OK) w = std::filesystem::path(s);
  ::CoTaskMemFree(s);
  if (w.empty())
    if (const wchar_t* e = ::_wgetenv(L"ProgramData"); e && *e) w = e;
  return w;
}

bool WGrupie(const std::string& nazwa) {
  const std::wstring n = Szeroki(nazwa.c_str());
  BYTE sid[SECURITY_MAX_SID_SIZE];
  DWORD rozmiar = sizeof sid, domena = 0;
  SID_NAME_USE rodzaj;
  ::LookupAccountNameW(nullptr, n.c_str(), sid, &rozmiar, nullptr, &domena, &rodzaj);
  // The first lookup is made without room for the domain, to learn the length it needs. An unknown
  // name makes the second lookup fail, which gives false.
  std::wstring d(domena + 1, L'\0');
  // The first call may have changed the size, so the full capacity is stated again.
  rozmiar = sizeof sid;
  if (!::LookupAccountNameW(nullptr, n.c_str(), sid, &rozmiar, d.data(), &domena, &rodzaj)) return false;
  BOOL jest = FALSE;
  // A null token means the caller's own, and only enabled groups count: an administrator running
  // without elevation is not reported as a member of Administrators.
  return ::CheckTokenMembership(nullptr, sid, &jest) && jest;
}

std::string Utf8(const std::filesystem::path& p) {
  const std::wstring& w = p.native();
  // The length is passed explicitly, so n counts no closing NUL and fits the string exactly. An
  // empty path makes the call return 0 and gives an empty string.
  const int n =
      ::WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0)
    ::WideCharToMultiByte(CP_UTF8, 0, w.c_str(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

std::filesystem::path Sciezka(const std::string& utf8) {
  // Goes through UTF-16 because a path built from narrow characters would be read in the system's
  // code page on Windows. The text ends at its first NUL.
  return std::filesystem::path(Szeroki(utf8.c_str()));
}

std::vector<std::string> Argumenty(int, char**) {
  int n = 0;
  // The arguments given to main are in the system's code page and may have lost characters, so the
  // wide command line is split anew. Index 0, the program's name, is left out; a failed split
  // gives an empty list.
  wchar_t** w = ::CommandLineToArgvW(::GetCommandLineW(), &n);
  std::vector<std::string> a;
  for (int i = 1; w && i < n; ++i) a.push_back(Utf8(std::filesystem::path(w[i])));
  ::LocalFree(w);
  return a;
}

// Has to run before the standard streams are used, or earlier text would still go through the old
// code page and line-end translation. The code pages concern the console only; redirected output
// receives the bytes as they are.
void PrzygotujKonsole() {
  ::SetConsoleOutputCP(CP_UTF8);
  ::SetConsoleCP(CP_UTF8);
  // The same bytes as on Linux: no "\r" before each "\n" of an export.
  ::_setmode(0, _O_BINARY);
  ::_setmode(1, _O_BINARY);
  ::_setmode(2, _O_BINARY);
}

}  // namespace grafinka::sys
#endif
