// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/untLinieSlownika.h"

#include "dictionary/untIndeksLinii.h"
#include "foundation/untKod.h"
#include "foundation/untStaleApp.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

namespace pramik2 {

// ---------------------------------------------------------------------------
// One line

std::uint32_t TLinia::CheckedSize(std::size_t size) {
    if (size > kMaxSize) throw std::length_error("a dictionary line longer than 4 GB");
    return static_cast<std::uint32_t>(size);
}

TLinia::TLinia(std::string_view text) : size_(CheckedSize(text.size())), owned_(true) {
    auto* own = new char[text.size() == 0 ? 1 : text.size()];
    std::memcpy(own, text.data(), text.size());
    data_ = own;
}

// ---------------------------------------------------------------------------
// Cached keys

namespace {

// A key record: the key's length, the skeleton's length, whether the skeleton
// decides, then the bytes of both.
constexpr std::size_t kRecordHeader = 2 * sizeof(std::uint32_t) + 1;

} // namespace

TKluczeLinii::TKluczeLinii(TSygnaturaKluczy signature, std::size_t lines, std::uint64_t version)
    : Signature(std::move(signature)), Version(version), slots_(lines) {}

TKluczeLinii::~TKluczeLinii() = default;

char* TKluczeLinii::Take(std::size_t size) const {
    // Blocks of this size hold some thousand records each; a record too
    // large to share one gets a block of its own.
    constexpr std::size_t kBlock = 64 * 1024;
    std::lock_guard lock(poolMutex_);
    if (size > left_) {
        if (size > kBlock / 4) return pool_.emplace_back(std::make_unique_for_overwrite<char[]>(size)).get();
        next_ = pool_.emplace_back(std::make_unique_for_overwrite<char[]>(kBlock)).get();
        left_ = kBlock;
    }
    char* record = next_;
    next_ += size;
    left_ -= size;
    return record;
}

TKlucz TKluczeLinii::Read(const char* record) {
    std::uint32_t keySize = 0;
    std::uint32_t skeletonSize = 0;
    std::memcpy(&keySize, record, sizeof keySize);
    std::memcpy(&skeletonSize, record + sizeof keySize, sizeof skeletonSize);
    const char* bytes = record + kRecordHeader;
    return TKlucz{std::string_view(bytes, keySize), std::string_view(bytes + keySize, skeletonSize),
                  record[kRecordHeader - 1] != 0};
}

std::optional<TKlucz> TKluczeLinii::Get(std::size_t i) const {
    const char* record = std::atomic_ref<char*>(slots_[i]).load(std::memory_order_acquire);
    if (!record) return std::nullopt;
    return Read(record);
}

TKlucz TKluczeLinii::Publish(std::size_t i, std::string_view key, std::string_view skeleton,
                             bool skeletonDecides) const {
    char* const record = Take(kRecordHeader + key.size() + skeleton.size());
    const auto keySize = static_cast<std::uint32_t>(key.size());
    const auto skeletonSize = static_cast<std::uint32_t>(skeleton.size());
    std::memcpy(record, &keySize, sizeof keySize);
    std::memcpy(record + sizeof keySize, &skeletonSize, sizeof skeletonSize);
    record[kRecordHeader - 1] = skeletonDecides ? 1 : 0;
    std::memcpy(record + kRecordHeader, key.data(), key.size());
    std::memcpy(record + kRecordHeader + key.size(), skeleton.data(), skeleton.size());
    char* expected = nullptr;
    if (std::atomic_ref<char*>(slots_[i]).compare_exchange_strong(expected, record,
                                                                  std::memory_order_acq_rel))
        return Read(record);
    // Another reader was first; this record stays unused in the pool.
    return Read(expected);
}

void TKluczeLinii::Insert(std::size_t i, std::size_t count) {
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(i), count, nullptr);
}

void TKluczeLinii::Erase(std::size_t first, std::size_t last) {
    slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(first),
                 slots_.begin() + static_cast<std::ptrdiff_t>(last));
}

void TKluczeLinii::Forget(std::size_t i) {
    slots_[i] = nullptr;
}

void TKluczeLinii::Resize(std::size_t lines) {
    if (lines < slots_.size()) Erase(lines, slots_.size());
    slots_.resize(lines, nullptr);
}

// ---------------------------------------------------------------------------
// Lines

