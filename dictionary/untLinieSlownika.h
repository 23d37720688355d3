// SPDX-License-Identifier: GPL-3.0-or-later
// The line list of one dictionary file: its coded lines, kept exactly as read.
//
// One list may be shared by several dictionary objects (the window-side and
// the engine-side object of a dictionary). The list owns the one lock they all
// use: searches and reads hold it shared, edits hold it exclusive. Nobody holds
// it while calling into a dictionary operation, so an edit that searches first
// never waits for itself.
//
// A loaded file is kept as one block; its lines point into it, so loading
// costs one read and one pass over the bytes, or, for a shipped file with a
// sound line index beside it, no pass at all (see untIndeksLinii.h). A line
// written by an edit owns its own text. The list is owned by whoever loads it; the dictionary objects
// only point at it.
//
// Lines stay coded; the keys searches read are decoded once, the first time
// a search reaches a line, and kept with the list (see TKluczeLinii), so that
// the window-side and engine-side objects of a dictionary share them.
#pragma once

#include "foundation/ByteSet.h"
#include "platform/SafeFile.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace pramik2 {

// One coded line: a view of the loaded block, or a text of its own. A list
// holds one of these for every line of a dictionary (some millions with both
// directions loaded), so it is kept to a pointer and a length.
class TLinia {
  public:
    TLinia() = default;
    // A line that owns its text.
    TLinia(std::string_view text);
    TLinia(const std::string& text) : TLinia(std::string_view(text)) {}
    TLinia(const char* text) : TLinia(std::string_view(text)) {}
    // A line that points into a block the list keeps alive.
    static TLinia Borrowed(std::string_view text) {
        TLinia line;
        line.data_ = text.data();
        line.size_ = CheckedSize(text.size());
        return line;
    }
    TLinia(TLinia&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          owned_(std::exchange(other.owned_, false)) {}
    TLinia& operator=(TLinia&& other) noexcept {
        if (this != &other) {
            Free();
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
            owned_ = std::exchange(other.owned_, false);
        }
        return *this;
    }
    ~TLinia() { Free(); }

    std::string_view View() const { return {data_, size_}; }
    operator std::string_view() const { return View(); }
    std::size_t size() const { return size_; }
    friend bool operator==(const TLinia& a, std::string_view b) { return a.View() == b; }

    // The longest line a list holds.
    static constexpr std::size_t kMaxSize = 0xFFFFFFFFu;

  private:
    static std::uint32_t CheckedSize(std::size_t size);
    void Free() noexcept {
        if (owned_) delete[] data_;
    }
    const char* data_ = nullptr; // its own text stays put when the line moves
    std::uint32_t size_ = 0;
    bool owned_ = false;
};

// What the key of a line depends on: the class of the dictionary object that
// reads it and every setting of that object its reading or its order could
// use. Objects with equal signatures read each line to the same key and
// share one cache of keys.
struct TSygnaturaKluczy {
    std::type_index Class = typeid(void);
    int CodecMode = 0;
    // A setting of the class's own that changes its keys.
    int Variant = 0;
    // Kind, languages, sort alphabet, separators.
    std::array<unsigned char, 9> Bytes{};
    std::string Marker;
    std::array<ByteSet, 13> CharSets{};
    bool operator==(const TSygnaturaKluczy&) const = default;
};

// The key of one line as a search reads it: the key itself and its collation
// skeleton, made once and never changed while the line stands.
struct TKlucz {
    std::string_view Key;
    std::string_view Skeleton;
    // The skeleton alone orders this key against a search text whose
    // skeleton differs (it is not empty and holds no letter the sort
    // alphabet leaves unranked).
    bool SkeletonDecides = false;
};

// The decoded keys of a list's lines under one key signature: a slot per
// line, filled the first time a search reads the line. Searches fill slots
// under the list's shared lock, each slot published once by an atomic
// exchange, so several readers may fill at once and none waits; the list
// keeps the slots in step with every change it makes under the exclusive
// lock.
class TKluczeLinii {
  public:
    TKluczeLinii(TSygnaturaKluczy signature, std::size_t lines, std::uint64_t version);
    ~TKluczeLinii();
    TKluczeLinii(const TKluczeLinii&) = delete;
    TKluczeLinii& operator=(const TKluczeLinii&) = delete;

