// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untGenOdmianaPl.h"

#include "morphology/untZestawOdmian.h"

namespace pramik2 {

namespace {

struct TFacadeHolder {
    std::mutex mutex; // guards the pointer
    std::unique_ptr<TOdmianaPolski> facade;
};

TFacadeHolder& Holder() {
    return TZestawOdmian::Current().Part<TFacadeHolder>(TCzescOdmian::PolishFacade);
}

} // namespace

TOdmianaPolski::TOdmianaPolski()
    : TBaseOdmiana(0), nouns_(std::make_unique<TOdmianaPolskiRzeczownik>(this, TBaseModulOdmiany::kRoleMain)),
      verbs_(std::make_unique<TOdmianaPolskiCzasownik>(this, TBaseModulOdmiany::kRoleMain)),
      adjectives_(std::make_unique<TOdmianaPolskiPrzymiotnik>(this, TBaseModulOdmiany::kRoleMain)) {}

TOdmianaPolski::~TOdmianaPolski() {
    nouns_.reset();
    verbs_.reset();
    adjectives_.reset();
}

void CreatePolishInflection() {
    TFacadeHolder& h = Holder();
    std::lock_guard lock(h.mutex);
    if (!h.facade) h.facade = std::make_unique<TOdmianaPolski>();
}

void FreePolishInflection() {
    TFacadeHolder& h = Holder();
    std::lock_guard request(PolishInflectionLock());
    std::lock_guard lock(h.mutex);
    h.facade.reset();
}

TOdmianaPolski& PolishInflection() {
    TFacadeHolder& h = Holder();
    std::lock_guard lock(h.mutex);
    if (!h.facade) h.facade = std::make_unique<TOdmianaPolski>();
    return *h.facade;
}

std::mutex& PolishInflectionLock() {
    return TZestawOdmian::Current().PolishLock();
}

} // namespace pramik2