namespace {

// Versions are drawn from one count for every list, so that a version names
// one state of one list: what is kept beside several lists needs only their
// versions, even when a list is made anew where another one stood.
std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

TLinieListy::TLinieListy() : version_(NextVersion()) {}

TLinieListy::~TLinieListy() = default;

void TLinieListy::DropKeys() {
    for (auto& set : keySets_) set.store(nullptr);
    version_ = NextVersion();
}

std::vector<TKluczeLinii*> TLinieListy::KeysInStep() {
    std::vector<TKluczeLinii*> inStep;
    for (auto& set : keySets_) {
        const std::shared_ptr<TKluczeLinii> keys = set.load();
        if (keys && keys->Version == version_) inStep.push_back(keys.get());
    }
    return inStep;
}

void TLinieListy::Changed(const std::vector<TKluczeLinii*>& inStep) {
    const std::uint64_t now = NextVersion();
    version_ = now;
    for (TKluczeLinii* keys : inStep) keys->Version = now;
}

void TLinieListy::MakeOwnRecords() {
    if (!starts_) return;
    std::vector<TLinia> own;
    own.reserve(mappedCount_);
    for (std::size_t i = 0; i < mappedCount_; ++i) own.push_back((*this)[i]);
    starts_ = nullptr;
    base_ = nullptr;
    mappedCount_ = 0;
    lines_ = std::move(own);
}

void TLinieListy::UseMapped(const char* base, std::span<const std::uint32_t> starts) {
    lines_.clear();
    lines_.shrink_to_fit();
    base_ = base;
    starts_ = starts.data();
    mappedCount_ = starts.empty() ? 0 : starts.size() - 1;
    DropKeys();
}

TLinieListy::iterator TLinieListy::begin() {
    MakeOwnRecords();
    version_ = NextVersion();
    return lines_.begin();
}

TLinieListy::iterator TLinieListy::end() {
    MakeOwnRecords();
    version_ = NextVersion();
    return lines_.end();
}

void TLinieListy::reserve(std::size_t n) {
    MakeOwnRecords();
    lines_.reserve(n);
}

void TLinieListy::clear() {
    starts_ = nullptr;
    base_ = nullptr;
    mappedCount_ = 0;
    lines_.clear();
    DropKeys();
}

void TLinieListy::push_back(TLinia line) {
    Insert(size(), std::move(line));
}

TLinieListy::const_iterator TLinieListy::insert(const_iterator pos, TLinia line) {
    Insert(pos.Index(), std::move(line));
    return pos;
}

TLinieListy::const_iterator TLinieListy::erase(const_iterator pos) {
    return erase(pos, pos + 1);
}

TLinieListy::const_iterator TLinieListy::erase(const_iterator first, const_iterator last) {
    MakeOwnRecords();
    const std::size_t from = first.Index();
    const std::size_t to = last.Index();
    const std::vector<TKluczeLinii*> inStep = KeysInStep();
    for (TKluczeLinii* keys : inStep) keys->Erase(from, to);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(from),
                 lines_.begin() + static_cast<std::ptrdiff_t>(to));
    Changed(inStep);
    return {this, from};
}

void TLinieListy::resize(std::size_t n) {
    MakeOwnRecords();
    const std::vector<TKluczeLinii*> inStep = KeysInStep();
    for (TKluczeLinii* keys : inStep) keys->Resize(n);
    lines_.resize(n);
    Changed(inStep);
}

void TLinieListy::swap(std::vector<TLinia>& other) {
    MakeOwnRecords();
    lines_.swap(other);
    DropKeys();
}

std::vector<TLinia> TLinieListy::Release() {
    MakeOwnRecords();
    std::vector<TLinia> out = std::move(lines_);
    clear();
    return out;
}

void TLinieListy::Insert(std::size_t i, TLinia line) {
    MakeOwnRecords();
    const std::vector<TKluczeLinii*> inStep = KeysInStep();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i), std::move(line));
    for (TKluczeLinii* keys : inStep) keys->Insert(i, 1);
    Changed(inStep);
}

void TLinieListy::Erase(std::size_t i) {
    erase(const_iterator(this, i), const_iterator(this, i + 1));
}

void TLinieListy::Replace(std::size_t i, TLinia line) {
    MakeOwnRecords();
    const std::vector<TKluczeLinii*> inStep = KeysInStep();
    lines_[i] = std::move(line);
    for (TKluczeLinii* keys : inStep) keys->Forget(i);
    Changed(inStep);
}

