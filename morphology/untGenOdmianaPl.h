// SPDX-License-Identifier: GPL-3.0-or-later
// untGenOdmianaPl: the Polish inflection facade, owner of the noun, verb and
// adjective modules through which GeneratePolishForm reaches them.
//
// One facade exists per inflection set (untZestawOdmian.h): the process's,
// and one per translation context. CreatePolishInflection makes the current
// set's at start-up and FreePolishInflection frees it (tests use the pair to
// reset it); PolishInflection creates it on first use when start-up has not,
// so a caller can never reach a missing facade.
//
// Thread contract: the modules keep the request they serve, so a caller that
// drives several of them for one form holds PolishInflectionLock() for the
// whole request; each module also guards its own public entries.
#pragma once

#include "morphology/untGenPlCzasownikN.h"
#include "morphology/untGenPlPrzymiotnikN.h"
#include "morphology/untGenPlRzeczownikN.h"

#include <cstdint>
#include <memory>
#include <mutex>

namespace pramik2 {

// The base of an inflection facade: the language it serves.
class TBaseOdmiana {
  public:
    explicit TBaseOdmiana(std::uint8_t language) : language_(language) {}
    virtual ~TBaseOdmiana() = default;
    TBaseOdmiana(const TBaseOdmiana&) = delete;
    TBaseOdmiana& operator=(const TBaseOdmiana&) = delete;

    std::uint8_t Language() const { return language_; }

  protected:
    std::uint8_t language_;
};

class TOdmianaPolski final : public TBaseOdmiana {
  public:
    // Language 0; creates the noun, verb and adjective modules in this order.
    TOdmianaPolski();
    // Frees the noun, verb and adjective modules in this order.
    ~TOdmianaPolski() override;

    TOdmianaPolskiRzeczownik& Nouns() { return *nouns_; }
    TOdmianaPolskiCzasownik& Verbs() { return *verbs_; }
    TOdmianaPolskiPrzymiotnik& Adjectives() { return *adjectives_; }

  private:
    std::unique_ptr<TOdmianaPolskiRzeczownik> nouns_;
    std::unique_ptr<TOdmianaPolskiCzasownik> verbs_;
    std::unique_ptr<TOdmianaPolskiPrzymiotnik> adjectives_;
};

// Start-up and exit of the current set's facade; creating twice keeps the
// first one.
void CreatePolishInflection();
void FreePolishInflection();
// The current set's facade, created on first use when start-up has not.
TOdmianaPolski& PolishInflection();
// The lock a caller holds for one whole request over the facade's modules
// (the current set's).
std::mutex& PolishInflectionLock();

} // namespace pramik2
