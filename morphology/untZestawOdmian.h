// SPDX-License-Identifier: GPL-3.0-or-later
// untZestawOdmian: the working state of the inflection modules (the
// paradigm each module builds and reads back, the forms built already) and
// the locks over it, as one object.
//
// The modules keep the request they serve in this state, so one set serves
// one request at a time. A translation context owns a set of its own and
// installs it on the thread that translates (TZakres): two translations on
// two threads then share no state and wait on no common lock. Everything
// else (the windows, the tools, a context's words read outside its worker)
// uses the process's set, whose locks serialise its callers as before.
//
// Contract:
// - Current() is the set installed on the calling thread, else Process().
// - A set installed on a thread must outlive the scope that installs it, and
//   is used by one thread at a time (the locks still make a second thread
//   wait rather than break it).
// - A module's state is made on its first use in a set, once.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>

namespace pramik2 {

// The state of one module in a set.
enum class TCzescOdmian : std::size_t {
    RussianNouns,
    RussianAdjectives,
    RussianVerbs,
    RussianForms,
    PolishFacade,
    PolishNumerals,
    PolishPronouns,
    PolishAdjectives,
    PolishForms,
    Count
};

class TZestawOdmian {
  public:
    TZestawOdmian() = default;
    ~TZestawOdmian();
    TZestawOdmian(const TZestawOdmian&) = delete;
    TZestawOdmian& operator=(const TZestawOdmian&) = delete;

    static TZestawOdmian& Current();
    static TZestawOdmian& Process();

    // Installs a set on the calling thread until the scope ends (scopes nest).
    class TZakres {
      public:
        explicit TZakres(TZestawOdmian& set);
        ~TZakres();
        TZakres(const TZakres&) = delete;
        TZakres& operator=(const TZakres&) = delete;

      private:
        TZestawOdmian* previous_;
    };

    // The lock a caller holds for one whole request over the Russian modules
    // (recursive: a noun phrase builds its adjective inside the noun) and
    // over the Polish facade's modules.
    std::recursive_mutex& RussianLock() { return russian_; }
    std::mutex& PolishLock() { return polish_; }

    // The state of a module, made on first use.
    template <class T> T& Part(TCzescOdmian part) {
        const auto i = static_cast<std::size_t>(part);
        std::call_once(made_[i], [&] { parts_[i] = std::make_shared<T>(); });
        return *static_cast<T*>(parts_[i].get());
    }

  private:
    static constexpr std::size_t kParts = static_cast<std::size_t>(TCzescOdmian::Count);
    std::recursive_mutex russian_;
    std::mutex polish_;
    std::array<std::once_flag, kParts> made_;
    // Each part keeps the deleter of its own type.
    std::array<std::shared_ptr<void>, kParts> parts_;
};

} // namespace pramik2