    const TSygnaturaKluczy Signature;
    // The version of the lines the keys hold for.
    std::uint64_t Version;

    // The key of line i when it was made already.
    std::optional<TKlucz> Get(std::size_t i) const;
    // Stores the key made for line i unless another reader stored one first;
    // gives the one that stands.
    TKlucz Publish(std::size_t i, std::string_view key, std::string_view skeleton,
                   bool skeletonDecides) const;

    // Changes in step with the lines (the caller holds the exclusive lock).
    void Insert(std::size_t i, std::size_t count);
    void Erase(std::size_t first, std::size_t last);
    void Forget(std::size_t i);
    void Resize(std::size_t lines);

  private:
    static TKlucz Read(const char* record);
    // Room for a record, cut from the pool.
    char* Take(std::size_t size) const;
    // Storage of the slots taken zeroed from calloc: for a list of many lines
    // that is fresh memory of the kernel, already zero, so making the slots
    // costs no pass over them, and slots of lines no search reaches are
    // never touched. Only the constructor's slots rely on it; every other
    // slot is given its null.
    template <typename T> struct TZeroed {
        using value_type = T;
        TZeroed() = default;
        template <typename U> TZeroed(const TZeroed<U>&) {}
        T* allocate(std::size_t n) {
            if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
            throw std::bad_alloc();
        }
        void deallocate(T* p, std::size_t) { std::free(p); }
        // A slot made without a value keeps the zero the memory came with.
        template <typename U> void construct(U*) noexcept {}
        template <typename U, typename... A> void construct(U* p, A&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
        }
        template <typename U> bool operator==(const TZeroed<U>&) const { return true; }
    };
    mutable std::vector<char*, TZeroed<char*>> slots_; // records in the pool, null until made
    // The records, packed into blocks that go with the keys: no allocation
    // and no allocator overhead per record. A record of a line that changes
    // stays in the pool until the keys go (edits are few; the keys are made
    // afresh when the list is read again).
    mutable std::mutex poolMutex_;
    mutable std::vector<std::unique_ptr<char[]>> pool_;
    mutable char* next_ = nullptr;
    mutable std::size_t left_ = 0;
};

// The coded lines of a list, used like a vector. Every change goes through a
// member that keeps the cached keys in step; reading is as a vector's, except
// that a line is given as a view (a TLinia that borrows its text), valid until
// the list changes.
//
// The lines of a file with a line index are not made one by one: they are
// read through the index's line starts, straight from the mapped file. The
// first change makes the list's own line records, as a load without an
// index would have.
//
// Mutable iterators may change lines behind the cache's back, so taking one
// counts as a change that the cached keys cannot follow: they are made afresh
// when next asked for. Like every change it is made under the exclusive lock
// and taken right where the lines change; reading code takes the const
// iterators.
class TLinieListy {
  public:
    using value_type = TLinia;
    using size_type = std::size_t;
    using iterator = std::vector<TLinia>::iterator;

    // Reads the lines by position; its lines are views, as the list's own.
    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = TLinia;
        using difference_type = std::ptrdiff_t;
        using reference = TLinia;
        using pointer = void;

        const_iterator() = default;
        const_iterator(const TLinieListy* list, std::size_t i) : list_(list), i_(i) {}
        TLinia operator*() const { return (*list_)[i_]; }
        TLinia operator[](difference_type n) const { return (*list_)[i_ + static_cast<std::size_t>(n)]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) { return {list_, i_++}; }
        const_iterator& operator--() {
            --i_;
            return *this;
        }
        const_iterator operator--(int) { return {list_, i_--}; }
        const_iterator& operator+=(difference_type n) {
            i_ += static_cast<std::size_t>(n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            i_ -= static_cast<std::size_t>(n);
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.i_ <=> b.i_; }
        std::size_t Index() const { return i_; }

      private:
        const TLinieListy* list_ = nullptr;
        std::size_t i_ = 0;
    };

