/*
 * Wraps SQLite's default VFS in one that forwards each call and can spoil reads or writes of
 * chosen files. The constructor registers the wrapper as the default, so connections that name no
 * VFS go through it, and the destructor puts the real one back. Open numbers the files as they
 * come; Break stores a fault and the highest number so far, and the I/O callbacks compare the two
 * on each call. Connections opened through the wrapper must be closed before it is destroyed, as
 * their files point back to it.
 */
#pragma once
// A disk that goes bad on cue, for store tests: while alive it is SQLite's default file layer,
// passing everything to the real one, until Break() makes every file already open fail its
// writes (an I/O error) or read back garbage. Files opened after Break() work, the way a fresh
// file elsewhere on a disk would. Tests only; one at a time.
#include <sqlite3.h>

#include <cstring>

namespace testing_support {

class FaultyDisk {
 public:
  enum class Fault { None, WritesFail, ReadsGarbage };

  FaultyDisk() {
    // Must come before the registration below, or the lookup would find this wrapper and forward
    // calls to itself.
    real_ = sqlite3_vfs_find(nullptr);
    // Copying first keeps the settings that aren't replaced below, such as the longest path
    // length.
    vfs_ = *real_;
    // Version 2 ends with xCurrentTimeInt64; SQLite then ignores the later system-call members
    // copied from the real layer.
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes for each file: our header, then the real layer's own file
    // object right behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.zName = "rocket-faulty-disk";
    vfs_.pAppData = this;
    vfs_.pNext = nullptr;
    vfs_.xOpen = &Open;
    // Forwarders pass Real(v) and not v, because the real layer expects its own structure and app
    // data.
    vfs_.xDelete = [](sqlite3_vfs* v, const char* name, int syncDir) {
      return Real(v)->xDelete(Real(v), name, syncDir);
    };
    vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
      return Real(v)->xAccess(Real(v), name, flags, out);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
      return Real(v)->xFullPathname(Real(v), name, n, out);
    };
    vfs_.xDlOpen = [](sqlite3_vfs* v, const char* name) { return Real(v)->xDlOpen(Real(v), name); };
    vfs_.xDlError = [](sqlite3_vfs* v, int n, char* out) { Real(v)->xDlError(Real(v), n, out); };
    vfs_.xDlSym = [](sqlite3_vfs* v, void* h, const char* sym) { return Real(v)->xDlSym(Real(v), h, sym); };
    vfs_.xDlClose = [](sqlite3_vfs* v, void* h) { Real(v)->xDlClose(Real(v), h); };
    vfs_.xRandomness = [](sqlite3_vfs* v, int n, char* out) { return Real(v)->xRandomness(Real(v), n, out); };
    vfs_.xSleep = [](sqlite3_vfs* v, int us) { return Real(v)->xSleep(Real(v), us); };
    vfs_.xCurrentTime = [](sqlite3_vfs* v, double* out) { return Real(v)->xCurrentTime(Real(v), out); };
    vfs_.xGetLastError = [](sqlite3_vfs* v, int n, char* out) { return Real(v)->xGetLastError(Real(v), n, out); };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
      return Real(v)->xCurrentTimeInt64(Real(v), out);
    };
    sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
  }
  ~FaultyDisk() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  // SQLite holds the address of vfs_, and pAppData holds this, so the object can't be copied.
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  // From now on, every file open at this moment has `fault`.
  void Break(Fault fault) {
    fault_ = fault;
    // With three files open this becomes 3: files 1 to 3 are faulty and a fourth works. A later
    // Break replaces the fault for the earlier files too, and Fault::None heals them.
    brokenUpTo_ = opened_;
  }

 private:
  struct File {
    // Must stay the first member: SQLite only knows a sqlite3_file pointer, and Of() casts it back
    // to File.
    sqlite3_file base;
    FaultyDisk* disk;
    int serial;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    Fault fault() const { return serial <= disk->brokenUpTo_ ? disk->fault_ : Fault::None; }
  };
  // The real file object starts directly after File, so this size must keep it aligned.
  static_assert(sizeof(File) % alignof(sqlite3_int64) == 0);

  static sqlite3_vfs* Real(sqlite3_vfs* v) { return static_cast<FaultyDisk*>(v->pAppData)->real_; }
  static File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

  static int Open(sqlite3_vfs* v, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* disk = static_cast<FaultyDisk*>(v->pAppData);
    File* file = Of(f);
    file->disk = disk;
    file->serial = ++disk->opened_;
    int rc = disk->real_->xOpen(disk->real_, name, file->real(), flags, outFlags);
    // Null methods tell SQLite that the file isn't open, so it won't call xClose on it.
    file->base.pMethods = (rc == SQLITE_OK && file->real()->pMethods) ? &kMethods : nullptr;
    return rc;
  }

  // Version 2 offers the shared-memory calls that WAL mode needs but no memory-mapped fetches, so
  // file reads must pass through xRead, where garbage can be put in. The shared-memory calls
  // themselves are never faulted.
  static constexpr sqlite3_io_methods kMethods = {
      2,
      [](sqlite3_file* f) {
        int rc = Of(f)->real()->pMethods->xClose(Of(f)->real());
        return rc;
      },
      [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
        int rc = Of(f)->real()->pMethods->xRead(Of(f)->real(), buf, n, at);
        // The result stays SQLITE_OK, so the damage shows only in the content; failed and short
        // reads keep their own code.
        if (rc == SQLITE_OK && Of(f)->fault() == Fault::ReadsGarbage) std::memset(buf, 0x5a, static_cast<size_t>(n));
        return rc;
      },
      [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
        // Returns before the real write, so the bytes on disk stay as they were.
        if (Of(f)->fault() == Fault::WritesFail) return SQLITE_IOERR_WRITE;
        return Of(f)->real()->pMethods->xWrite(Of(f)->real(), buf, n, at);
      },
      [](sqlite3_file* f, sqlite3_int64 size) { return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size); },
      [](sqlite3_file* f, int flags) {
        // Syncs fail too, so data written before Break can't be reported as safely stored
        // afterwards.
        if (Of(f)->fault() == Fault::WritesFail) return SQLITE_IOERR_FSYNC;
        return Of(f)->real()->pMethods->xSync(Of(f)->real(), flags);
      },
      [](sqlite3_file* f, sqlite3_int64* size) { return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size); },
      [](sqlite3_file* f, int lock) { return Of(f)->real()->pMethods->xLock(Of(f)->real(), lock); },
      [](sqlite3_file* f, int lock) { return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), lock); },
      [](sqlite3_file* f, int* out) { return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out); },
      [](sqlite3_file* f, int op, void* arg) { return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg); },
      [](sqlite3_file* f) { return Of(f)->real()->pMethods->xSectorSize(Of(f)->real()); },
      [](sqlite3_file* f) { return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real()); },
      [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), page, size, extend, out);
      },
      [](sqlite3_file* f, int offset, int n, int flags) {
        return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), offset, n, flags);
      },
      [](sqlite3_file* f) { Of(f)->real()->pMethods->xShmBarrier(Of(f)->real()); },
      [](sqlite3_file* f, int deleteFlag) { return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), deleteFlag); },
      nullptr,
      nullptr,
  };

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  Fault fault_ = Fault::None;
  int opened_ = 0;
  // Serials start at 1, so 0 means that no file is broken.
  int brokenUpTo_ = 0;
};

}  // namespace testing_support
