// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untZestawOdmian.h"

namespace pramik2 {

namespace {

thread_local TZestawOdmian* tInstalled = nullptr;

} // namespace

TZestawOdmian::~TZestawOdmian() {
    // The modules' states go in the reverse order of their parts.
    for (std::size_t i = kParts; i-- > 0;) parts_[i].reset();
}

TZestawOdmian& TZestawOdmian::Process() {
    static TZestawOdmian set;
    return set;
}

TZestawOdmian& TZestawOdmian::Current() {
    return tInstalled ? *tInstalled : Process();
}

TZestawOdmian::TZakres::TZakres(TZestawOdmian& set) : previous_(tInstalled) {
    tInstalled = &set;
}

TZestawOdmian::TZakres::~TZakres() {
    tInstalled = previous_;
}

} // namespace pramik2