    TLinieListy();
    ~TLinieListy();
    TLinieListy(const TLinieListy&) = delete;
    TLinieListy& operator=(const TLinieListy&) = delete;

    std::size_t size() const { return starts_ ? mappedCount_ : lines_.size(); }
    bool empty() const { return size() == 0; }
    TLinia operator[](std::size_t i) const {
        if (starts_)
            return TLinia::Borrowed(std::string_view(base_ + starts_[i], starts_[i + 1] - starts_[i] - 1));
        return TLinia::Borrowed(lines_[i].View());
    }
    TLinia front() const { return (*this)[0]; }
    TLinia back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    iterator begin();
    iterator end();

    void reserve(std::size_t n);
    void clear();
    void push_back(TLinia line);
    template <typename... A> void emplace_back(A&&... args) { push_back(TLinia(std::forward<A>(args)...)); }
    const_iterator insert(const_iterator pos, TLinia line);
    const_iterator erase(const_iterator pos);
    const_iterator erase(const_iterator first, const_iterator last);
    void resize(std::size_t n);
    // Takes other's lines in place of these, which other gets.
    void swap(std::vector<TLinia>& other);
    // Hands the lines over, leaving the list empty.
    std::vector<TLinia> Release();
    // Takes the lines of a mapped file through its line index: line i is
    // [base + starts[i], base + starts[i + 1] - 1). Whoever maps the file
    // keeps both mapped while the list reads them.
    void UseMapped(const char* base, std::span<const std::uint32_t> starts);

    // The same by position.
    void Insert(std::size_t i, TLinia line);
    void Erase(std::size_t i);
    void Replace(std::size_t i, TLinia line);

    // Changes with every change of the lines; no two lists, nor two states of
    // one list, share a version.
    std::uint64_t Version() const { return version_; }
    // The cached keys of these lines under a signature, made on first use;
    // null when every slot holds another signature. The caller holds the
    // list's lock (shared or exclusive) while it reads them.
    std::shared_ptr<const TKluczeLinii> Keys(const TSygnaturaKluczy& signature) const;

  private:
    // Before the first change of mapped lines: a record of their own for
    // each (still viewing the mapped file).
    void MakeOwnRecords();
    // Before a change the list can follow: the keys still in step.
    std::vector<TKluczeLinii*> KeysInStep();
    // After it: they hold for the new version.
    void Changed(const std::vector<TKluczeLinii*>& inStep);
    void DropKeys();

    std::vector<TLinia> lines_;
    // Mapped lines, when starts_ is set (then lines_ is empty).
    const char* base_ = nullptr;
    const std::uint32_t* starts_ = nullptr;
    std::size_t mappedCount_ = 0;
    // Read by searches under the shared lock, and changed by a mutable
    // iterator, which a reader might take by mistake.
    std::atomic<std::uint64_t> version_;
    // Few signatures ever read one list (the window-side and engine-side
    // readings of one dictionary). A search holds the keys it took, so keys
    // replaced meanwhile go only when the last search lets them go.
    static constexpr std::size_t kKeySets = 4;
    mutable std::array<std::atomic<std::shared_ptr<TKluczeLinii>>, kKeySets> keySets_{};
};

// Lines by position, from a list or from line records of one's own.
class TWidokLinii {
  public:
    TWidokLinii(const TLinieListy& list) : list_(&list), size_(list.size()) {}
    TWidokLinii(const std::vector<TLinia>& lines) : lines_(lines.data()), size_(lines.size()) {}
    std::size_t size() const { return size_; }
    std::string_view operator[](std::size_t i) const { return list_ ? (*list_)[i].View() : lines_[i].View(); }