std::shared_ptr<const TKluczeLinii> TLinieListy::Keys(const TSygnaturaKluczy& signature) const {
    const std::uint64_t now = version_;
    for (auto& set : keySets_) {
        std::shared_ptr<TKluczeLinii> keys = set.load();
        if (keys && keys->Signature != signature) continue;
        if (keys && keys->Version == now) return keys;
        // An empty slot, or keys of lines changed behind the list's back.
        auto fresh = std::make_shared<TKluczeLinii>(signature, size(), now);
        if (set.compare_exchange_strong(keys, fresh)) return fresh;
        // Another reader was first; its keys are as good.
        if (keys && keys->Signature == signature && keys->Version == now) return keys;
        return nullptr;
    }
    // With every slot taken the search reads its keys from the lines.
    return nullptr;
}

int TLinieSlownika::Count() const {
    std::shared_lock lock(Mutex);
    return static_cast<int>(Items.size());
}

std::string TLinieSlownika::Get(int i) const {
    std::shared_lock lock(Mutex);
    if (i < 0 || i >= static_cast<int>(Items.size())) return {};
    return std::string(Items[static_cast<std::size_t>(i)].View());
}

void TLinieSlownika::Clear() {
    std::unique_lock lock(Mutex);
    Items.clear();
    Changes.clear();
    ChangeBases.clear();
    block_ = TBlok();
    index_ = TBlok();
    Indexed = false;
}

// A file is read into memory mapped for it alone, its pages made present by
// the kernel in one go rather than one fault at a time as the read fills them.
TLinieSlownika::TBlok::TBlok(std::size_t size) : size_(size) {
    if (size == 0) return;
    void* p =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (p != MAP_FAILED) data_ = static_cast<char*>(p);
}

TLinieSlownika::TBlok TLinieSlownika::TBlok::Mapped(int fd, std::size_t size, bool populate) {
    TBlok block;
    block.size_ = size;
    if (size == 0) return block;
    void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | (populate ? MAP_POPULATE : 0), fd, 0);
    if (p != MAP_FAILED) block.data_ = static_cast<char*>(p);
    return block;
}

void TLinieSlownika::TBlok::LetPagesGo() const {
    if (data_) ::madvise(data_, size_, MADV_DONTNEED);
}

void TLinieSlownika::TBlok::LetPagesGo(std::string_view part) const {
    if (!data_ || part.empty()) return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(part.data()) + page - 1) / page * page;
    const auto to = (reinterpret_cast<std::uintptr_t>(part.data()) + part.size()) / page * page;
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

TLinieSlownika::TBlok::~TBlok() {
    if (data_) ::munmap(data_, size_);
}