  private:
    const TLinieListy* list_ = nullptr;
    const TLinia* lines_ = nullptr;
    std::size_t size_ = 0;
};

// The file beside a dictionary file where its damaged lines are kept.
std::string DamagedLinesFileOf(const std::string& path);
// Adds the lines (those not there already) to the damaged-lines file of
// path, written safely; a failure is described in the result.
SaveResult KeepDamagedLinesAside(const std::string& path, const std::vector<std::string>& lines);

class TLinieSlownika {
  public:
    // The coded lines. Read them under Mutex (shared), change them under
    // Mutex (exclusive).
    TLinieListy Items;
    mutable std::shared_mutex Mutex;

    // Line count under a shared lock.
    int Count() const;
    // A copy of line i under a shared lock; empty outside the list.
    std::string Get(int i) const;
    // Empties the list under an exclusive lock.
    void Clear();

    // Replaces the list by the lines of a text file (LF or CR LF ends a line;
    // a last line without an end counts). False, with the list left as it was,
    // when the file cannot be read or is not a regular file (a folder, a FIFO
    // or a device in its place). With a codec mode every line is checked
    // against its check byte: a damaged line is left out and counted in
    // DamagedLines, so that it is never shown as an entry, and the caller
    // reports the count once for the file.
    //
    // Shared maps a file that only an installation replaces (the program's
    // own dictionaries) straight from the page cache instead of copying it:
    // no copy to make at every start, and the pages are shared by every
    // running program. Only for files always replaced whole (a new file
    // renamed over the old one), never written in place: the user's files
    // are read into memory of their own. Its pages are made present at once,
    // for a file read from the start; SharedOnDemand maps it the same way but
    // leaves its pages to come as they are read, for a file that may not be
    // read at all (the other direction's), which then takes no memory.
    enum class TOdczyt { Copied, Shared, SharedOnDemand };
    bool LoadFromFile(const std::string& path, int codecMode = 0, TOdczyt how = TOdczyt::Copied);

    // The last load read the lines through the file's line index.
    bool Indexed = false;

    // Lines left out as damaged by the last load, and their bytes (so that
    // they can be kept aside rather than lost when the file is saved).
    int DamagedLines = 0;
    std::vector<std::string> DamagedText;

    // This program's own changes since the list was read or last saved, by
    // key: the coded line that now stands under the key, or none where the
    // key's line was removed. Edits note them under the exclusive lock; a
    // save applies them to the file as it is on disk, so that another
    // program's changes to the same file are kept. Emptied by a load.
    std::map<std::string, std::optional<std::string>> Changes;
    // For each key in Changes, the coded line that stood under it when this
    // program first changed it (none: no line), so that a save can tell the
    // senses another program added or removed meanwhile from its own.
    std::map<std::string, std::optional<std::string>> ChangeBases;

    // The bytes of a loaded file: mapped memory of its own, so that it is
    // given back whole when the list lets it go.
    class TBlok {
      public:
        TBlok() = default;
        explicit TBlok(std::size_t size);
        // The file of fd mapped read-only, its pages present at once when
        // populate says so.
        static TBlok Mapped(int fd, std::size_t size, bool populate);
        // A mapped file's pages leave this process (not the page cache): they
        // come back, unchanged, when next read.
        void LetPagesGo() const;
        // The same for the whole pages of part, a part of this block.
        void LetPagesGo(std::string_view part) const;
        ~TBlok();
        TBlok(TBlok&& other) noexcept;
        TBlok& operator=(TBlok&& other) noexcept;
        const char* data() const { return data_; }
        std::size_t size() const { return size_; }
        std::string_view View() const { return {data_, size_}; }
        // False when the memory could not be had.
        bool Ok() const { return data_ != nullptr || size_ == 0; }

      private:
        char* data_ = nullptr;
        std::size_t size_ = 0;
    };

  private:
    TBlok block_;
    // The line index of a mapped file, when it had a sound one.
    TBlok index_;
};

} // namespace pramik2