TLinieSlownika::TBlok::TBlok(TBlok&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

TLinieSlownika::TBlok& TLinieSlownika::TBlok::operator=(TBlok&& other) noexcept {
    if (this != &other) {
        if (data_) ::munmap(data_, size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

namespace {

// Reads a whole regular file. A folder, FIFO or device is refused before
// anything is read from it: a FIFO would block for ever and a folder reports
// a size nobody can allocate.
bool ReadRegularFile(const std::string& path, TLinieSlownika::TBlok& block, TLinieSlownika::TOdczyt how) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0;
    if (ok && how != TLinieSlownika::TOdczyt::Copied) {
        block = TLinieSlownika::TBlok::Mapped(fd, static_cast<std::size_t>(st.st_size),
                                              how == TLinieSlownika::TOdczyt::Shared);
        ok = block.Ok();
    } else if (ok) {
        const auto size = static_cast<std::size_t>(st.st_size);
        block = TLinieSlownika::TBlok(size);
        ok = block.Ok();
        std::size_t got = 0;
        while (ok && got < size) {
            const ssize_t n = ::read(fd, const_cast<char*>(block.data()) + got, size - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                ok = false;
            else
                got += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return ok;
}

// The count of line ends, eight bytes at a time (a dictionary file has a
// line end every few dozen bytes, too often for a call per line).
std::size_t CountLineEnds(const char* p, const char* stop) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    constexpr std::uint64_t kLineEnds = kOnes * static_cast<unsigned char>('\n');
    std::size_t count = 0;
    for (; stop - p >= 8; p += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t x = word ^ kLineEnds;
        // The high bit of each zero byte of x, exactly (no borrow across bytes).
        const std::uint64_t zero = ~(((x & ~kHigh) + ~kHigh) | x | ~kHigh);
        // Their count summed into the top byte (no popcount instruction
        // is assumed of the machine).
        count += static_cast<std::size_t>(((zero >> 7) * kOnes) >> 56);
    }
    for (; p < stop; ++p) count += *p == '\n';
    return count;
}

// Makes the pages of a large fresh allocation present in one call rather
// than one fault per page as the list fills them (a fault is dear in a
// virtual machine). Where the kernel cannot, the pages come one by one as
// before.
void PopulateAtOnce(void* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const auto to = (reinterpret_cast<std::uintptr_t>(data) + size) / page * page;
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)size;
#endif
}

} // namespace

bool TLinieSlownika::LoadFromFile(const std::string& path, int codecMode, TOdczyt how) {
    TBlok block;
    if (!ReadRegularFile(path, block, how)) return false;

    // A shipped file with a sound index is read through it: no line is made
    // or checked now. Any doubt about the index (missing, from another
    // version of the file, damaged, checked under another codec) and the file
    // is read line by line below.
    if (how != TOdczyt::Copied) {
        TBlok index;
        TIndeksLinii lines;
        // A file that may not be read gives back each part of its pages as
        // soon as the check has read it, so that a start loading several
        // files at once never holds all of them.
        std::function<void(std::string_view)> hashed;
        if (how == TOdczyt::SharedOnDemand)
            hashed = [&block](std::string_view part) { block.LetPagesGo(part); };
        if (ReadRegularFile(LineIndexFileOf(path), index, how) &&
            ReadLineIndex(index.View(), block.View(), lines, hashed) &&
            (codecMode <= 0 || (lines.CodecMode == codecMode && lines.Product == AppId))) {
            std::unique_lock lock(Mutex);
            DamagedLines = 0;
            DamagedText.clear();
            Changes.clear();
            ChangeBases.clear();
            Items.UseMapped(block.data(), lines.Starts);
            Indexed = true;
            // Checking the index against the file read all of both; a file
            // that may not be read keeps none of them.
            if (how == TOdczyt::SharedOnDemand) {
                block.LetPagesGo();
                index.LetPagesGo();
            }
            block_ = std::move(block);
            index_ = std::move(index);
            return true;
        }
    }

    const char* const start = block.data();
    const char* const stop = start + block.size();
    // Counted first, so that the line list is made at its size once instead
    // of growing (and being copied) as it fills.
    const std::size_t count = CountLineEnds(start, stop) + (start < stop && stop[-1] != '\n' ? 1 : 0);
    std::vector<TLinia> lines;
    lines.reserve(count);
    PopulateAtOnce(lines.data(), count * sizeof(TLinia));
    const TKod* codec = codecMode > 0 ? &LineCodec() : nullptr;
    int damaged = 0;
    std::vector<std::string> damagedText;
    for (const char* p = start; p < stop;) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(stop - p)));
        if (!nl) nl = stop;
        const char* e = nl;
        if (e > p && e[-1] == '\r') --e;
        const std::string_view line(p, static_cast<std::size_t>(e - p));
        // No dictionary holds such a line: the file is not one.
        if (line.size() > TLinia::kMaxSize) return false;
        if (codecMode > 0 && !codec->VerifyRecord(line, AppId, codecMode)) {
            ++damaged;
            damagedText.emplace_back(line);
        } else
            lines.push_back(TLinia::Borrowed(line));
        p = nl + 1;
    }
    std::unique_lock lock(Mutex);
    DamagedLines = damaged;
    DamagedText = std::move(damagedText);
    Changes.clear();
    ChangeBases.clear();
    // Cleared first: the lines given back by the swap are not wanted, so
    // mapped ones need no records of their own.
    Items.clear();
    Items.swap(lines);
    Indexed = false;
    block_ = std::move(block);
    index_ = TBlok();
    return true;
}

std::string DamagedLinesFileOf(const std::string& path) {
    return path + ".damaged.txt";
}

SaveResult KeepDamagedLinesAside(const std::string& path, const std::vector<std::string>& lines) {
    if (lines.empty()) return {};
    const std::string aside = DamagedLinesFileOf(path);
    // Lines kept aside by an earlier load stay; the same line is kept once.
    TLinieSlownika old;
    struct stat st {};
    if (::stat(aside.c_str(), &st) == 0 && !old.LoadFromFile(aside)) {
        SaveResult r;
        r.Ok = false;
        r.Message = "\"" + aside + "\" cannot be read to keep the damaged lines of \"" + path + "\" in it";
        return r;
    }
    std::vector<std::string_view> all;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < old.Items.size(); ++i)
        if (seen.insert(old.Items[i].View()).second) all.push_back(old.Items[i].View());
    const std::size_t before = all.size();
    for (const std::string& line : lines)
        if (seen.insert(line).second) all.push_back(line);
    if (all.size() == before) return {};
    return WriteLinesAtomically(aside, all);
}

} // namespace pramik2
